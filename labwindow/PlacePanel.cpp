// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlacePanel.h"

#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>
#include <vector>

#include "ChaseRecord.h"
#include "RabbitPath.h"
#include "SetupFile.h"

namespace corvane::labwindow {
namespace {

// How far off the field a circle's centre may be typed, in field pixels.
constexpr double kCentreReach = 100000;

// The name serves both as the tooltip and for screen readers, since the two boxes of a row share
// one visible label.
QSpinBox* CornerBox(QWidget* parent, int lo, int hi, const QString& name) {
  auto* box = new QSpinBox(parent);
  box->setRange(lo, hi);
  box->setSuffix(QObject::tr(" px"));
  box->setAccessibleName(name);
  box->setToolTip(name);
  return box;
}

void Describe(QWidget* w, const QString& name, const QString& description) {
  w->setAccessibleName(name);
  w->setAccessibleDescription(description);
  w->setToolTip(description);
}

}  // namespace

// Builds the controls, lays them out, sets their tab order and connects them last, so that setting
// a range or a text here runs none of the handlers. Edits then leave by three signals: a piece's
// corner with its new position, the circle's centre and the scenario options without values, which
// ReadInto fetches.
TPlacePanel::TPlacePanel(QWidget* parent) : QGroupBox(tr("Exact set-up"), parent) {
  DogLeft = CornerBox(this, lab::kReachLeft, lab::kReachRight, tr("Dog left"));
  DogTop = CornerBox(this, lab::kReachTop, lab::kReachBottom, tr("Dog top"));
  RabbitLeft = CornerBox(this, lab::kReachLeft, lab::kReachRight, tr("Rabbit left"));
  RabbitTop = CornerBox(this, lab::kReachTop, lab::kReachBottom, tr("Rabbit top"));
  HoleLeft = CornerBox(this, lab::kReachLeft, lab::kReachRight, tr("Hole left"));
  HoleTop = CornerBox(this, lab::kReachTop, lab::kReachBottom, tr("Hole top"));
  OwnCentre = new QCheckBox(tr("Own cent&re:"), this);
  Describe(OwnCentre, tr("Own circle centre"),
           tr("Off: the circle's centre is its radius due west of the rabbit's start."));
  CentreX = new QDoubleSpinBox(this);
  CentreY = new QDoubleSpinBox(this);
  for (QDoubleSpinBox* box : {CentreX, CentreY}) {
    box->setRange(-kCentreReach, kCentreReach);
    box->setDecimals(1);
  }
  Describe(CentreX, tr("Circle centre x"), tr("The circle's centre, pixels from the left."));
  Describe(CentreY, tr("Circle centre y"), tr("The circle's centre, pixels from the top."));
  FogCourse = new QDoubleSpinBox(this);
  // A spin box shows its special text only at its minimum, so -1 is set aside for the seeded
  // course and 0 stays a course that can be typed.
  FogCourse->setRange(-1, 359.9);
  FogCourse->setDecimals(1);
  FogCourse->setSuffix(QStringLiteral("\u00b0"));
  FogCourse->setSpecialValueText(tr("seeded"));
  Describe(FogCourse, tr("Boat course"),
           tr("The fog boat's hidden compass course; at the bottom of the range, the course its "
              "seed draws."));
  // The result is dereferenced unchecked, so the lab must have a number called "side" for the Mice
  // scenario.
  MiceSide = new TNumberField(*lab::NumberOf(lab::TScenario::Mice, "side"), this);
  MiceSide->SetUnchosenText(tr("default"));
  MiceSide->setSingleStep(10);
  Describe(MiceSide, tr("Mice side"),
           tr("The side of the mice's polygon; at 0, the polygon on the default circle."));

  auto* grid = new QGridLayout(this);
  const auto row = [&](int r, const QString& label, QWidget* a, QWidget* b) {
    auto* l = new QLabel(label, this);
    // The buddy takes the focus when the label's shortcut is pressed, so the shortcut leads to the
    // row's first box.
    l->setBuddy(a);
    grid->addWidget(l, r, 0);
    grid->addWidget(a, r, 1);
    if (b) grid->addWidget(b, r, 2);
  };
  row(0, tr("Dog a&t:"), DogLeft, DogTop);
  row(1, tr("Rabbit at:"), RabbitLeft, RabbitTop);
  row(2, tr("Hole at:"), HoleLeft, HoleTop);
  grid->addWidget(OwnCentre, 0, 3);
  grid->addWidget(CentreX, 0, 4);
  grid->addWidget(CentreY, 0, 5);
  auto* course = new QLabel(tr("Boat course:"), this);
  course->setBuddy(FogCourse);
  grid->addWidget(course, 1, 3);
  grid->addWidget(FogCourse, 1, 4);
  auto* side = new QLabel(tr("Mice side:"), this);
  side->setBuddy(MiceSide);
  grid->addWidget(side, 2, 3);
  grid->addWidget(MiceSide, 2, 4);

  QWidget* previous = nullptr;
  // Each control is chained to the one before it, so the order of Controls is the order the Tab
  // key follows.
  for (QWidget* w : Controls()) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  }

  const auto corner = [this](TPiece piece, QSpinBox* left, QSpinBox* top) {
    // Either box reports the whole corner: typing 120 as the left while the top is 80 emits (120,
    // 80). The captures are copies because this lambda outlives the call that makes it.
    const auto edited = [this, piece, left, top] {
      emit PieceEdited(piece, QPoint(left->value(), top->value()));
    };
    connect(left, &QSpinBox::valueChanged, this, edited);
    connect(top, &QSpinBox::valueChanged, this, edited);
  };
  corner(TPiece::Dog, DogLeft, DogTop);
  corner(TPiece::Rabbit, RabbitLeft, RabbitTop);
  corner(TPiece::Hole, HoleLeft, HoleTop);
  connect(OwnCentre, &QCheckBox::toggled, this, [this] {
    // The centre's boxes are opened or closed first, so whoever hears Edited finds the panel
    // already in step.
    UpdateCentre();
    emit Edited();
  });
  connect(CentreX, &QDoubleSpinBox::valueChanged, this, &TPlacePanel::Edited);
  connect(CentreY, &QDoubleSpinBox::valueChanged, this, &TPlacePanel::Edited);
  connect(FogCourse, &QDoubleSpinBox::valueChanged, this, &TPlacePanel::ScenarioOptionEdited);
  connect(MiceSide, &QDoubleSpinBox::valueChanged, this, &TPlacePanel::ScenarioOptionEdited);
}

// Show also silences exactly these controls, so one left off the list would report the values it
// is shown as edits.
QList<QWidget*> TPlacePanel::Controls() const {
  return {DogLeft,   DogTop,  RabbitLeft, RabbitTop, HoleLeft, HoleTop,
          OwnCentre, CentreX, CentreY,    FogCourse, MiceSide};
}

void TPlacePanel::Show(const TChoices& c, bool piecesMovable) {
  // The blockers last until the function returns, covering every value set below, and then put
  // each control's signals back as they were.
  std::vector<std::unique_ptr<QSignalBlocker>> quiet;
  for (QWidget* w : Controls()) quiet.push_back(std::make_unique<QSignalBlocker>(w));
  // A piece a scenario or a file put beyond a drag's reach is shown where it is, never clamped.
  const auto show = [](QSpinBox* box, int lo, int hi, int v) {
    // The range must be widened before the value is set, or the box would clamp it: with a reach
    // of 0 to 600, a piece at 700 gets a range of 0 to 700. It is worked out from the lab's reach
    // each time, so the next piece within reach brings the usual range back.
    box->setRange(std::min(lo, v), std::max(hi, v));
    box->setValue(v);
  };
  show(DogLeft, lab::kReachLeft, lab::kReachRight, c.DogAt.x());
  show(DogTop, lab::kReachTop, lab::kReachBottom, c.DogAt.y());
  show(RabbitLeft, lab::kReachLeft, lab::kReachRight, c.RabbitAt.x());
  show(RabbitTop, lab::kReachTop, lab::kReachBottom, c.RabbitAt.y());
  show(HoleLeft, lab::kReachLeft, lab::kReachRight, c.HoleAt.x());
  show(HoleTop, lab::kReachTop, lab::kReachBottom, c.HoleAt.y());
  for (QWidget* w : {DogLeft, DogTop, RabbitLeft, RabbitTop, HoleLeft, HoleTop}) {
    w->setEnabled(piecesMovable);
  }
  // Without a centre of its own the boxes show the one the circle runs round, ready to edit.
  OwnCentre->setChecked(c.Settings.Centre.has_value());
  const TPlanePoint centre = lab::CircleCentre(c.Settings, lab::RabbitStart(FieldOf(c)));
  // The box rounds to its one decimal, so a centre at 12.34 is shown, and read back, as 12.3.
  CentreX->setValue(centre.X);
  CentreY->setValue(centre.Y);
  OwnCentre->setEnabled(piecesMovable && c.Settings.Path == lab::TRabbitPath::Circle);
  // Called by hand because the blocked check box sends no toggled signal, and only after its check
  // and its enabled state are set, since both are read.
  UpdateCentre();
  // No course of its own puts the box at its minimum, where it reads "seeded"; ReadInto turns that
  // back into no course.
  FogCourse->setValue(c.FogHeadingDeg ? *c.FogHeadingDeg : FogCourse->minimum());
  FogCourse->setEnabled(c.Scenario == lab::TScenario::Fog);
  MiceSide->ShowChosen(c.MiceSide);
  MiceSide->setEnabled(c.Scenario == lab::TScenario::Mice);
}

// The pieces' corners are not copied here: they leave the panel only through PieceEdited.
void TPlacePanel::ReadInto(TChoices& c) const {
  // Only the check counts, not whether the box is enabled, so a centre of its own is kept while
  // another path has the box greyed.
  if (OwnCentre->isChecked()) {
    c.Settings.Centre = TPlanePoint{CentreX->value(), CentreY->value()};
  } else {
    c.Settings.Centre.reset();
  }
  c.FogHeadingDeg =
      FogCourse->value() > FogCourse->minimum() ? std::optional(FogCourse->value()) : std::nullopt;
  c.MiceSide = MiceSide->Chosen();
}

void TPlacePanel::UpdateCentre() {
  // A checked but greyed box must not open the coordinates, as the chase shown does not run round
  // that centre.
  const bool own = OwnCentre->isEnabled() && OwnCentre->isChecked();
  CentreX->setEnabled(own);
  CentreY->setEnabled(own);
}

}  // namespace corvane::labwindow
