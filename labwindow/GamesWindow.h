// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Lab's games solved exactly, in a window of their own: the board (GameBoard.h), a panel of
// the game's size within the solver's limits, the solve off the window's thread with its
// progress and a cancel, and best play turn by turn on a timer (play, pause, step, restart).
// A click on the board puts a player there and starts from that position.

#include <QAction>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

#include "BoardGame.h"
#include "GameBoard.h"
#include "GameSetup.h"
#include "MapJob.h"

namespace corvane::labwindow {

class TGamesWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TGamesWindow(QWidget* parent = nullptr);

  // Shows `kind` and solves it with the panel's sizes.
  void Pick(TBoardGameKind kind);
  TBoardGameKind Kind() const;
  // Shows the set-up's game with its sizes on the panel, and solves it.
  void Open(const TGameSetup& setup);
  // The game and sizes the panel shows.
  TGameSetup Setup() const;
  // The game solved and played, or null while it is being solved, was cancelled or refused.
  const TBoardGame* Game() const { return game_.get(); }
  // A solve is under way and not cancelled (a cancelled one may still be stopping on its thread).
  bool Solving() const { return underWay_; }
  bool Playing() const { return timer_.isActive(); }

  QComboBox* GameBox;
  QSpinBox* WidthBox;
  QSpinBox* HeightBox;
  QSpinBox* CopsBox;
  QSpinBox* ReachBox;
  QSpinBox* RadiusBox;
  // Which player a click on the board puts down.
  QComboBox* PlaceBox;
  QPushButton* WinningPlacementButton;
  TGameBoard* Board;
  // The value from the position shown, the best move, what is shaded, the published answer.
  QLabel* ValueLabel;
  QLabel* MoveLabel;
  QLabel* ShadeLabel;
  QLabel* PublishedLabel;
  // The solve's state: under way, refused, cancelled.
  QLabel* StatusLabel;
  QProgressBar* Progress;
  QPushButton* CancelButton;
  QAction* PlayAction;
  QAction* StepAction;
  QAction* RestartAction;
  TMapJob* Job;

 private:
  void BuildPanel();
  void Solve();
  void Solved(uint64_t generation);
  void SetPlaying(bool playing);
  void Tick();
  void ClickedCell(games::TCell cell);
  // The panel's boxes for the game picked, and the board, texts and buttons for the game now.
  void ShowPanel();
  void ShowGame();
  QString ValueText() const;
  QString MoveText() const;

  // The solve's result, written by the job's thread before it reports its end.
  struct TSolved {
    std::shared_ptr<const games::TCopsTable> Cops;
    std::shared_ptr<const games::TChauffeurTable> Chauffeur;
    QString Fault;
  };
  QFormLayout* form_ = nullptr;
  bool underWay_ = false;
  std::shared_ptr<TSolved> solving_;
  std::unique_ptr<TBoardGame> game_;
  QTimer timer_;
};

}  // namespace corvane::labwindow
