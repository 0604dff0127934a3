// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Lab's main window: the field in the middle with the timeline under it, the choices at the
// side, the readout in the status bar. Time runs on a timer: the window never waits.

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "ChaseRecord.h"
#include "ChoicePanel.h"
#include "Choices.h"
#include "DistanceChart.h"
#include "Export.h"
#include "FieldView.h"
#include "GamesWindow.h"
#include "Handbook.h"
#include "LiveText.h"
#include "MapJob.h"
#include "MapRecord.h"
#include "PlacePanel.h"

namespace corvane::labwindow {

// What the window asks of the desktop, handed in so that tests can answer for the user.
struct TLabServices {
  // The file to save to, or empty when the user cancels. `suggested` is a full path.
  std::function<QString(QWidget* parent, const QString& title, const QString& suggested,
                        const QString& filter)>
      AskSaveFile;
  // The file to open, or empty when the user cancels. `folder` is where the dialog starts.
  std::function<QString(QWidget* parent, const QString& title, const QString& folder,
                        const QString& filter)>
      AskOpenFile;
  // Tells the user that something failed.
  std::function<void(QWidget* parent, const QString& title, const QString& text)> ShowError;
  // Computes the outcome map off the window's thread (ComputeMap on every core).
  std::function<TMapRecord(const TChoices&, const std::function<void(int64_t, int64_t)>& progress,
                           const std::atomic<bool>* cancel)>
      MakeMap;
  // Tells assistive technology of an event (a live text's change, an alert).
  TLiveText::TTell Tell;
};

// The desktop's own file dialog, message box and accessibility bridge.
TLabServices DesktopServices();

class TLabWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit TLabWindow(QSettings& settings, TLabServices services = DesktopServices(),
                      QWidget* parent = nullptr);
  ~TLabWindow() override;

  // Sizes the window for a screen with `available` pixels free (none: no bound): its own size
  // where that fits, else the screen's, the field taking its designed width before the chart.
  void FitToScreen(std::optional<QSize> available);

  const TChoices& Choices() const { return choices_; }
  const TChaseRecord& Record() const { return *record_; }
  int64_t CurrentStep() const { return step_; }
  bool Playing() const { return timer_.isActive(); }
  // How long each step shows while the chase plays, in milliseconds.
  int PlayIntervalMs() const { return timer_.interval(); }
  // The present settings' map, once it is computed; null before.
  const TMapRecord* Map() const { return map_.get(); }

  // The exports, without their dialogs; false with the user told when the file cannot be written.
  bool ExportViewPng(const QString& file);
  bool ExportViewSvg(const QString& file);
  bool ExportChaseCsv(const QString& file);
  bool ExportMapPng(const QString& file);
  // What an exported picture says beneath the field: the scenario, the choices, the step shown
  // and what the chase came to.
  QString PictureCaption() const;

  // Set-up files: every choice and every position. Opening a file that cannot be read, is
  // damaged or is of a newer version tells the user the line at fault and changes nothing; false
  // then. Either adds the file to the recent ones.
  bool OpenSetup(const QString& file);
  bool SaveSetup(const QString& file);
  // The set-up files opened or saved last, the latest first. A lesson's set-up, opened from
  // the handbook out of the program's resources, is not among them.
  QStringList RecentSetups() const;
  bool ExportChartPng(const QString& file);
  bool ExportChartSvg(const QString& file);
  bool ExportChartCsv(const QString& file);
  // The handbook's window once Help > Handbook has opened it; null before.
  THandbook* Handbook() const { return handbook_; }
  // The games' window once Scenarios opens one of the solved games; null before.
  TGamesWindow* Games() const { return games_; }
  // Opens a solved game's set-up file (a lesson's) in the games' window; false with the user
  // told when it cannot be read.
  bool OpenGameSetup(const QString& file);

  TFieldView* View;
  // Beside the field: the chase's distance against the step, following the timeline.
  TDistanceChart* Chart;
  TChoicePanel* Panel;
  TPlacePanel* Places;
  QSlider* Timeline;
  // The step shown, as a number the user may type to go there.
  QSpinBox* StepBox;
  // The pace, slowest at the left: the same choice as the panel's pace box, at a drag.
  QSlider* PaceSlider;
  // The step shown, as "step/last".
  TLiveText* StepLabel;
  // What the chase is doing at the step shown, in the Tab chain after the timeline.
  TLiveText* Readout;
  // The chase's outcome under the timeline, shown and announced while the step shown is the
  // chase's end.
  TLiveText* OutcomeNote;
  // Why the last typed value was refused, or how the pond runs the ratio typed: at the status
  // bar's left until the next edit.
  TLiveText* InputNote;
  QProgressBar* MapProgress;
  TMapJob* MapJob;

  QAction* PlayAction;
  QAction* StepForwardAction;
  QAction* StepBackAction;
  QAction* ToStartAction;
  QAction* ToEndAction;
  QAction* CurveAction;
  QAction* RegionAction;
  QAction* MapAction;
  QAction* DifferingAction;
  // The rabbit's Apollonius circle against the dog, beside the capture region.
  QAction* ApolloniusAction;
  // Shows the exact set-up under the field (off by default: the designed window's size).
  QAction* PlacesAction;
  QAction* OpenAction;
  QAction* SaveSetupAction;
  QMenu* RecentMenu;
  QAction* ZoomInAction;
  QAction* ZoomOutAction;
  QAction* FitAction;
  QAction* ExportPngAction;
  QAction* ExportSvgAction;
  QAction* ExportCsvAction;
  QAction* ExportMapAction;
  QAction* ChartAction;
  QAction* ExportChartPngAction;
  QAction* ExportChartSvgAction;
  QAction* ExportChartCsvAction;
  QAction* QuitAction;
  QAction* HelpAction;
  QAction* AboutAction;
  QActionGroup* ScenarioActions;
  // The games solved exactly, each opening the games' window.
  QAction* CopsGameAction;
  QAction* ChauffeurGameAction;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A set-up file dropped on the window opens.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildActions();
  void BuildMenus();
  void BuildToolBar();
  void BuildCentre();

  // The choices changed: a new chase from the start, and a new map if one is shown (not while a
  // piece is being dragged: the map follows when it is dropped).
  void Rebuild(bool withMap = true);
  // Sets up the scenario; a newly picked one starts from its own ratio unless keepOptions.
  void PickScenario(lab::TScenario scenario, bool keepOptions = false);
  void ShowStep(int64_t step);
  void ShowReadout();
  // The pace slider at the chosen pace.
  void ShowPace();
  void SetPlaying(bool playing);
  void Tick();
  void MovePiece(TPiece piece, QPoint topLeft);
  void OverlaysToggled();
  void RestartMap();
  void MapFinished(uint64_t generation);
  bool MapWanted() const;
  void Save();
  // Shows `choices` everywhere and runs their chase, as if the learner had chosen each.
  void ApplyChoices(const TChoices& choices);
  void RememberSetup(const QString& file);
  void ShowRecentSetups();
  QString SetupFolder() const;

  bool Export(const QString& title, const QString& name, const QString& filter,
              const std::function<bool(const QString&)>& write);
  bool Failed(const QString& file, const QString& why);
  // Why there is no map to export.
  QString NoMapReason() const;
  QString SuggestedPath(const QString& name) const;
  TFieldPicture Picture() const;

  void ShowHelp();
  void ShowGames(TBoardGameKind kind);
  void ShowAbout();

  QSettings& settings_;
  TLabServices services_;
  TChoices choices_;
  std::unique_ptr<TChaseRecord> record_;
  std::shared_ptr<TMapRecord> map_;
  std::shared_ptr<TMapRecord> computing_;
  // A window of its own, made on first use; a child of this one, so closed and freed with it.
  QPointer<THandbook> handbook_;
  QPointer<TGamesWindow> games_;
  int64_t step_ = 0;
  bool mapStale_ = false;
  QTimer timer_;
};

}  // namespace corvane::labwindow
