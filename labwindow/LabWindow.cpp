// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <new>

#include "AppIcon.h"
#include "ChoiceTable.h"
#include "ChoiceTitles.h"
#include "Export.h"
#include "FieldChartSplitter.h"
#include "FieldDesign.h"
#include "FieldPainter.h"
#include "LabAccessibility.h"
#include "OverlayLimits.h"
#include "ProgramFacts.h"
#include "SetupChoices.h"
#include "SetupFile.h"

namespace corvane::labwindow {
namespace {

// The zoom of one press of Zoom in or Zoom out.
constexpr double kKeyZoom = 1.25;
// What the window manager's frame and title bar may take of the screen, in pixels a side.
constexpr int kFrameAllowance = 16;
// The least height the choices' panel is given before it scrolls, in pixels.
constexpr int kLeastPanelHeight = 160;

// The view carries its own length, so the bytes need no closing zero. They are read as UTF-8 and
// copied, and the result does not depend on what s points to afterwards.
QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QString SetupFilter() {
  return QObject::tr("Corvane set-ups (*.%1)").arg(Text(kSetupSuffix));
}

// How many set-up files the File menu offers again.
constexpr int kRecentSetups = 8;

// The first local file of a drop, if any.
QString DroppedFile(const QMimeData* data) {
  // Dropped text or image data without links gives an empty name, which both drag handlers take as
  // nothing to open.
  if (data == nullptr || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    // Web links are passed over, so a drop of a web address followed by a local file still gives
    // the file. With several local files the first in the list wins and the rest are ignored.
    if (url.isLocalFile()) return url.toLocalFile();
  }
  return {};
}

}  // namespace

// The services a window uses on a real desktop. The window calls these through services_, so
// another set of functions can answer in place of dialogs, the map's computation and the
// accessibility events. The functions capture nothing and can be copied freely.
TLabServices DesktopServices() {
  TLabServices s;
  s.AskSaveFile = [](QWidget* parent, const QString& title, const QString& suggested,
                     const QString& filter) {
    // A cancelled dialog gives an empty name; the callers test for that before they touch any file
    // or setting.
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
  };
  s.AskOpenFile = [](QWidget* parent, const QString& title, const QString& folder,
                     const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
  };
  s.ShowError = [](QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
  };
  // RestartMap copies this function into the job and it runs on the job's thread. It works from
  // the choices it is handed and touches no widget; progress and cancel are its links back to the
  // job.
  s.MakeMap = [](const TChoices& choices, const std::function<void(int64_t, int64_t)>& progress,
                 const std::atomic<bool>* cancel) {
    return ComputeMap(choices, 0, progress, cancel);
  };
  s.Tell = [](QAccessibleEvent& event) { QAccessible::updateAccessibility(&event); };
  return s;
}

// The order matters here. The choices are loaded before the actions, whose check marks come from
// them; the actions are made before the centre, the menus and the toolbar, which use them; the
// signals are joined when all the widgets exist. Rebuild comes last, since it writes to nearly all
// of these parts.
TLabWindow::TLabWindow(QSettings& settings, TLabServices services, QWidget* parent)
    : QMainWindow(parent), settings_(settings), services_(std::move(services)) {
  UseLabAccessibility();
  setWindowTitle(tr("Corvane Lab"));
  setWindowIcon(AppIcon(
      {.Field = kFieldColor, .Hole = kHoleColor, .Rabbit = kRabbitColor, .Dog = kDogColor}));
  choices_ = LoadChoices(settings_);
  MapJob = new TMapJob(this);
  BuildActions();
  BuildCentre();
  BuildMenus();
  BuildToolBar();

  connect(&timer_, &QTimer::timeout, this, &TLabWindow::Tick);
  connect(MapJob, &TMapJob::ProgressChanged, MapProgress, &QProgressBar::setValue);
  connect(MapJob, &TMapJob::Finished, this, &TLabWindow::MapFinished);
  // No job ran for this generation, so nothing filled the record that RestartMap prepared. A new
  // record marked as out of memory takes its place and goes down the same path as a finished map,
  // which hides the progress bar and updates the readout. An older generation is ignored, since a
  // newer map may be under way.
  connect(MapJob, &TMapJob::Unstarted, this, [this](uint64_t generation) {
    if (generation != MapJob->Generation()) return;
    // Said as a map there was no memory for: a thread is memory for its stack.
    computing_ = std::make_shared<TMapRecord>();
    computing_->OutOfMemory = true;
    MapFinished(generation);
  });
  // The usual way of an edit: the panel writes its fields into choices_, then Rebuild records the
  // chase anew from them. The order cannot be turned round, as Rebuild reads choices_ and not the
  // widgets.
  connect(Panel, &TChoicePanel::Edited, this, [this] {
    Panel->ReadInto(choices_);
    Rebuild();
  });
  // The pond's ratio sets its speeds and field afresh; the fog and the mice read theirs.
  connect(Panel, &TChoicePanel::ScenarioOptionEdited, this, [this] {
    Panel->ReadInto(choices_);
    if (choices_.Scenario == lab::TScenario::Pond) {
      // With keepOptions set, PickScenario leaves the ratio just typed alone and works out the
      // pond's speeds and positions from it.
      PickScenario(choices_.Scenario, true);
    } else {
      Rebuild();
    }
  });
  connect(Panel, &TChoicePanel::ScenarioPicked, this,
          [this](lab::TScenario scenario) { PickScenario(scenario); });
  // A refused value keeps the last good one; the status bar says why as well as the field, until
  // the next edit.
  connect(Panel, &TChoicePanel::Refused, InputNote, &TLiveText::Raise);
  for (auto edited : {&TChoicePanel::Edited, &TChoicePanel::ScenarioOptionEdited}) {
    connect(Panel, edited, InputNote, &QWidget::hide);
  }
  // The pace changes how fast the recorded chase is shown, not the chase itself. So there is no
  // Rebuild here, and a chase being played goes on from its present step at the new interval.
  connect(Panel, &TChoicePanel::PaceEdited, this, [this](int ms) {
    choices_.PaceMs = ms;
    timer_.setInterval(ms);
    ShowPace();
    Save();
  });
  // The slider's positions are the panel's paces, in the same order.
  connect(PaceSlider, &QSlider::valueChanged, this,
          [this](int index) { Panel->PaceBox->setCurrentIndex(index); });
  connect(StepBox, &QSpinBox::valueChanged, this, [this](int step) { ShowStep(step); });
  connect(View, &TFieldView::PieceMoved, this, &TLabWindow::MovePiece);
  // A typed corner is a drag and its drop at once.
  connect(Places, &TPlacePanel::PieceEdited, this, [this](TPiece piece, QPoint topLeft) {
    // MovePiece leaves the map stale for a moved rabbit or hole, waiting for a drop. Typing has no
    // drop, so the map is restarted here at once. A moved dog leaves mapStale_ unset and the map
    // stands.
    MovePiece(piece, topLeft);
    if (mapStale_) RestartMap();
  });
  connect(Places, &TPlacePanel::Edited, this, [this] {
    Places->ReadInto(choices_);
    Rebuild();
  });
  connect(Places, &TPlacePanel::ScenarioOptionEdited, this, [this] {
    Places->ReadInto(choices_);
    Rebuild();
  });
  connect(View, &TFieldView::DragFinished, this, [this] {
    // During a drag each move rebuilds the chase but not the map, which takes much longer. The map
    // is computed once, at the drop, and only if the rabbit or the hole has moved.
    if (mapStale_) RestartMap();
  });
  connect(Timeline, &QSlider::valueChanged, this, [this](int v) { ShowStep(v); });
  // Without this the timer would go on moving the handle while the user holds it. Moving it by the
  // keyboard does not press it, so that shows another step without pausing the chase.
  connect(Timeline, &QSlider::sliderPressed, this, [this] { SetPlaying(false); });

  // The widgets are filled from the loaded choices before the first Rebuild, which records the
  // chase, starts the map if it is wanted and saves the choices again.
  Panel->Show(choices_);
  timer_.setInterval(choices_.PaceMs);
  setAcceptDrops(true);
  ShowRecentSetups();
  ShowPace();
  Rebuild();
  // The first size shows the field one to one and the panel whole, measured with the widgets'
  // own fonts and styles; the program fits it to its screen (FitToScreen).
  ensurePolished();
  for (QWidget* w : findChildren<QWidget*>()) w->ensurePolished();
  FitToScreen(std::nullopt);
}

// Sizes the window to its hint, cut to the given screen area if there is one. A screen of 1280x720
// leaves at most 1264x688, with 16 pixels off the width and 32 off the height. The least size is
// applied last and wins over the screen, so on a very small screen the window can still be larger
// than it.
void TLabWindow::FitToScreen(std::optional<QSize> available) {
  QSize size = sizeHint();
  if (available) size = size.boundedTo(*available - QSize(kFrameAllowance, 2 * kFrameAllowance));
  resize(size.expandedTo(minimumSizeHint()));
  // The field gets its designed width where there is room, the chart the rest.
  layout()->activate();
  centralWidget()->layout()->activate();
  if (auto* sideBySide = qobject_cast<TFieldChartSplitter*>(View->parentWidget())) {
    sideBySide->Share();
  }
}

// Tells a map still being computed to stop. The job's function holds its own shared record and its
// own copy of the choices, so it does not read this window's members while they are destroyed.
TLabWindow::~TLabWindow() {
  MapJob->Cancel();
}

void TLabWindow::BuildActions() {
  // Makes an action owned by the window. SP_CustomBase serves as the mark for no icon, so the
  // default argument leaves the action with its text alone.
  const auto make = [this](const QString& text, const QKeySequence& key, const QString& tip,
                           QStyle::StandardPixmap icon = QStyle::SP_CustomBase) {
    auto* a = new QAction(text, this);
    a->setShortcut(key);
    a->setToolTip(tip);
    if (icon != QStyle::SP_CustomBase) a->setIcon(style()->standardIcon(icon));
    return a;
  };
  PlayAction =
      make(tr("&Play"), Qt::Key_Space, tr("Play or pause the chase"), QStyle::SP_MediaPlay);
  PlayAction->setCheckable(true);
  StepForwardAction = make(tr("Step &forward"), QKeySequence(Qt::CTRL | Qt::Key_Right),
                           tr("One step forward"), QStyle::SP_MediaSeekForward);
  StepBackAction = make(tr("Step &back"), QKeySequence(Qt::CTRL | Qt::Key_Left),
                        tr("One step back"), QStyle::SP_MediaSeekBackward);
  ToStartAction = make(tr("To the &start"), QKeySequence(Qt::CTRL | Qt::Key_Home),
                       tr("Back to the start of the chase"), QStyle::SP_MediaSkipBackward);
  ToEndAction = make(tr("To the &end"), QKeySequence(Qt::CTRL | Qt::Key_End),
                     tr("On to the end of the chase"), QStyle::SP_MediaSkipForward);
  CurveAction = make(tr("&Continuous curve"), QKeySequence(Qt::CTRL | Qt::Key_1),
                     tr("The continuous chase as a thin curve, with a ring at the same time"));
  RegionAction = make(tr("Capture &region"), QKeySequence(Qt::CTRL | Qt::Key_2),
                      tr("The starts from which a continuous dog catches the rabbit in time"));
  MapAction = make(tr("Outcome &map"), QKeySequence(Qt::CTRL | Qt::Key_3),
                   tr("The outcome from every dog start, computed in the background"));
  DifferingAction = make(tr("&Disagreeing cells"), QKeySequence(Qt::CTRL | Qt::Key_4),
                         tr("The starts where the discrete and continuous chases end differently"));
  PlacesAction = make(tr("E&xact set-up"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
                      tr("Type the pieces' corners, the circle's centre, the boat's course and "
                         "the mice's side as numbers"));
  ApolloniusAction =
      make(tr("&Apollonius circle"), QKeySequence(Qt::CTRL | Qt::Key_6),
           tr("The points the rabbit reaches before the dog, from where both stand now"));
  for (QAction* a :
       {CurveAction, RegionAction, MapAction, DifferingAction, PlacesAction, ApolloniusAction}) {
    a->setCheckable(true);
  }
  // The check marks are set before the toggled signals are connected further down. Set after that,
  // they would run OverlaysToggled while View does not exist yet, and the first one would
  // overwrite the loaded overlays with the actions that are still unchecked.
  ApolloniusAction->setChecked(choices_.Overlays.Apollonius);
  PlacesAction->setChecked(settings_.value(QStringLiteral("View/exactSetup"), false).toBool());
  CurveAction->setChecked(choices_.Overlays.Curve);
  RegionAction->setChecked(choices_.Overlays.Region);
  MapAction->setChecked(choices_.Overlays.Map);
  DifferingAction->setChecked(choices_.Overlays.Differing);

  ZoomInAction =
      make(tr("Zoom &in"), QKeySequence::ZoomIn, tr("Show the field larger"), QStyle::SP_ArrowUp);
  ZoomOutAction = make(tr("Zoom &out"), QKeySequence::ZoomOut, tr("Show more of the field"),
                       QStyle::SP_ArrowDown);
  FitAction = make(tr("Fi&t the chase"), QKeySequence(Qt::CTRL | Qt::Key_0),
                   tr("Show the whole field and all of the chase"));
  ExportPngAction = make(tr("Export view as &PNG..."), QKeySequence(Qt::CTRL | Qt::Key_E),
                         tr("Save the field as a picture"), QStyle::SP_DialogSaveButton);
  ExportSvgAction =
      make(tr("Export view as &SVG..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
           tr("Save the field as a vector drawing"));
  ExportCsvAction = make(tr("Export chase as &CSV..."), QKeySequence(Qt::CTRL | Qt::Key_T),
                         tr("Save every step of the chase as a table"));
  ExportMapAction = make(tr("Export &map as PNG..."), QKeySequence(Qt::CTRL | Qt::Key_M),
                         tr("Save the outcome map as a picture"));
  OpenAction =
      make(tr("&Open set-up..."), QKeySequence::Open,
           tr("Open a set-up file: every choice and every position"), QStyle::SP_DialogOpenButton);
  SaveSetupAction = make(tr("Save set-up &as..."), QKeySequence(Qt::CTRL | Qt::Key_S),
                         tr("Save every choice and every position as a set-up file"));
  ChartAction = make(tr("C&hart"), QKeySequence(Qt::CTRL | Qt::Key_5),
                     tr("The distance against the step beside the field"));
  ChartAction->setCheckable(true);
  // The chart starts out shown in each new window; this state is not kept in the settings, unlike
  // that of the exact set-up. Chart itself is built later, so the mark must come before the
  // connection that uses it.
  ChartAction->setChecked(true);
  ExportChartPngAction =
      make(tr("Export c&hart as PNG..."), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_E),
           tr("Save the chart as a picture"));
  ExportChartSvgAction =
      make(tr("Export chart as S&VG..."), QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_E),
           tr("Save the chart as a vector drawing"));
  ExportChartCsvAction =
      make(tr("Export chart &data as CSV..."), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_T),
           tr("Save the chart's figures as a table"));
  QuitAction = make(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), tr("Quit Corvane Lab"));
  HelpAction = make(tr("&Handbook"), Qt::Key_F1, tr("Lessons and how the Lab works"),
                    QStyle::SP_DialogHelpButton);
  AboutAction = make(tr("&About Corvane Lab"), QKeySequence(Qt::CTRL | Qt::Key_F1),
                     tr("Version and licence"));

  // Connected to triggered, which a user's press sends and setChecked does not. SetPlaying calls
  // setChecked on this action itself, so with toggled it would call itself again.
  connect(PlayAction, &QAction::triggered, this, [this](bool on) { SetPlaying(on); });
  connect(StepForwardAction, &QAction::triggered, this, [this] {
    SetPlaying(false);
    // No check for the ends is needed in these four actions, as ShowStep clamps the step. One step
    // back from 0 asks for -1, becomes 0 and changes nothing.
    ShowStep(step_ + 1);
  });
  connect(StepBackAction, &QAction::triggered, this, [this] {
    SetPlaying(false);
    ShowStep(step_ - 1);
  });
  connect(ToStartAction, &QAction::triggered, this, [this] {
    SetPlaying(false);
    ShowStep(0);
  });
  connect(ToEndAction, &QAction::triggered, this, [this] {
    SetPlaying(false);
    ShowStep(record_->LastStep());
  });
  // Connected to toggled, so a setChecked from code counts as well as a press. Code that sets
  // several of these at once has to block their signals, as ApplyChoices does.
  for (QAction* a : {CurveAction, RegionAction, MapAction, DifferingAction, ApolloniusAction}) {
    connect(a, &QAction::toggled, this, &TLabWindow::OverlaysToggled);
  }
  connect(ZoomInAction, &QAction::triggered, this, [this] { View->ZoomBy(kKeyZoom); });
  connect(ZoomOutAction, &QAction::triggered, this, [this] { View->ZoomBy(1 / kKeyZoom); });
  connect(FitAction, &QAction::triggered, this, [this] { View->FitToView(); });
  connect(ExportPngAction, &QAction::triggered, this, [this] {
    Export(tr("Export view as PNG"), QStringLiteral("corvane-lab-field.png"),
           tr("PNG pictures (*.png)"), [this](const QString& f) { return ExportViewPng(f); });
  });
  connect(ExportSvgAction, &QAction::triggered, this, [this] {
    Export(tr("Export view as SVG"), QStringLiteral("corvane-lab-field.svg"),
           tr("SVG drawings (*.svg)"), [this](const QString& f) { return ExportViewSvg(f); });
  });
  connect(ExportCsvAction, &QAction::triggered, this, [this] {
    Export(tr("Export chase as CSV"), QStringLiteral("corvane-lab-chase.csv"),
           tr("CSV tables (*.csv)"), [this](const QString& f) { return ExportChaseCsv(f); });
  });
  connect(ExportMapAction, &QAction::triggered, this, [this] {
    // Said before the file is asked for: there is nothing to save yet.
    if (!map_) {
      // The chase is paused before the message, as the other exports do before their dialog: a
      // dialog runs the event loop, and the timer would go on stepping behind it.
      SetPlaying(false);
      services_.ShowError(this, tr("Export map as PNG"), NoMapReason());
      return;
    }
    Export(tr("Export map as PNG"), QStringLiteral("corvane-lab-map.png"),
           tr("PNG pictures (*.png)"), [this](const QString& f) { return ExportMapPng(f); });
  });
  connect(PlacesAction, &QAction::toggled, this, [this](bool on) {
    // The visibility goes into the settings at once. It belongs to the window and not to the
    // chase, so it is not part of choices_.
    Places->setVisible(on);
    settings_.setValue(QStringLiteral("View/exactSetup"), on);
  });
  connect(OpenAction, &QAction::triggered, this, [this] {
    SetPlaying(false);
    const QString file =
        services_.AskOpenFile(this, tr("Open set-up"), SetupFolder(), SetupFilter());
    if (!file.isEmpty()) OpenSetup(file);
  });
  connect(SaveSetupAction, &QAction::triggered, this, [this] {
    SetPlaying(false);
    QString file = services_.AskSaveFile(
        this, tr("Save set-up"), QDir(SetupFolder()).filePath(QStringLiteral("chase.corvane")),
        tr("Corvane set-ups (*.corvane)"));
    if (file.isEmpty()) return;
    if (QFileInfo(file).suffix().isEmpty()) file += QLatin1Char('.') + Text(kSetupSuffix);
    SaveSetup(file);
  });
  connect(ChartAction, &QAction::toggled, this, [this](bool on) { Chart->setVisible(on); });
  connect(ExportChartPngAction, &QAction::triggered, this, [this] {
    Export(tr("Export chart as PNG"), QStringLiteral("corvane-lab-chart.png"),
           tr("PNG pictures (*.png)"), [this](const QString& f) { return ExportChartPng(f); });
  });
  connect(ExportChartSvgAction, &QAction::triggered, this, [this] {
    Export(tr("Export chart as SVG"), QStringLiteral("corvane-lab-chart.svg"),
           tr("SVG drawings (*.svg)"), [this](const QString& f) { return ExportChartSvg(f); });
  });
  connect(ExportChartCsvAction, &QAction::triggered, this, [this] {
    Export(tr("Export chart as CSV"), QStringLiteral("corvane-lab-chart.csv"),
           tr("CSV tables (*.csv)"), [this](const QString& f) { return ExportChartCsv(f); });
  });
  connect(QuitAction, &QAction::triggered, this, &QWidget::close);
  connect(HelpAction, &QAction::triggered, this, &TLabWindow::ShowHelp);
  connect(AboutAction, &QAction::triggered, this, &TLabWindow::ShowAbout);

  // An action created with the group as its parent joins it, and the group is exclusive, so
  // checking one scenario unchecks the one before it.
  ScenarioActions = new QActionGroup(this);
  int n = 0;
  for (lab::TScenario scenario : lab::AllScenarios()) {
    auto* a = new QAction(ScenarioTitle(scenario), ScenarioActions);
    a->setCheckable(true);
    // The scenario's name is kept as data, apart from the translated title. PickScenario and
    // ApplyChoices find the action to check by comparing this name.
    a->setData(Text(lab::ScenarioName(scenario)));
    // The scenarios are numbered in the order of AllScenarios: the first gets Alt+Shift+1, the
    // second Alt+Shift+2. Changing that order changes the shortcuts.
    a->setShortcut(QKeySequence(Qt::ALT | Qt::SHIFT | (Qt::Key_1 + n++)));
    a->setChecked(scenario == choices_.Scenario);
    connect(a, &QAction::triggered, this, [this, scenario] { PickScenario(scenario); });
  }
  CopsGameAction = new QAction(tr("Cops and ro&bber (solved)"), this);
  ChauffeurGameAction = new QAction(tr("Homicidal &chauffeur (solved)"), this);
  CopsGameAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B));
  ChauffeurGameAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
  connect(CopsGameAction, &QAction::triggered, this, [this] { ShowGames(TBoardGameKind::Cops); });
  connect(ChauffeurGameAction, &QAction::triggered, this,
          [this] { ShowGames(TBoardGameKind::Chauffeur); });
}

// The actions must exist by now. The menus share them with the toolbar, so a check mark, icon or
// text changed on an action shows in both. RecentMenu is left empty here and filled by
// ShowRecentSetups, which the constructor calls after this.
void TLabWindow::BuildMenus() {
  menuBar()->setAccessibleName(tr("Menu bar"));
  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->addActions({OpenAction, SaveSetupAction});
  RecentMenu = file->addMenu(tr("Open &recent"));
  file->addSeparator();
  file->addActions({ExportPngAction, ExportSvgAction, ExportCsvAction, ExportMapAction});
  file->addActions({ExportChartPngAction, ExportChartSvgAction, ExportChartCsvAction});
  file->addSeparator();
  file->addAction(QuitAction);
  QMenu* view = menuBar()->addMenu(tr("&View"));
  view->addActions({CurveAction, RegionAction, ApolloniusAction, MapAction, DifferingAction});
  view->addSeparator();
  view->addAction(PlacesAction);
  view->addActions({ZoomInAction, ZoomOutAction, FitAction, ChartAction});
  view->addSeparator();
  view->addActions({PlayAction, StepBackAction, StepForwardAction, ToStartAction, ToEndAction});
  QMenu* scenarios = menuBar()->addMenu(tr("&Scenarios"));
  scenarios->addActions(ScenarioActions->actions());
  scenarios->addSeparator();
  scenarios->addActions({CopsGameAction, ChauffeurGameAction});
  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->addAction(HelpAction);
  help->addSeparator();
  help->addAction(AboutAction);
  // A menu's own node is named by its title, as its item in the menu bar is.
  for (QMenu* menu : {file, RecentMenu, view, scenarios, help}) {
    menu->setAccessibleName(menu->menuAction()->iconText());
  }
}

void TLabWindow::BuildToolBar() {
  QToolBar* bar = addToolBar(tr("Main toolbar"));
  bar->setObjectName(QStringLiteral("MainToolBar"));
  bar->setAccessibleName(tr("Main toolbar"));
  bar->addActions({ToStartAction, StepBackAction, PlayAction, StepForwardAction, ToEndAction});
  bar->addSeparator();
  bar->addActions({CurveAction, RegionAction, ApolloniusAction, MapAction, DifferingAction});
  bar->addSeparator();
  bar->addAction(FitAction);
  bar->addSeparator();
  bar->addAction(ExportPngAction);
  // The button that offers the tools a narrow window has no room for: hidden until then, but
  // listed to a screen reader all along.
  if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
    more->setAccessibleName(tr("More tools"));
  }
}

void TLabWindow::BuildCentre() {
  auto* centre = new QWidget(this);
  centre->setAccessibleName(tr("Chase"));
  auto* row = new QHBoxLayout(centre);
  auto* left = new QVBoxLayout;
  auto* sideBySide = new TFieldChartSplitter(centre);
  sideBySide->setAccessibleName(tr("Field and chart"));
  View = new TFieldView(sideBySide);
  Chart = new TDistanceChart(sideBySide);
  // The field's designed proportion, width over height, and the least size at which the chart can
  // be read are what the splitter has to go by when it shares out the width.
  sideBySide->SetParts(View, Chart, double(FieldSize().width()) / FieldSize().height(),
                       Chart->ReadableSize());
  left->addWidget(sideBySide, 1);
  // A screen reader names the chart's drawing area and the handle between the two.
  for (QWidget* part : Chart->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    part->setAccessibleName(tr("Chart"));
  }
  // A splitter has one handle for each part, and the one before the first part stays hidden. Both
  // are named, so the names do not depend on which one is the visible handle.
  for (int i = 0; i < sideBySide->count(); ++i) {
    sideBySide->handle(i)->setAccessibleName(tr("Width of the field and the chart"));
  }
  auto* time = new QHBoxLayout;
  Timeline = new QSlider(Qt::Horizontal, centre);
  Timeline->setAccessibleName(tr("Timeline"));
  Timeline->setAccessibleDescription(
      tr("The chase's steps: drag or use the arrow keys to go back and forth through time."));
  Timeline->setPageStep(10);
  Timeline->setFocusPolicy(Qt::StrongFocus);
  StepLabel = new TLiveText(TLiveText::TKind::Label, tr("Step"), services_.Tell, centre);
  // Room for five digits on each side of the slash is kept from the start, so that the timeline
  // beside the label does not change its width as the step's digits grow from 9 to 10 or from 99
  // to 100.
  StepLabel->setMinimumWidth(
      StepLabel->fontMetrics().horizontalAdvance(QStringLiteral("00000/00000")));
  StepBox = new QSpinBox(centre);
  StepBox->setAccessibleName(tr("Go to step"));
  StepBox->setToolTip(tr("Type a step and press Enter to show it"));
  // The step is reported on Enter or when the box loses the focus, not with each key. Otherwise
  // typing 120 would show the steps 1 and 12 on the way.
  StepBox->setKeyboardTracking(false);
  StepBox->setMinimumWidth(StepBox->fontMetrics().horizontalAdvance(QStringLiteral("000000")) +
                           StepBox->sizeHint().width() / 2);
  PaceSlider = new QSlider(Qt::Horizontal, centre);
  PaceSlider->setAccessibleName(tr("Pace"));
  PaceSlider->setAccessibleDescription(tr("Slower to the left, faster to the right"));
  // One position for each entry of kPaces, counted from 0. The same index selects the entry in the
  // panel's pace box, so the table, the box and the slider must keep the same order and length.
  PaceSlider->setRange(0, int(std::size(kPaces)) - 1);
  PaceSlider->setPageStep(1);
  PaceSlider->setTickPosition(QSlider::TicksBelow);
  PaceSlider->setFixedWidth(PaceSlider->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12);
  auto* paceLabel = new QLabel(tr("Pace:"), centre);
  paceLabel->setBuddy(PaceSlider);
  time->addWidget(Timeline, 1);
  time->addWidget(StepBox);
  time->addWidget(StepLabel);
  time->addWidget(paceLabel);
  time->addWidget(PaceSlider);
  left->addLayout(time);
  // Under the timeline, in the room the panel leaves below the field: shown, it moves nothing.
  OutcomeNote = new TLiveText(TLiveText::TKind::Alert, tr("Outcome"), services_.Tell, centre);
  OutcomeNote->setStyleSheet(QStringLiteral("font-weight: bold"));
  OutcomeNote->setWordWrap(true);
  // Its room is kept while it is hidden, so that showing it never shrinks the field.
  {
    QSizePolicy keep = OutcomeNote->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    OutcomeNote->setSizePolicy(keep);
  }
  left->addWidget(OutcomeNote);
  // At the foot of the column, so that the outcome shown above it moves nothing.
  Places = new TPlacePanel(centre);
  Places->setAccessibleName(tr("Exact set-up"));
  // Read from the action, which BuildActions has already set from the settings. That setting was
  // made before the toggled connection, so no signal has shown or hidden the panel yet.
  Places->setVisible(PlacesAction->isChecked());
  left->addWidget(Places);
  row->addLayout(left, 1);

  Panel = new TChoicePanel(centre);
  Panel->setAccessibleName(tr("Choices"));
  // The panel scrolls where the window is too low for it (1280x720), so that the window's
  // height is not the panel's.
  auto* panelScroll = new QScrollArea(centre);
  panelScroll->setAccessibleName(tr("Choices"));
  panelScroll->setFocusPolicy(Qt::NoFocus);
  panelScroll->setFrameShape(QFrame::NoFrame);
  // There is no sideways scrolling, so the least width below has to hold the whole panel and the
  // vertical scroll bar too. Without the bar's share, the bar would cut into the panel when it
  // appears.
  panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  panelScroll->setWidgetResizable(true);
  panelScroll->setWidget(Panel);
  panelScroll->setMinimumWidth(Panel->sizeHint().width() +
                               panelScroll->verticalScrollBar()->sizeHint().width());
  panelScroll->setMinimumHeight(kLeastPanelHeight);
  // Its viewport and the scroll bars' holders are nodes of their own to a screen reader.
  for (QWidget* part : panelScroll->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    part->setAccessibleName(tr("Choices"));
  }
  panelScroll->verticalScrollBar()->setAccessibleName(tr("Scroll the choices"));
  panelScroll->horizontalScrollBar()->setAccessibleName(tr("Scroll the choices"));
  row->addWidget(panelScroll);
  setCentralWidget(centre);

  statusBar()->setAccessibleName(tr("Status"));
  if (auto* grip = statusBar()->findChild<QSizeGrip*>()) {
    grip->setAccessibleName(tr("Resize the window"));
  }
  Readout = new TLiveText(TLiveText::TKind::Reading, tr("Readout"), services_.Tell, this);
  Readout->setWordWrap(true);
  // Three lines, always: the status bar keeps its height while time runs, so the field never
  // jumps; a longer readout is whole in the tooltip and to a screen reader.
  Readout->setFixedHeight(3 * Readout->fontMetrics().lineSpacing() + 4);
  // Permanent, so that no passing message hides it.
  statusBar()->addPermanentWidget(Readout, 1);
  InputNote = new TLiveText(TLiveText::TKind::Alert, tr("Input note"), services_.Tell, this);
  InputNote->setWordWrap(true);
  // At most a third of the bar, so that the readout beside it keeps its lines.
  InputNote->setMaximumWidth(InputNote->fontMetrics().averageCharWidth() * 40);
  statusBar()->addWidget(InputNote);

  // Tab goes through the choices in the panel's order, then the field's pieces, the timeline and
  // the readout.
  QWidget* previous = nullptr;
  for (QWidget* w : Panel->Controls() + QList<QWidget*>{View} + Places->Controls() +
                        QList<QWidget*>{Timeline, StepBox, PaceSlider, Readout}) {
    // Each widget is chained to the one before it; the first has none and just starts the chain.
    // Widgets added to the panels take their place through Controls, while one added directly to
    // the centre has to be put in this list.
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
  MapProgress = new QProgressBar(this);
  // The bar counts whole percents: the job's ProgressChanged goes straight into setValue, and
  // MapFinished ends at 100.
  MapProgress->setRange(0, 100);
  MapProgress->setMaximumWidth(160);
  MapProgress->setAccessibleName(tr("Map progress"));
  MapProgress->setAccessibleDescription(tr("How much of the outcome map is computed"));
  MapProgress->setFormat(tr("Map %p%"));
  // Hidden until RestartMap shows it. The places that cancel or finish a map hide it again, so the
  // bar does not stay behind for a map nobody waits for.
  MapProgress->hide();
  statusBar()->addPermanentWidget(MapProgress);
}

// Switches choices_ to the scenario's own start, then shows and records it. Picking the current
// scenario again is allowed and useful: it keeps the ratio, but puts the pieces of a lab chase
// back where the scenario sets them.
void TLabWindow::PickScenario(lab::TScenario scenario, bool keepOptions) {
  SetPlaying(false);
  InputNote->hide();
  if (!keepOptions && scenario != choices_.Scenario) {
    // A scenario that reads a ratio starts from its own default, in its own range.
    if (const lab::TNumberChoice* ratio = lab::NumberOf(scenario, "ratio")) {
      choices_.Ratio = ratio->Default;
    }
    // The classic problems are stated in continuous terms: they start on exact steps.
    if (scenario != lab::TScenario::Designed) {
      choices_.Settings.Rounding = lab::TScenarioOptions{}.Rounding;
    }
  }
  choices_.Scenario = scenario;
  // A scenario sets the one dog and the one rabbit: a set-up's list of animals goes.
  choices_.Dogs.clear();
  choices_.Rabbits.clear();
  // Other scenarios have no set-up of this kind, and the settings and positions in choices_ stay
  // as they were. For a lab chase the options are read first, ratio included, and the set-up made
  // from them then replaces the settings and all three positions.
  if (lab::EntryOf(scenario).LabChase) {
    const lab::TScenarioSetup setup = lab::SetUpScenario(scenario, ScenarioOptionsOf(choices_));
    choices_.Settings = setup.Settings;
    choices_.DogAt = {setup.Field.Dog.Left, setup.Field.Dog.Top};
    choices_.RabbitAt = {setup.Field.Rabbit.Left, setup.Field.Rabbit.Top};
    choices_.HoleAt = {setup.Field.Hole.Left, setup.Field.Hole.Top};
    // The ratio stays as typed; where the pond's whole-pixel dog cannot run it exactly, the
    // status bar says what runs (the dog's speed field shows it too).
    if (scenario == lab::TScenario::Pond && setup.Ratio != choices_.Ratio) {
      InputNote->Raise(tr("The pond's dog runs whole pixels a step: k = %1 runs as %2/%3 = %4")
                           .arg(choices_.Ratio)
                           .arg(setup.Settings.DogSpeed)
                           .arg(setup.Settings.RabbitSpeed)
                           .arg(setup.Ratio, 0, 'f', 2));
    }
  }
  for (QAction* a : ScenarioActions->actions()) {
    // setChecked does not send triggered, so marking the scenario here does not call PickScenario
    // again.
    a->setChecked(a->data().toString() == Text(lab::ScenarioName(scenario)));
  }
  Panel->Show(choices_);
  Rebuild();
}

// The meeting point of the changes to the chase: callers alter choices_ first and then come here.
// The whole chase is recorded at once, and playing, stepping and exporting afterwards just read
// record_. Each call stops the playing, goes back to step 0 and saves the choices. MovePiece
// passes false for withMap, to leave the map to the drop.
void TLabWindow::Rebuild(bool withMap) {
  SetPlaying(false);
  record_ = RecordChase(choices_);
  View->SetPiecesMovable(record_->PiecesMovable());
  {
    // A new range can clamp the slider's old value and send valueChanged, which would call
    // ShowStep in the middle of the change, before the chart has the new chase. From step 80 of a
    // chase to one of 50 steps, it would show step 50 first.
    const QSignalBlocker quiet(Timeline);
    Timeline->setRange(0, int(record_->LastStep()));
    Timeline->setValue(0);
  }
  Chart->SetData(record_->Chart());
  // An overlay the chase cannot show is greyed, its tooltip saying why.
  const TOverlayLimits limits = OverlayLimitsOf(choices_);
  for (const auto& [action, why] :
       {std::pair{RegionAction, limits.Region}, std::pair{MapAction, limits.Map},
        std::pair{DifferingAction, limits.Map}, std::pair{ApolloniusAction, limits.Apollonius}}) {
    // The action's own tooltip is kept aside once, before a reason can replace it. Saved on each
    // pass instead, the reason for a greyed overlay would be taken for the tooltip, and would stay
    // when the overlay is possible again.
    if (!action->property("corvaneOwnToolTip").isValid()) {
      action->setProperty("corvaneOwnToolTip", action->toolTip());
    }
    // Greying leaves the check mark as it is, so a chosen overlay is still chosen when a later
    // chase can show it.
    action->setEnabled(why.isEmpty());
    action->setToolTip(why.isEmpty() ? action->property("corvaneOwnToolTip").toString() : why);
  }
  // ShowStep returns early when the step is already shown. The step may well be 0 from the chase
  // before, so it is set to a value that no clamped step can have, and the new scene is drawn.
  step_ = -1;
  ShowStep(0);
  // The corner fields follow from choices_ here, so a piece dragged in the field shows its new
  // numbers in the exact set-up too.
  Places->Show(choices_, record_->PiecesMovable());
  if (withMap) RestartMap();
  Save();
}

// Takes a drag's moves and the typed corners alike. The reference points into choices_, so the
// assignment changes the stored position directly and Rebuild then reads it.
void TLabWindow::MovePiece(TPiece piece, QPoint topLeft) {
  QPoint& at = piece == TPiece::Dog      ? choices_.DogAt
               : piece == TPiece::Rabbit ? choices_.RabbitAt
                                         : choices_.HoleAt;
  // A drag can report the same corner more than once. Going on would record the same chase again,
  // and would throw away a map that still holds.
  if (at == topLeft) return;
  at = topLeft;
  // The map is over every dog start: only the rabbit and the hole change it.
  if (piece != TPiece::Dog && MapWanted()) {
    // The old map goes at once, since it was made for another place of the rabbit or the hole. The
    // new one waits behind this flag for RestartMap, which clears it. Without a wanted map there
    // is nothing to mark, because turning the overlay on starts one anyway.
    mapStale_ = true;
    MapJob->Cancel();
    MapProgress->hide();
    map_.reset();
    View->ClearMap();
  }
  Rebuild(false);
}

// Each way through time ends here: the timer, the actions, the timeline and the step box. The step
// is clamped to the chase, then the scene, the chart, the two controls, the label, the readout and
// the outcome are brought to it together. In a chase whose last step is 0, the outcome shows at
// once.
void TLabWindow::ShowStep(int64_t step) {
  step = std::clamp<int64_t>(step, 0, record_->LastStep());
  if (step == step_) return;
  step_ = step;
  View->SetScene(record_->SceneAt(step));
  Chart->SetStep(step);
  if (Timeline->value() != step) {
    // The timeline's valueChanged leads back to this method. The signal is blocked, so that a step
    // that came from the timer or the box is not sent round again.
    const QSignalBlocker quiet(Timeline);
    Timeline->setValue(int(step));
  }
  {
    const QSignalBlocker quiet(StepBox);
    // The range goes before the value. Left for later, a longer chase's step would be clamped to
    // the range of the chase before it: with an old end of 50, step 70 would appear as 50.
    StepBox->setRange(0, int(record_->LastStep()));
    StepBox->setValue(int(step));
  }
  StepLabel->SetText(QStringLiteral("%1/%2").arg(step).arg(record_->LastStep()));
  ShowReadout();
  // The outcome is told as the chase comes to it, however it comes there: played, stepped,
  // jumped or scrubbed to.
  if (step == record_->LastStep()) {
    OutcomeNote->Raise(OutcomeOf(*record_));
  } else {
    OutcomeNote->hide();
  }
}

// Finds the position of the current pace in the table. A pace that is not in it gives the index
// one past the last entry, which the slider clamps to its right end. The signal is blocked so that
// showing a pace does not set it, and choices_ keeps its own value.
void TLabWindow::ShowPace() {
  const int index =
      int(std::find(std::begin(kPaces), std::end(kPaces), choices_.PaceMs) - std::begin(kPaces));
  const QSignalBlocker quiet(PaceSlider);
  PaceSlider->setValue(index);
  PaceSlider->setToolTip(tr("%1 ms a step").arg(choices_.PaceMs));
}

void TLabWindow::ShowReadout() {
  QStringList lines = record_->ReadoutAt(step_);
  // The map's line appears when there is a finished map and an overlay that uses it. MapFinished
  // calls this method again, so the line comes in without waiting for the next step.
  if (map_ && MapWanted()) {
    if (map_->OutOfMemory) {
      lines << tr("Map: not enough memory to make it");
    } else {
      lines << tr("Map: %1 of %2 starts end differently in the continuous chase")
                   .arg(map_->Map.DifferingCells)
                   .arg(qlonglong(map_->Map.Cells.size()));
    }
  }
  // The same lines go out twice: in one run with dots between them for the bar, and one under the
  // other for the tooltip.
  Readout->SetText(lines.join(QStringLiteral(" \u00b7 ")));
  Readout->setToolTip(lines.join(QLatin1Char('\n')));
}

// Starts or stops the timer and keeps the action's mark, text and icon in step with it. Stopping a
// chase that is already still does no harm, so callers do not ask first.
void TLabWindow::SetPlaying(bool playing) {
  // Play at the end starts over from step 0. Without this the first tick would find the last step
  // already shown and stop again at once.
  if (playing && step_ >= record_->LastStep()) ShowStep(0);
  if (playing) {
    timer_.start();
  } else {
    timer_.stop();
  }
  PlayAction->setChecked(playing);
  PlayAction->setText(playing ? tr("&Pause") : tr("&Play"));
  PlayAction->setIcon(
      style()->standardIcon(playing ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
  // Pieces can be moved only while the chase stands still, as moving one records a new chase.
  // Rebuild calls this method before the first record exists, hence the test of record_.
  View->SetPiecesMovable(!playing && record_ && record_->PiecesMovable());
}

void TLabWindow::Tick() {
  // For a tick that finds the end already shown, as after a jump along the timeline during play.
  if (step_ >= record_->LastStep()) {
    SetPlaying(false);
    return;
  }
  ShowStep(step_ + 1);
  // Stops together with the last step and not one tick after it. With a last step of 5, the tick
  // at step 4 shows 5 and pauses, and the pieces can be moved right away.
  if (step_ >= record_->LastStep()) SetPlaying(false);
}

void TLabWindow::OverlaysToggled() {
  const bool mapWas = MapWanted();
  // The initialiser goes by position: its order has to match the overlays' fields. All five
  // actions are read whichever one was toggled, so a half-finished change of several actions must
  // not reach this method.
  choices_.Overlays = {CurveAction->isChecked(), RegionAction->isChecked(), MapAction->isChecked(),
                       DifferingAction->isChecked(), ApolloniusAction->isChecked()};
  View->SetOverlays(choices_.Overlays);
  // A map is started when it is newly wanted, or when there is neither a map nor a job making one.
  // With the outcome map on and finished, turning on the disagreeing cells uses the same map. One
  // that ran out of memory counts as present, so toggling another overlay does not try it again.
  if (MapWanted() && (!mapWas || (!map_ && !MapJob->Running()))) RestartMap();
  if (!MapWanted()) {
    MapJob->Cancel();
    MapProgress->hide();
  }
  Save();
}

// Both the outcome map and the disagreeing cells are drawn from the one map, so either asks for
// it. A record without a lab chase has none, whatever the check marks say.
bool TLabWindow::MapWanted() const {
  return (choices_.Overlays.Map || choices_.Overlays.Differing) && record_ &&
         record_->LabChase() != nullptr;
}

void TLabWindow::RestartMap() {
  mapStale_ = false;
  // The view gets the overlays here as well as in OverlaysToggled. ApplyChoices sets the actions
  // with their signals blocked, so for an opened set-up this call is what brings its overlays to
  // the view.
  View->SetOverlays(choices_.Overlays);
  map_.reset();
  View->ClearMap();
  if (!MapWanted()) {
    MapJob->Cancel();
    MapProgress->hide();
    return;
  }
  auto result = std::make_shared<TMapRecord>();
  // The window and the job share this record. The job writes it on its own thread while the window
  // just holds it in computing_; MapFinished moves it to map_, and from then on the window reads
  // it.
  computing_ = result;
  // The job works on a copy, since the user can go on editing choices_ while it runs. The function
  // in services_ is copied into it for the same reason: the job then needs nothing of the window.
  const TChoices choices = choices_;
  MapProgress->setValue(0);
  MapProgress->show();
  MapJob->Start(
      [result, choices, make = services_.MakeMap](
          const std::atomic<bool>* cancel, const std::function<void(int64_t, int64_t)>& progress) {
        // A map, or its picture, that the memory left cannot hold is said in the readout; an
        // exception let out of the job's thread would end the program.
        try {
          *result = make(choices, progress, cancel);
        } catch (const std::bad_alloc&) {
          *result = {};
          result->OutOfMemory = true;
        }
      });
}

void TLabWindow::MapFinished(uint64_t generation) {
  // A result announced for an earlier start belongs to choices that have since changed. Taking it
  // would show a map that does not fit the chase.
  if (generation != MapJob->Generation()) return;
  map_ = computing_;
  computing_.reset();
  MapProgress->setValue(100);
  MapProgress->hide();
  // A map that ran out of memory has no picture to show. It is still kept in map_, where
  // ShowReadout finds the mark and says so.
  if (map_ && !map_->OutOfMemory) View->SetMap(map_->Layer);
  ShowReadout();
}

void TLabWindow::Save() {
  SaveChoices(settings_, choices_);
}

// Takes over a whole set of choices, as from an opened set-up: choices_ first, then the actions,
// the panel and the timer from it, and at last Rebuild. The playing stops before any of them
// changes.
void TLabWindow::ApplyChoices(const TChoices& choices) {
  SetPlaying(false);
  choices_ = choices;
  for (QAction* a : {CurveAction, RegionAction, MapAction, DifferingAction}) {
    // Unblocked, the first mark that changed would run OverlaysToggled, which reads all five
    // actions back into choices_. The four not yet set would then overwrite the overlays just
    // taken over.
    const QSignalBlocker quiet(a);
    a->setChecked(a == CurveAction    ? choices_.Overlays.Curve
                  : a == RegionAction ? choices_.Overlays.Region
                  : a == MapAction    ? choices_.Overlays.Map
                                      : choices_.Overlays.Differing);
  }
  {
    const QSignalBlocker quiet(ApolloniusAction);
    ApolloniusAction->setChecked(choices_.Overlays.Apollonius);
  }
  for (QAction* a : ScenarioActions->actions()) {
    a->setChecked(a->data().toString() == Text(lab::ScenarioName(choices_.Scenario)));
  }
  Panel->Show(choices_);
  timer_.setInterval(choices_.PaceMs);
  Rebuild();
}

// Reads and checks the file completely before it touches the chase. ApplyChoices runs after the
// last refusal, so a failed opening leaves choices_, the record and the recent list as they were.
bool TLabWindow::OpenSetup(const QString& file) {
  const auto refuse = [this, &file](const QString& why) {
    services_.ShowError(this, tr("Cannot open the set-up"),
                        tr("%1 was not opened:\n%2\nThe chase shown is unchanged.")
                            .arg(QDir::toNativeSeparators(file), why));
    return false;
  };
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return refuse(in.errorString());
  // One byte past the most a set-up holds is enough to refuse a larger file.
  const QByteArray text = in.read(lab::kMostSetupBytes + 1);
  // A read can fail part of the way and still return some bytes. Without this test the shortened
  // text would be refused for a wrong reason, or taken for a whole set-up.
  if (in.error() != QFileDevice::NoError) return refuse(in.errorString());
  // A lesson's game file, given on the command line, dropped or opened, opens the games window.
  if (IsGameSetupText(QString::fromUtf8(text.left(64)))) return OpenGameSetup(file);
  const lab::TSetupRead read =
      lab::ReadSetup(std::string_view(text.constData(), size_t(text.size())));
  if (!read.Setup) return refuse(QString::fromStdString(read.Error.Message()));
  ApplyChoices(ChoicesOf(*read.Setup));
  // A lesson's set-up lives in the program's resources (":/..."), where no file dialog can go.
  if (!file.startsWith(QLatin1Char(':'))) RememberSetup(file);
  return true;
}

bool TLabWindow::SaveSetup(const QString& file) {
  QString why;
  // The choices go through SetupOf and WriteSetup, the way back from ReadSetup and ChoicesOf in
  // OpenSetup. The file is remembered after it has been written, so a failed save does not enter
  // the recent list.
  if (!WriteText(file, QByteArray::fromStdString(lab::WriteSetup(SetupOf(choices_))), &why)) {
    services_.ShowError(this, tr("Save failed"),
                        tr("Could not write %1:\n%2").arg(QDir::toNativeSeparators(file), why));
    return false;
  }
  RememberSetup(file);
  return true;
}

QStringList TLabWindow::RecentSetups() const {
  return settings_.value(QStringLiteral("Setups/recent")).toStringList();
}

void TLabWindow::RememberSetup(const QString& file) {
  QStringList recent = RecentSetups();
  // Made absolute, so that one file named in two ways takes one entry, and the entry still works
  // when the program is started from another folder.
  const QString path = QFileInfo(file).absoluteFilePath();
  // Removed and put in front, a file used again moves to the top and does not appear twice. A
  // ninth file pushes out the one used longest ago.
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > kRecentSetups) recent.removeLast();
  settings_.setValue(QStringLiteral("Setups/recent"), recent);
  settings_.setValue(QStringLiteral("Setups/folder"), QFileInfo(path).absolutePath());
  ShowRecentSetups();
}

void TLabWindow::ShowRecentSetups() {
  // The menu is built afresh from the settings each time, with the latest file as number 1.
  // RememberSetup keeps the list to eight, so each number is a single key.
  RecentMenu->clear();
  const QStringList recent = RecentSetups();
  int n = 0;
  for (const QString& file : recent) {
    // "&1 lesson.corvane": the number is the item's Alt+letter in the menu.
    QAction* a = RecentMenu->addAction(tr("&%1 %2").arg(++n).arg(
        QFileInfo(file).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
    a->setToolTip(QDir::toNativeSeparators(file));
    connect(a, &QAction::triggered, this, [this, file] { OpenSetup(file); });
  }
  // An empty list greys the menu, which would otherwise open with nothing in it.
  RecentMenu->setEnabled(!recent.isEmpty());
}

QString TLabWindow::SetupFolder() const {
  const QString dir = settings_.value(QStringLiteral("Setups/folder")).toString();
  // The remembered folder may have been deleted, or be on a drive that is not there now. The home
  // folder then takes its place.
  return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : QDir::homePath();
}

void TLabWindow::dragEnterEvent(QDragEnterEvent* event) {
  // A drag that is not accepted here gets no drop event, and the pointer shows that it cannot be
  // dropped.
  if (!DroppedFile(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TLabWindow::dropEvent(QDropEvent* event) {
  const QString file = DroppedFile(event->mimeData());
  if (file.isEmpty()) return;
  // Accepted before the file is read, so a file that OpenSetup then refuses still counts as a
  // finished drop. The refusal is told by its own message.
  event->acceptProposedAction();
  OpenSetup(file);
}

void TLabWindow::closeEvent(QCloseEvent* event) {
  // The timer and the map stop first, as a closed window is hidden and not necessarily destroyed.
  // After that the choices are saved, and sync writes them out now and does not wait for the
  // settings' own time.
  timer_.stop();
  MapJob->Cancel();
  Save();
  settings_.sync();
  QMainWindow::closeEvent(event);
}

// Gathers what the view has at this moment into one value. The exporters draw from it, and
// ExportMapPng can change its copy without changing the field on the screen.
TFieldPicture TLabWindow::Picture() const {
  return {View->Scene(), View->Map(), View->Overlays(), View->TrailColour()};
}

QString TLabWindow::SuggestedPath(const QString& name) const {
  QString dir = settings_.value(QStringLiteral("Export/folder")).toString();
  // Tried in turn: the folder of the last export, the user's pictures folder, the home folder. One
  // that is empty or no longer exists is passed over.
  if (dir.isEmpty() || !QFileInfo(dir).isDir()) {
    dir = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QDir::homePath();
  }
  return QDir(dir).filePath(name);
}

// The common way of the exports: pause, ask for a name, remember its folder, write. Pausing comes
// first because the dialog runs the event loop. The timer would otherwise go on, and the file
// would show a later step than the one the user chose to save.
bool TLabWindow::Export(const QString& title, const QString& name, const QString& filter,
                        const std::function<bool(const QString&)>& write) {
  SetPlaying(false);
  const QString file = services_.AskSaveFile(this, title, SuggestedPath(name), filter);
  if (file.isEmpty()) return false;
  // The folder is kept before the writing, so after a failed attempt the next dialog still opens
  // where the user had gone.
  settings_.setValue(QStringLiteral("Export/folder"), QFileInfo(file).absolutePath());
  return write(file);
}

// Returns false so that the exporters can write "the write, or Failed" in one expression. The left
// side runs first and fills in the reason, and this is called when it gives false.
bool TLabWindow::Failed(const QString& file, const QString& why) {
  services_.ShowError(this, tr("Export failed"),
                      tr("Could not write %1:\n%2").arg(QDir::toNativeSeparators(file), why));
  return false;
}

bool TLabWindow::ExportViewPng(const QString& file) {
  QString why;
  return WritePng(file, RenderCaptioned(Picture(), PictureCaption()), &why) || Failed(file, why);
}

bool TLabWindow::ExportViewSvg(const QString& file) {
  QString why;
  return WriteFieldSvg(file, Picture(), windowTitle(), PictureCaption(), &why) || Failed(file, why);
}

bool TLabWindow::ExportChaseCsv(const QString& file) {
  QString why;
  return WriteText(file, record_->Csv(), &why) || Failed(file, why);
}

// A running job is asked about first: the overlay is then on already, and advice to turn it on
// would mislead. A scenario without a map comes next, since there the overlay would not help.
QString TLabWindow::NoMapReason() const {
  if (MapJob->Running()) return tr("The map is still being computed.");
  if (record_ && !record_->LabChase()) return tr("This scenario has no outcome map.");
  return tr("There is no map: turn on the outcome map in the View menu.");
}

// Says under an exported picture what was chased and how, so that the picture can be understood
// without the program. Each part is added when it applies, and the parts are joined with dots.
QString TLabWindow::PictureCaption() const {
  const lab::TLabSettings& s = choices_.Settings;
  QStringList parts;
  parts << tr("Corvane Lab: %1").arg(ScenarioTitle(choices_.Scenario));
  if (record_ && record_->LabChase()) {
    parts << tr("law %1, path %2, rounding %3")
                 .arg(LawTitle(s.Law), PathTitle(s.Path), RoundingTitle(s.Rounding));
    QString speeds = tr("rabbit %1, dog %2 px a step").arg(s.RabbitSpeed).arg(s.DogSpeed);
    if (s.Hungry) {
      // A hungry dog's catching distance is optional. With a distance of 12 the text ends in
      // "hungry, catching within 12 px", and without one it stops at "hungry".
      speeds += s.CaptureDistance ? tr(", hungry, catching within %1 px").arg(*s.CaptureDistance)
                                  : tr(", hungry");
    }
    parts << speeds;
  }
  // The scenario is a lab chase by its kind, but the rabbit's other strategy means that the record
  // holds none, so the part above was left out. This one names the strategy in place of the path.
  // Lists of animals are left to the count below.
  if (choices_.Strategy != lab::TRabbitStrategy::Path && record_ && !record_->LabChase() &&
      lab::EntryOf(choices_.Scenario).LabChase && choices_.Dogs.empty() &&
      choices_.Rabbits.empty()) {
    parts << tr("law %1, rabbit strategy %2, rounding %3")
                 .arg(Text(lab::LawName(s.Law)), Text(lab::StrategyName(choices_.Strategy)),
                      Text(lab::RoundingName(s.Rounding)));
    parts << tr("rabbit %1, dog %2 px a step").arg(s.RabbitSpeed).arg(s.DogSpeed);
  }
  if (!choices_.Dogs.empty() || !choices_.Rabbits.empty()) {
    // Counted from the pack made of the set-up and not from the two lists, as one of them can be
    // empty when the other is not.
    const lab::TPackSettings pack = lab::SetupPack(SetupOf(choices_));
    parts << tr("%1 dog(s), %2 rabbit(s)").arg(pack.Dogs.size()).arg(pack.Rabbits.size());
  }
  if (record_) {
    parts << tr("step %1 of %2").arg(step_).arg(record_->LastStep());
    // The outcome belongs to the last step. At step 10 of 40 the caption gives just the step, as
    // the picture does not show the end yet.
    if (step_ == record_->LastStep()) parts << OutcomeOf(*record_);
  }
  return parts.join(QStringLiteral(" \u00b7 "));
}

bool TLabWindow::ExportMapPng(const QString& file) {
  if (!map_) return Failed(file, NoMapReason());
  TFieldPicture picture = Picture();
  // The map is turned on and the curve off in this copy alone. The file shows the map even when
  // the view shows just the disagreeing cells, and the user's overlays stay as chosen.
  picture.Overlays.Map = true;
  picture.Overlays.Curve = false;
  picture.Map = map_->Layer;
  QString why;
  const QString caption =
      PictureCaption() + tr(" \u00b7 the outcome map of dog starts %1 px apart").arg(kMapStep);
  return WritePng(file, RenderCaptioned(picture, caption), &why) || Failed(file, why);
}

bool TLabWindow::ExportChartPng(const QString& file) {
  QString why;
  const QSize size = Chart->chart()->geometry().size().toSize();
  // A chart that has not been laid out yet has an empty size, from which no picture can be made;
  // its size hint is used then.
  return WritePng(file, Chart->Picture(size.isEmpty() ? Chart->sizeHint() : size), &why) ||
         Failed(file, why);
}

bool TLabWindow::ExportChartSvg(const QString& file) {
  QString why;
  return Chart->WriteSvg(file, windowTitle(), &why) || Failed(file, why);
}

bool TLabWindow::ExportChartCsv(const QString& file) {
  QString why;
  // The figures come from the data the chart holds, which Rebuild set from the current record, so
  // the table and the drawn chart agree.
  return WriteText(file, ChartCsv(Chart->Data()), &why) || Failed(file, why);
}

void TLabWindow::ShowHelp() {
  // The handbook is made on the first request and used again afterwards, so a later call brings
  // the same window back.
  if (handbook_.isNull()) {
    // A try-it link opens its set-up as File > Open does; the Lab comes to the front with it.
    handbook_ = new THandbook(
        [this](const QString& setup) {
          // A link to a game goes to the games window, which comes to the front by itself. For a
          // set-up the Lab is raised only if the opening succeeded; after a refusal the handbook
          // keeps its place.
          if (IsGameTryIt(setup)) {
            OpenGameSetup(setup);
          } else if (OpenSetup(setup)) {
            raise();
            activateWindow();
          }
        },
        QLocale(), this);
  }
  handbook_->show();
  handbook_->raise();
  handbook_->activateWindow();
}

void TLabWindow::ShowGames(TBoardGameKind kind) {
  // A window of its own, made on first use; a child of this one, so closed and freed with it.
  if (games_.isNull()) games_ = new TGamesWindow(this);
  // The kind is picked before the window is shown, so a window already open on the other game
  // changes over and does not show the old one first.
  games_->Pick(kind);
  games_->show();
  games_->raise();
  games_->activateWindow();
}

bool TLabWindow::OpenGameSetup(const QString& file) {
  QFile in(file);
  // The reason given if the file does not open at all. When it does open, ReadGameSetup gets the
  // same string to put its own reason in.
  QString why = tr("The file cannot be read.");
  std::optional<TGameSetup> setup;
  if (in.open(QIODevice::ReadOnly)) setup = ReadGameSetup(QString::fromUtf8(in.readAll()), &why);
  if (!setup) {
    services_.ShowError(this, tr("Cannot open the game"), QStringLiteral("%1: %2").arg(file, why));
    return false;
  }
  // ShowGames comes first because it makes the games window if there is none; games_ cannot be
  // used before that. It also picks the set-up's game, and Open then puts the set-up into it.
  ShowGames(setup->Kind);
  games_->Open(*setup);
  return true;
}

void TLabWindow::ShowAbout() {
  // The text begins with a tag, so the message box takes it for rich text and sets the heading and
  // the paragraphs. The version and the licence are filled in from the program's own constants.
  QMessageBox::about(this, tr("About Corvane Lab"),
                     tr("<h3>Corvane Lab %1</h3><p>Every chase the lab knows, step by step beside "
                        "its continuous answer.</p><p>Copyright \u00a9 2026 The Corvane "
                        "developers</p><p>Licence: %2</p>")
                         .arg(Text(kVersion), Text(kLicense)));
}

}  // namespace corvane::labwindow
