// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChoicePanel.h"

#include <QAbstractItemView>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace corvane::labwindow {
namespace {

using lab::TPursuitLaw;
using lab::TRabbitPath;
using lab::TScenario;
using lab::TStepRounding;

constexpr TScenario kScenarios[] = {TScenario::Designed, TScenario::Pond, TScenario::Fog,
                                    TScenario::Mice,     TScenario::Lake, TScenario::Lion};
constexpr TPursuitLaw kLaws[] = {TPursuitLaw::Pure, TPursuitLaw::Intercept, TPursuitLaw::ProNav,
                                 TPursuitLaw::Lead};
constexpr TRabbitPath kPaths[] = {TRabbitPath::North, TRabbitPath::Line, TRabbitPath::Circle};
constexpr TStepRounding kRoundings[] = {TStepRounding::Truncate, TStepRounding::Round,
                                        TStepRounding::Carry, TStepRounding::Exact};

QString LawTitle(TPursuitLaw law) {
  switch (law) {
    case TPursuitLaw::Pure:
      return QObject::tr("Pure: toward the rabbit");
    case TPursuitLaw::Intercept:
      return QObject::tr("Intercept: toward the meeting point");
    case TPursuitLaw::ProNav:
      return QObject::tr("Proportional navigation");
    case TPursuitLaw::Lead:
      return QObject::tr("Lead: a fixed angle ahead");
  }
  return {};
}

QString PathTitle(TRabbitPath path) {
  switch (path) {
    case TRabbitPath::North:
      return QObject::tr("North to the hole");
    case TRabbitPath::Line:
      return QObject::tr("Straight line");
    case TRabbitPath::Circle:
      return QObject::tr("Circle");
  }
  return {};
}

QString RoundingTitle(TStepRounding rounding) {
  switch (rounding) {
    case TStepRounding::Truncate:
      return QObject::tr("Truncate (whole pixels, cut)");
    case TStepRounding::Round:
      return QObject::tr("Round to nearest pixel");
    case TStepRounding::Carry:
      return QObject::tr("Carry the remainder");
    case TStepRounding::Exact:
      return QObject::tr("Exact (floating point)");
  }
  return {};
}

template <typename E, std::size_t N, typename Title, typename Name>
QComboBox* EnumBox(QWidget* parent, const E (&values)[N], Title title, Name name) {
  auto* box = new QComboBox(parent);
  for (E v : values) {
    const std::string_view n = name(v);
    box->addItem(title(v), QString::fromLatin1(n.data(), qsizetype(n.size())));
  }
  return box;
}

template <typename E, std::size_t N>
void SelectIn(QComboBox* box, const E (&values)[N], E value) {
  for (std::size_t i = 0; i < N; ++i) {
    if (values[i] == value) box->setCurrentIndex(int(i));
  }
}

void Name(QWidget* w, const QString& name, const QString& description) {
  w->setAccessibleName(name);
  w->setAccessibleDescription(description);
  w->setToolTip(description);
  // A list's popup is a node of its own to a screen reader: named as the list is.
  if (auto* box = qobject_cast<QComboBox*>(w)) box->view()->setAccessibleName(name);
}

}  // namespace

QString ScenarioTitle(TScenario scenario) {
  switch (scenario) {
    case TScenario::Designed:
      return QObject::tr("The designed chase");
    case TScenario::Pond:
      return QObject::tr("Duck in the pond");
    case TScenario::Fog:
      return QObject::tr("Boat in fog");
    case TScenario::Mice:
      return QObject::tr("Mice in a ring");
    case TScenario::Lake:
      return QObject::tr("Lady in the lake");
    case TScenario::Lion:
      return QObject::tr("Lion and man");
  }
  return {};
}

TChoicePanel::TChoicePanel(QWidget* parent) : QWidget(parent) {
  ScenarioBox = EnumBox(this, kScenarios, ScenarioTitle, lab::ScenarioName);
  MiceBox = new QSpinBox(this);
  MiceBox->setRange(lab::kMinMice, lab::kMaxMice);
  RatioBox = new QDoubleSpinBox(this);
  RatioBox->setRange(0.05, 10);
  RatioBox->setSingleStep(0.05);
  RatioBox->setDecimals(2);
  LawBox = EnumBox(this, kLaws, LawTitle, lab::LawName);
  NavBox = new QDoubleSpinBox(this);
  NavBox->setRange(lab::kMinNavConstant, lab::kMaxNavConstant);
  NavBox->setSingleStep(0.5);
  LeadBox = new QDoubleSpinBox(this);
  LeadBox->setRange(lab::kMinLeadAngleDeg, lab::kMaxLeadAngleDeg);
  LeadBox->setSuffix(QStringLiteral("\u00b0"));
  PathBox = EnumBox(this, kPaths, PathTitle, lab::PathName);
  HeadingBox = new QDoubleSpinBox(this);
  HeadingBox->setRange(-360, 360);
  HeadingBox->setWrapping(true);
  HeadingBox->setSingleStep(5);
  HeadingBox->setSuffix(QStringLiteral("\u00b0"));
  RadiusBox = new QDoubleSpinBox(this);
  RadiusBox->setRange(1, 10000);
  RadiusBox->setSingleStep(10);
  RadiusBox->setSuffix(tr(" px"));
  RoundingBox = EnumBox(this, kRoundings, RoundingTitle, lab::RoundingName);
  RabbitSpeedBox = new TSpeedBox(this);
  DogSpeedBox = new TSpeedBox(this);
  HungryBox = new QCheckBox(tr("H&ungry dog"), this);
  CaptureBox = new QDoubleSpinBox(this);
  CaptureBox->setRange(0, lab::kMaxCaptureDistance);
  CaptureBox->setSingleStep(0.5);
  CaptureBox->setDecimals(2);
  CaptureBox->setSuffix(tr(" px"));
  CaptureBox->setSpecialValueText(tr("designed rule"));
  PaceBox = new QComboBox(this);
  for (int ms : kPaces) {
    const QString text = ms == kDesignedPaceMs       ? tr("%1 ms a step (designed)")
                         : ms == 2 * kDesignedPaceMs ? tr("%1 ms a step (half pace)")
                         : ms == 4 * kDesignedPaceMs ? tr("%1 ms a step (quarter pace)")
                                                     : tr("%1 ms a step");
    PaceBox->addItem(text.arg(ms), ms);
  }

  Name(ScenarioBox, tr("Scenario"),
       tr("A classic chase problem; picking one sets every other choice."));
  Name(MiceBox, tr("Mice"), tr("How many animals chase each other round the ring, 3 to 12."));
  Name(RatioBox, tr("Speed ratio"), tr("The chaser's speed over the chased one's, k."));
  Name(LawBox, tr("Pursuit law"), tr("How the dog chooses its heading at every step."));
  Name(NavBox, tr("Navigation constant"),
       tr("How many times as far the dog turns as the line of sight turned, N."));
  Name(LeadBox, tr("Lead angle"),
       tr("How far ahead of the line of sight the dog heads, in degrees."));
  Name(PathBox, tr("Rabbit path"), tr("Where the rabbit runs."));
  Name(HeadingBox, tr("Rabbit heading"), tr("The rabbit's compass heading: 0 is north, 90 east."));
  Name(RadiusBox, tr("Circle radius"), tr("The radius of the rabbit's circle, in pixels."));
  Name(RoundingBox, tr("Step rounding"), tr("How each step is brought to whole pixels."));
  Name(RabbitSpeedBox, tr("Rabbit speed"),
       tr("Pixels a step: the arrows go from 0 to 10, any whole number may be typed."));
  Name(DogSpeedBox, tr("Dog speed"),
       tr("Pixels a step: the arrows go from 0 to 10, any whole number may be typed."));
  Name(HungryBox, tr("Hungry dog"), tr("A hungry dog must come closer to catch the rabbit."));
  Name(CaptureBox, tr("Capture distance"),
       tr("How near the hungry dog must come to catch the rabbit, in pixels; the designed "
          "rule is half the dog's speed less the rabbit's, in whole pixels."));
  Name(PaceBox, tr("Pace"), tr("How long each step shows while the chase plays."));

  auto* layout = new QVBoxLayout(this);
  const auto group = [&](const QString& title) {
    auto* box = new QGroupBox(title, this);
    auto* form = new QFormLayout(box);
    layout->addWidget(box);
    return form;
  };
  QFormLayout* f = group(tr("Scenario"));
  f->addRow(tr("S&cenario:"), ScenarioBox);
  f->addRow(tr("&Mice:"), MiceBox);
  f->addRow(tr("Speed ratio &k:"), RatioBox);
  f = group(tr("Dog"));
  f->addRow(tr("Pursuit &law:"), LawBox);
  f->addRow(tr("&N:"), NavBox);
  f->addRow(tr("Lead &angle:"), LeadBox);
  f->addRow(tr("&Dog speed:"), DogSpeedBox);
  f->addRow(QString(), HungryBox);
  f->addRow(tr("Catch &within:"), CaptureBox);
  f = group(tr("Rabbit"));
  f->addRow(tr("&Path:"), PathBox);
  f->addRow(tr("Headin&g:"), HeadingBox);
  f->addRow(tr("Rad&ius:"), RadiusBox);
  f->addRow(tr("Ra&bbit speed:"), RabbitSpeedBox);
  f = group(tr("Steps"));
  f->addRow(tr("R&ounding:"), RoundingBox);
  f->addRow(tr("Pac&e:"), PaceBox);
  layout->addStretch(1);

  QWidget* previous = nullptr;
  for (QWidget* w : Controls()) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  }

  const auto edited = [this] {
    UpdateEnabled();
    emit Edited();
  };
  for (QComboBox* box : {LawBox, PathBox, RoundingBox}) {
    connect(box, &QComboBox::currentIndexChanged, this, edited);
  }
  for (QDoubleSpinBox* box : {NavBox, LeadBox, HeadingBox, RadiusBox, CaptureBox}) {
    connect(box, &QDoubleSpinBox::valueChanged, this, edited);
  }
  for (QSpinBox* box :
       {static_cast<QSpinBox*>(RabbitSpeedBox), static_cast<QSpinBox*>(DogSpeedBox)}) {
    connect(box, &QSpinBox::valueChanged, this, edited);
  }
  connect(RatioBox, &QDoubleSpinBox::valueChanged, this, &TChoicePanel::ScenarioOptionEdited);
  connect(MiceBox, &QSpinBox::valueChanged, this, &TChoicePanel::ScenarioOptionEdited);
  connect(HungryBox, &QCheckBox::toggled, this, edited);
  connect(ScenarioBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    UpdateEnabled();
    emit ScenarioPicked(kScenarios[index]);
  });
  connect(PaceBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { emit PaceEdited(PaceBox->itemData(index).toInt()); });
  UpdateEnabled();
}

QList<QWidget*> TChoicePanel::Controls() const {
  return {ScenarioBox, MiceBox,     RatioBox,       LawBox,      NavBox,
          LeadBox,     DogSpeedBox, HungryBox,      CaptureBox,  PathBox,
          HeadingBox,  RadiusBox,   RabbitSpeedBox, RoundingBox, PaceBox};
}

void TChoicePanel::Show(const TChoices& c) {
  std::vector<std::unique_ptr<QSignalBlocker>> quiet;
  for (QWidget* w : Controls()) quiet.push_back(std::make_unique<QSignalBlocker>(w));
  SelectIn(ScenarioBox, kScenarios, c.Scenario);
  MiceBox->setValue(c.Mice);
  RatioBox->setValue(c.Ratio);
  SelectIn(LawBox, kLaws, c.Settings.Law);
  NavBox->setValue(c.Settings.NavConstant);
  LeadBox->setValue(c.Settings.LeadAngleDeg);
  SelectIn(PathBox, kPaths, c.Settings.Path);
  HeadingBox->setValue(c.Settings.HeadingDeg);
  RadiusBox->setValue(c.Settings.Radius);
  SelectIn(RoundingBox, kRoundings, c.Settings.Rounding);
  RabbitSpeedBox->setValue(c.Settings.RabbitSpeed);
  DogSpeedBox->setValue(c.Settings.DogSpeed);
  HungryBox->setChecked(c.Settings.Hungry);
  CaptureBox->setValue(c.Settings.CaptureDistance.value_or(0));
  for (int i = 0; i < PaceBox->count(); ++i) {
    if (PaceBox->itemData(i).toInt() == c.PaceMs) PaceBox->setCurrentIndex(i);
  }
  UpdateEnabled();
}

void TChoicePanel::ReadInto(TChoices& c) const {
  c.Mice = MiceBox->value();
  c.Ratio = RatioBox->value();
  c.Settings.Law = kLaws[std::max(0, LawBox->currentIndex())];
  c.Settings.NavConstant = NavBox->value();
  c.Settings.LeadAngleDeg = LeadBox->value();
  c.Settings.Path = kPaths[std::max(0, PathBox->currentIndex())];
  c.Settings.HeadingDeg = HeadingBox->value();
  c.Settings.Radius = RadiusBox->value();
  c.Settings.Rounding = kRoundings[std::max(0, RoundingBox->currentIndex())];
  c.Settings.RabbitSpeed = RabbitSpeedBox->value();
  c.Settings.DogSpeed = DogSpeedBox->value();
  c.Settings.Hungry = HungryBox->isChecked();
  c.Settings.CaptureDistance.reset();
  if (CaptureBox->value() > 0) c.Settings.CaptureDistance = CaptureBox->value();
  c.PaceMs = PaceBox->currentData().toInt();
}

// A constant is open only where it means something.
void TChoicePanel::UpdateEnabled() {
  const int scenario = ScenarioBox->currentIndex();
  MiceBox->setEnabled(scenario >= 0 && kScenarios[scenario] == TScenario::Mice);
  RatioBox->setEnabled(scenario >= 0 && (kScenarios[scenario] == TScenario::Pond ||
                                         kScenarios[scenario] == TScenario::Fog));
  NavBox->setEnabled(LawBox->currentIndex() >= 0 &&
                     kLaws[LawBox->currentIndex()] == TPursuitLaw::ProNav);
  LeadBox->setEnabled(LawBox->currentIndex() >= 0 &&
                      kLaws[LawBox->currentIndex()] == TPursuitLaw::Lead);
  const int path = PathBox->currentIndex();
  HeadingBox->setEnabled(path >= 0 && kPaths[path] == TRabbitPath::Line);
  RadiusBox->setEnabled(path >= 0 && kPaths[path] == TRabbitPath::Circle);
  // The fog and the mice are chases of their own: only the rounding applies to them.
  const bool labChase = scenario < 0 || kScenarios[scenario] == TScenario::Designed ||
                        kScenarios[scenario] == TScenario::Pond;
  for (QWidget* w : {static_cast<QWidget*>(LawBox), static_cast<QWidget*>(PathBox),
                     static_cast<QWidget*>(RabbitSpeedBox), static_cast<QWidget*>(DogSpeedBox),
                     static_cast<QWidget*>(HungryBox)}) {
    w->setEnabled(labChase);
  }
  CaptureBox->setEnabled(labChase && HungryBox->isChecked());
  if (!labChase) {
    for (QWidget* w : {static_cast<QWidget*>(NavBox), static_cast<QWidget*>(LeadBox),
                       static_cast<QWidget*>(HeadingBox), static_cast<QWidget*>(RadiusBox)}) {
      w->setEnabled(false);
    }
  }
}

}  // namespace corvane::labwindow
