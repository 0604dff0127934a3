// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GamesWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <initializer_list>

namespace corvane::labwindow {

using games::TSide;

namespace {

// Connects the panel, a background solve and the game played on the board. Solve() reads the
// boxes, drops game_ and hands the work to Job; Solved() builds a new game_ from the finished
// table, and ShowGame() refreshes the board and the texts from it. A null game_ means that there
// is no table to play on, as during a solve or after a refusal. Clicks, steps and the timer change
// game_ and then call ShowGame(), while SetPlaying() alone starts and stops the timer.
QString CellText(games::TCell c) {
  return QStringLiteral("%1,%2").arg(c.X).arg(c.Y);
}

// The default action gives the button its text, enabled state and checked state, so the code
// changes the action and the button follows.
QToolButton* ButtonFor(QAction* action, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setDefaultAction(action);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  return button;
}

}  // namespace

TGamesWindow::TGamesWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("games"));
  setWindowTitle(tr("Corvane Lab: games solved exactly"));
  // Job and Board come before BuildPanel(), which lays out the board. The connection to Progress
  // has to wait until after it, since the bar is created there.
  Job = new TMapJob(this);
  Board = new TGameBoard(this);
  // Half a second a move while playing.
  timer_.setInterval(500);
  connect(&timer_, &QTimer::timeout, this, &TGamesWindow::Tick);
  BuildPanel();
  connect(Board, &TGameBoard::CellClicked, this, &TGamesWindow::ClickedCell);
  connect(Job, &TMapJob::ProgressChanged, Progress, &QProgressBar::setValue);
  connect(Job, &TMapJob::Finished, this, &TGamesWindow::Solved);
  connect(Job, &TMapJob::Unstarted, this, [this] {
    // Cleared before ShowGame(), so that the window is refreshed as one with no solve under way.
    underWay_ = false;
    StatusLabel->setText(tr("No thread could be started for the solve."));
    ShowGame();
  });
  resize(900, 620);
  ShowPanel();
  // The window opens on the solve of its default game, without waiting for a change in the panel.
  Solve();
}

void TGamesWindow::BuildPanel() {
  GameBox = new QComboBox(this);
  GameBox->addItem(tr("Cops and robber"));
  GameBox->addItem(tr("Homicidal chauffeur"));
  GameBox->setAccessibleName(tr("Game"));
  // Within the solver's limits: the boxes hold what it takes, and a size too large for its
  // table (many cops on a large grid) is refused in the status line in the solver's words.
  const auto box = [this](int low, int high, int value, const QString& name) {
    auto* b = new QSpinBox(this);
    // The range is set before the value, which would otherwise be clamped to the spin box's
    // default range, and the signal is connected last, so that building the panel starts no solve.
    b->setRange(low, high);
    b->setValue(value);
    b->setAccessibleName(name);
    connect(b, &QSpinBox::valueChanged, this, [this] { Solve(); });
    return b;
  };
  // The starting values here and below equal the defaults of TGameSetup; keep the two in step,
  // since a set-up that leaves a key out relies on them.
  WidthBox = box(1, games::kMaxGridSide, 6, tr("Grid width"));
  HeightBox = box(1, games::kMaxGridSide, 6, tr("Grid height"));
  CopsBox = box(1, games::kMaxCops, 1, tr("Cops"));
  ReachBox = box(1, games::kMaxChauffeurReach, 8, tr("Window reach"));
  RadiusBox = box(0, 8, 1, tr("Capture radius"));
  // Slots run in the order they were connected, so a change of reach first solves with the radius
  // as it stands. If the new maximum then lowers the radius, that change solves again and takes
  // over: going from reach 8 to 3 with a radius of 5 ends with radius 3 and a second solve.
  connect(ReachBox, &QSpinBox::valueChanged, this,
          [this](int reach) { RadiusBox->setMaximum(reach); });
  connect(GameBox, &QComboBox::currentIndexChanged, this, [this] {
    ShowPanel();
    Solve();
  });
  PlaceBox = new QComboBox(this);
  PlaceBox->setAccessibleName(tr("A click places"));
  WinningPlacementButton = new QPushButton(tr("Place the cops to &win"), this);
  connect(WinningPlacementButton, &QPushButton::clicked, this, [this] {
    if (game_ && game_->PlaceCopsToWin()) {
      // A new placement interrupts automatic play, as a click on the board does, so that the user
      // sees the new position before anything moves.
      SetPlaying(false);
      ShowGame();
    }
  });

  PlayAction = new QAction(tr("&Play"), this);
  PlayAction->setCheckable(true);
  StepAction = new QAction(tr("S&tep"), this);
  RestartAction = new QAction(tr("R&estart"), this);
  // Connected to triggered, which setChecked() does not emit, so SetPlaying() can correct the
  // check mark without calling itself.
  connect(PlayAction, &QAction::triggered, this, &TGamesWindow::SetPlaying);
  connect(StepAction, &QAction::triggered, this, [this] {
    // Stops the timer first, so that a step during play makes one move and leaves the game paused.
    SetPlaying(false);
    Tick();
  });
  connect(RestartAction, &QAction::triggered, this, [this] {
    SetPlaying(false);
    if (game_) game_->Restart();
    ShowGame();
  });

  ValueLabel = new QLabel(this);
  MoveLabel = new QLabel(this);
  ShadeLabel = new QLabel(this);
  PublishedLabel = new QLabel(this);
  StatusLabel = new QLabel(this);
  for (QLabel* l : {ValueLabel, MoveLabel, ShadeLabel, PublishedLabel, StatusLabel}) {
    l->setWordWrap(true);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  }
  QFont strong = ValueLabel->font();
  strong.setBold(true);
  ValueLabel->setFont(strong);
  Progress = new QProgressBar(this);
  Progress->setRange(0, 100);
  Progress->setAccessibleName(tr("Solving"));
  CancelButton = new QPushButton(tr("&Cancel the solve"), this);
  connect(CancelButton, &QPushButton::clicked, this, [this] {
    Job->Cancel();
    // Solve() has already dropped the earlier game, so after a cancel the board is empty and Play,
    // Step and Restart are disabled until another solve finishes.
    underWay_ = false;
    StatusLabel->setText(tr("The solve was cancelled; change the game to solve again."));
    ShowGame();
  });

  auto* form = new QFormLayout;
  // Kept because ShowPanel() needs the form to find the label belonging to each box.
  form_ = form;
  form->addRow(tr("&Game:"), GameBox);
  form->addRow(tr("&Width:"), WidthBox);
  form->addRow(tr("&Height:"), HeightBox);
  form->addRow(tr("C&ops:"), CopsBox);
  form->addRow(tr("&Reach:"), ReachBox);
  form->addRow(tr("Capture r&adius:"), RadiusBox);
  form->addRow(tr("A c&lick places:"), PlaceBox);
  auto* side = new QVBoxLayout;
  side->addLayout(form);
  side->addWidget(WinningPlacementButton);
  side->addWidget(ValueLabel);
  side->addWidget(MoveLabel);
  side->addWidget(ShadeLabel);
  side->addWidget(PublishedLabel);
  side->addStretch();
  side->addWidget(StatusLabel);
  side->addWidget(Progress);
  side->addWidget(CancelButton);
  auto* controls = new QHBoxLayout;
  controls->addWidget(ButtonFor(RestartAction, this));
  controls->addWidget(ButtonFor(PlayAction, this));
  controls->addWidget(ButtonFor(StepAction, this));
  controls->addStretch();
  auto* main = new QVBoxLayout;
  main->addWidget(Board, 1);
  main->addLayout(controls);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(side);
  layout->addLayout(main, 1);
  side->setContentsMargins(0, 0, 0, 0);
  setMinimumWidth(640);
}

TBoardGameKind TGamesWindow::Kind() const {
  // Depends on the order in which BuildPanel() adds the two entries; Pick() and Open() use the
  // same mapping.
  return GameBox->currentIndex() == 0 ? TBoardGameKind::Cops : TBoardGameKind::Chauffeur;
}

void TGamesWindow::Pick(TBoardGameKind kind) {
  // Changing the box solves; picking the game shown keeps its table.
  GameBox->setCurrentIndex(kind == TBoardGameKind::Cops ? 0 : 1);
}

void TGamesWindow::Open(const TGameSetup& setup) {
  // One solve for the whole set-up, not one for each box it changes.
  for (QWidget* w :
       std::initializer_list<QWidget*>{GameBox, WidthBox, HeightBox, CopsBox, ReachBox, RadiusBox})
    w->blockSignals(true);
  GameBox->setCurrentIndex(setup.Kind == TBoardGameKind::Cops ? 0 : 1);
  // Each box clamps what it is given to its range, so the game solved is the one the boxes show,
  // even if the set-up asked for more.
  WidthBox->setValue(setup.Cops.Width);
  HeightBox->setValue(setup.Cops.Height);
  CopsBox->setValue(setup.Cops.Cops);
  ReachBox->setValue(setup.Chauffeur.Reach);
  // With signals blocked, the connection that ties the radius limit to the reach does not run, so
  // it is done by hand, and before the radius is set. Coming from reach 3, a set-up with reach 8
  // and radius 5 would otherwise have its radius cut to 3.
  RadiusBox->setMaximum(ReachBox->value());
  RadiusBox->setValue(setup.Chauffeur.CaptureRadius);
  for (QWidget* w :
       std::initializer_list<QWidget*>{GameBox, WidthBox, HeightBox, CopsBox, ReachBox, RadiusBox})
    w->blockSignals(false);
  // The blocked signals would have triggered these two calls; they now run once, after all the
  // boxes hold their final values.
  ShowPanel();
  Solve();
}

// Reads the boxes of both games, the hidden ones included, so passing the result back to Open()
// restores the whole panel.
TGameSetup TGamesWindow::Setup() const {
  return {Kind(),
          {WidthBox->value(), HeightBox->value(), CopsBox->value()},
          {ReachBox->value(), RadiusBox->value()}};
}

void TGamesWindow::ShowPanel() {
  const bool cops = Kind() == TBoardGameKind::Cops;
  // The casts give the list one element type, which the loop needs to deduce it from different
  // widget classes.
  for (QWidget* w : {static_cast<QWidget*>(WidthBox), static_cast<QWidget*>(HeightBox),
                     static_cast<QWidget*>(CopsBox), static_cast<QWidget*>(WinningPlacementButton)})
    w->setVisible(cops);
  for (QSpinBox* b : {ReachBox, RadiusBox}) b->setVisible(!cops);
  for (QWidget* w : {static_cast<QWidget*>(WidthBox), static_cast<QWidget*>(HeightBox),
                     static_cast<QWidget*>(CopsBox), static_cast<QWidget*>(ReachBox),
                     static_cast<QWidget*>(RadiusBox)}) {
    // isVisibleTo() tells whether the box would show once the window does. isVisible() is still
    // false when the constructor calls this, and would hide every label.
    if (QWidget* label = form_->labelForField(w)) label->setVisible(w->isVisibleTo(this));
  }
}

void TGamesWindow::Solve() {
  SetPlaying(false);
  game_.reset();
  // Each solve gets its own holder, shared with its worker. A superseded run that is still
  // finishing writes to the holder it captured, not to the one that solving_ now points to.
  auto solved = std::make_shared<TSolved>();
  solving_ = solved;
  QString fault;
  TMapJob::TWork work;
  if (Kind() == TBoardGameKind::Cops) {
    const games::TCopsGame g{WidthBox->value(), HeightBox->value(), CopsBox->value()};
    fault = QString::fromStdString(games::CheckCopsGame(g));
    // The game is captured by value, so the worker reads no widgets and later changes in the panel
    // do not reach it.
    work = [g, solved](const std::atomic<bool>* cancel,
                       const std::function<void(int64_t, int64_t)>& progress) {
      solved->Cops = std::make_shared<games::TCopsTable>(games::SolveCops(g, {cancel, progress}));
    };
  } else {
    const games::TChauffeurGame g{ReachBox->value(), RadiusBox->value()};
    fault = QString::fromStdString(games::CheckChauffeurGame(g));
    work = [g, solved](const std::atomic<bool>* cancel,
                       const std::function<void(int64_t, int64_t)>& progress) {
      solved->Chauffeur =
          std::make_shared<games::TChauffeurTable>(games::SolveChauffeur(g, {cancel, progress}));
    };
  }
  if (!fault.isEmpty()) {
    // An earlier solve may still be running for settings no longer shown; it is stopped, because
    // no new job will replace it.
    Job->Cancel();
    underWay_ = false;
    StatusLabel->setText(tr("Not solved: %1.").arg(fault));
    ShowGame();
    return;
  }
  underWay_ = true;
  Job->Start(
      [work = std::move(work), solved](const std::atomic<bool>* cancel,
                                       const std::function<void(int64_t, int64_t)>& progress) {
        // A failure is kept as text in the holder for Solved() to show. The table pointer is
        // assigned after the solver returns, so a run that throws leaves it null.
        try {
          work(cancel, progress);
        } catch (const games::TSolveCancelled&) {
          // Nothing to report: the window has moved on.
        } catch (const std::exception& e) {
          solved->Fault = QString::fromLocal8Bit(e.what());
        }
      });
  StatusLabel->setText(tr("Solving every position of the game\u2026"));
  ShowGame();
}

void TGamesWindow::Solved(uint64_t) {
  underWay_ = false;
  const std::shared_ptr<TSolved> solved = solving_;
  // A holder serves one solve, so at most one of the two tables is set. After a failure neither
  // is, game_ stays null from Solve(), and ShowGame() clears the board.
  if (solved->Cops) game_ = std::make_unique<TBoardGame>(solved->Cops);
  if (solved->Chauffeur) game_ = std::make_unique<TBoardGame>(solved->Chauffeur);
  StatusLabel->setText(solved->Fault.isEmpty() ? tr("Solved.")
                                               : tr("Not solved: %1.").arg(solved->Fault));
  ShowGame();
}

void TGamesWindow::SetPlaying(bool playing) {
  // A request to play is granted only with a game that is still undecided. Otherwise the call acts
  // as a stop, so callers need not check first.
  playing = playing && game_ && game_->Outcome() == TBoardOutcome::Playing;
  if (playing) {
    timer_.start();
  } else {
    timer_.stop();
  }
  // Clicking the action has already toggled its check mark, so a refused request has to take it
  // back.
  PlayAction->setChecked(playing);
  PlayAction->setText(playing ? tr("&Pause") : tr("&Play"));
}

void TGamesWindow::Tick() {
  // Serves both the timer and the Step action. When no move is made the position is unchanged, so
  // play stops without a refresh.
  if (!game_ || !game_->Step()) {
    SetPlaying(false);
    return;
  }
  // Stops as soon as the move decides the game, rather than one tick later; ShowGame() still
  // follows, to show the final position.
  if (game_->Outcome() != TBoardOutcome::Playing) SetPlaying(false);
  ShowGame();
}

void TGamesWindow::ClickedCell(games::TCell cell) {
  if (!game_) return;
  // The data ShowGame() stored with the entry: -1 for the evader, otherwise the cop's index from
  // 0, although the entry's text counts from 1.
  const int player = PlaceBox->currentData().toInt();
  // A refused placement leaves the position alone and does not interrupt play.
  if (!game_->Place(player, cell)) return;
  SetPlaying(false);
  ShowGame();
}

// Needs a game_; ShowGame() calls it after its own test for null. A finished game reports the
// turns played, an undecided one the turns its value predicts, so the number changes meaning when
// the game ends.
QString TGamesWindow::ValueText() const {
  const bool cops = game_->Kind() == TBoardGameKind::Cops;
  const games::TGameValue v = game_->Value();
  const int turns = game_->Turns();
  switch (game_->Outcome()) {
    case TBoardOutcome::Caught:
      if (cops)
        return turns == 1 ? tr("The robber is caught after 1 turn.")
                          : tr("The robber is caught after %1 turns.").arg(turns);
      return turns == 1 ? tr("The car catches the pedestrian after 1 turn.")
                        : tr("The car catches the pedestrian after %1 turns.").arg(turns);
    case TBoardOutcome::Escaped:
      return tr("The pedestrian has left the window: the car has lost.");
    case TBoardOutcome::Playing:
      break;
  }
  // Reached while the game is undecided, as the other outcomes have returned above.
  if (v.Winner == TSide::Evader)
    return cops ? tr("The robber escapes for ever.") : tr("The pedestrian escapes for ever.");
  if (cops)
    return v.Moves == 1 ? tr("The cops win in 1 turn.")
                        : tr("The cops win in %1 turns.").arg(v.Moves);
  return v.Moves == 1 ? tr("The car wins in 1 turn.")
                      : tr("The car wins in %1 turns.").arg(v.Moves);
}

QString TGamesWindow::MoveText() const {
  if (game_->Kind() == TBoardGameKind::Cops) {
    const auto best = game_->BestCopsMove();
    // With no best move to name, the label is left empty.
    if (!best) return {};
    const games::TCopsPosition& now = game_->CopsPosition();
    // The best move comes as a whole position, and the side to move tells which part of it to
    // compare with the present one: the robber's cell here, the cops' cells below.
    if (now.ToMove == TSide::Evader)
      return best->Robber == now.Robber
                 ? tr("Best move: the robber stays at %1.").arg(CellText(now.Robber))
                 : tr("Best move: the robber to %1.").arg(CellText(best->Robber));
    if (best->Cops == now.Cops) return tr("Best move: the cops stay.");
    QStringList cells;
    // The count comes from the solved table's game, so just the cops in play are listed.
    for (int i = 0; i < game_->Cops()->Game.Cops; ++i) cells << CellText(best->Cops[size_t(i)]);
    return tr("Best move: the cops to %1.").arg(cells.join(QLatin1Char(' ')));
  }
  const auto best = game_->BestChauffeurMove();
  if (!best) return {};
  switch (*best) {
    case games::TChauffeurMove::Straight1:
      return tr("Best move: the car drives 1 cell on.");
    case games::TChauffeurMove::Straight2:
      return tr("Best move: the car drives 2 cells on.");
    case games::TChauffeurMove::Right1:
      return tr("Best move: the car turns right and drives 1 cell.");
    case games::TChauffeurMove::Right2:
      return tr("Best move: the car turns right and drives 2 cells.");
    case games::TChauffeurMove::Stay:
      return tr("Best move: the pedestrian stays.");
    case games::TChauffeurMove::Forward:
      return tr("Best move: the pedestrian steps ahead of the car.");
    case games::TChauffeurMove::Backward:
      return tr("Best move: the pedestrian steps back.");
    case games::TChauffeurMove::Leftward:
      return tr("Best move: the pedestrian steps to the car's left.");
    case games::TChauffeurMove::Rightward:
      return tr("Best move: the pedestrian steps to the car's right.");
  }
  return {};
}

void TGamesWindow::ShowGame() {
  // Taken from the panel, not from game_. The two agree because changing the game box leads to
  // Solve(), which drops the old game; a change without a solve would let the cops' branch below
  // read a chauffeur game.
  const bool cops = Kind() == TBoardGameKind::Cops;
  const bool solving = Solving();
  Progress->setVisible(solving);
  CancelButton->setVisible(solving);
  CancelButton->setEnabled(solving);
  for (QAction* a : {PlayAction, StepAction, RestartAction}) a->setEnabled(game_ != nullptr);
  // PlaceBox keeps its entries here, so the user's choice is still there to carry over when the
  // next table arrives.
  if (!game_) {
    Board->SetPicture({});
    ValueLabel->clear();
    MoveLabel->clear();
    ShadeLabel->clear();
    PublishedLabel->clear();
    WinningPlacementButton->setEnabled(false);
    return;
  }
  // The list is rebuilt because the number of cops may have changed. Going from three cops to one
  // with "cop 3" chosen, index 3 no longer fits the two entries, and the choice falls back to the
  // evader; an index that still fits is kept.
  const int placeChoice = PlaceBox->currentIndex();
  PlaceBox->clear();
  PlaceBox->addItem(
      cops ? tr("the robber", "a click places") : tr("the pedestrian", "a click places"), -1);
  if (cops) {
    for (int i = 0; i < game_->Cops()->Game.Cops; ++i)
      PlaceBox->addItem(tr("cop %1").arg(i + 1), i);
  }
  PlaceBox->setCurrentIndex(placeChoice >= 0 && placeChoice < PlaceBox->count() ? placeChoice : 0);
  Board->SetPicture(game_->Picture());
  const TSide toMove = game_->ToMove();
  const QString mover = cops ? (toMove == TSide::Pursuer ? tr("the cops") : tr("the robber"))
                             : (toMove == TSide::Pursuer ? tr("the car") : tr("the pedestrian"));
  // The turn is filled in first; the mover and the value then go in together, in one pass.
  ValueLabel->setText(tr("Turn %1, %2 to move. %3").arg(game_->Turns()).arg(mover, ValueText()));
  MoveLabel->setText(MoveText());
  if (cops) {
    // Asked of the table and not of the present position, so the button and the text below stay
    // the same throughout a game.
    const auto placement = games::CopsCatchFromSomeStart(*game_->Cops());
    WinningPlacementButton->setEnabled(placement.has_value());
    // This wording is fixed, unlike the chauffeur's below, which names the side now to move.
    ShadeLabel->setText(
        tr("Shaded: the robber's safe starts against the cops where they stand, "
           "the cops to move."));
    QString solved;
    if (placement) {
      QStringList cells;
      for (int i = 0; i < game_->Cops()->Game.Cops; ++i) cells << CellText((*placement)[size_t(i)]);
      solved = tr("Solved here: from %1 the cops catch the robber wherever it starts.")
                   .arg(cells.join(QLatin1Char(' ')));
    } else {
      solved = tr("Solved here: wherever the cops start, the robber has a safe start.");
    }
    PublishedLabel->setText(tr("Published: one cop never catches a careful robber on a grid of at "
                               "least 2 \u00d7 2; two cops always do.") +
                            QLatin1Char('\n') + solved);
  } else {
    // ShowPanel() hides the button for this game; disabling it also clears the state left by a
    // cops game.
    WinningPlacementButton->setEnabled(false);
    ShadeLabel->setText(
        (toMove == TSide::Pursuer
             ? tr("Shaded: where the car wins with the pedestrian there, the car to move.")
             : tr("Shaded: where the car wins with the pedestrian there, the pedestrian to "
                  "move.")) +
        QLatin1Char(' ') +
        tr("The board is the car's own view: the car in the middle, facing up; the dashed square "
           "is its reach of capture. A pedestrian that leaves the board has escaped."));
    PublishedLabel->setText(
        tr("In the continuous game the car's win depends on its turning radius, the speeds and "
           "the capture radius; this grid game is solved exactly, and the shaded cells are every "
           "win its table holds."));
  }
}

}  // namespace corvane::labwindow
