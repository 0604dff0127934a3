// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChoicePanel.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

namespace corvane::labwindow {
namespace {

using lab::TPursuitLaw;
using lab::TRabbitPath;
using lab::TScenario;

// A title of the lab's table in the window's language.
QString Title(std::string_view title) {
  // The title is a view, which need not end in a null, while translate() takes a C string, so it
  // is copied first. The context must be the one the lab's titles are translated under; a title
  // with no translation comes back as it is.
  return QCoreApplication::translate("corvane::lab::ChoiceTable", std::string(title).c_str());
}

// A list of one table's choices, titled from the table, each holding its name.
template <typename Entry>
QComboBox* EnumBox(QWidget* parent, std::span<const Entry> table) {
  // The box belongs to its Qt parent, so no caller deletes it. Items go in table order with
  // nothing before them, which makes a box index a table index: Picked() and IndexIn() both depend
  // on that.
  auto* box = new QComboBox(parent);
  for (const Entry& e : table) {
    box->addItem(Title(e.Title), QString::fromLatin1(e.Name.data(), qsizetype(e.Name.size())));
  }
  return box;
}

// The index of the entry keyed `value` in its table.
template <typename Entry, typename Key>
int IndexIn(std::span<const Entry> table, Key Entry::*field, Key value) {
  for (size_t i = 0; i < table.size(); ++i) {
    // The first entry with the key wins. A key the table lacks gives -1, which setCurrentIndex()
    // takes as no selection.
    if (table[i].*field == value) return int(i);
  }
  return -1;
}

// The entry the box stands on, read by position, so `table` must be the one the box was filled
// from and must not be empty. A box with no selection (index -1) counts as standing on entry 0;
// callers for whom that matters have to check for it first.
template <typename Entry>
const Entry& Picked(std::span<const Entry> table, const QComboBox* box) {
  return table[size_t(std::max(0, box->currentIndex()))];
}

// The number of that option an entry reads; every field's option is read by its entry.
const lab::TNumberChoice& NumberIn(std::span<const lab::TNumberChoice> numbers,
                                   std::string_view option) {
  for (const lab::TNumberChoice& c : numbers) {
    if (c.Option == option) return c;
  }
  // An option the entry lacks falls back to its first number, so the list must hold at least one.
  return numbers.front();
}

// Gives a control its name for screen readers and one text as both description and tooltip.
// UpdateEnabled() later swaps the tooltip for a reason and puts it back, so this has to run before
// it.
void Name(QWidget* w, const QString& name, const QString& description) {
  w->setAccessibleName(name);
  w->setAccessibleDescription(description);
  w->setToolTip(description);
  // A list's popup is a node of its own to a screen reader: named as the list is.
  if (auto* box = qobject_cast<QComboBox*>(w)) box->view()->setAccessibleName(name);
}

}  // namespace

QString ScenarioTitle(TScenario scenario) {
  return Title(lab::EntryOf(scenario).Title);
}

// Builds the controls, names them, lays them out and connects them, in that order. A combo box
// changes its index when its first item arrives, so connecting after the lists are filled keeps
// the construction from being announced as edits.
TChoicePanel::TChoicePanel(QWidget* parent) : QWidget(parent) {
  ScenarioBox = EnumBox(this, lab::ScenarioTable());
  MiceBox = new TNumberField(NumberIn(lab::EntryOf(TScenario::Mice).Numbers, "mice"), this);
  // The pond's ratio is just the starting choice: Show() gives the field the ratio of the scenario
  // it shows, where that scenario has one.
  RatioBox = new TNumberField(NumberIn(lab::EntryOf(TScenario::Pond).Numbers, "ratio"), this);
  RatioBox->setSingleStep(0.05);
  LionsBox = new TNumberField(NumberIn(lab::EntryOf(TScenario::Lion).Numbers, "lions"), this);
  ManRunBox = new QComboBox(this);
  // The order counts: Show() and ReadInto() treat index 1 as the run along the wall and do not
  // look at the item's data.
  ManRunBox->addItem(tr("on Besicovitch's path"), QStringLiteral("besicovitch"));
  ManRunBox->addItem(tr("along the wall"), QStringLiteral("wall"));
  LawBox = EnumBox(this, lab::LawTable());
  NavBox =
      new TNumberField(NumberIn(lab::EntryOf(TPursuitLaw::ProNav).Numbers, "nav-constant"), this);
  NavBox->setSingleStep(0.5);
  LeadBox = new TNumberField(NumberIn(lab::EntryOf(TPursuitLaw::Lead).Numbers, "lead-angle"), this);
  PathBox = EnumBox(this, lab::PathTable());
  HeadingBox = new TNumberField(NumberIn(lab::EntryOf(TRabbitPath::Line).Numbers, "heading"), this);
  HeadingBox->setSingleStep(5);
  RadiusBox = new TNumberField(NumberIn(lab::EntryOf(TRabbitPath::Circle).Numbers, "radius"), this);
  RadiusBox->setSingleStep(10);
  RoundingBox = EnumBox(this, lab::RoundingTable());
  RabbitSpeedBox = new TSpeedBox(lab::RabbitSpeedChoice(), this);
  DogSpeedBox = new TSpeedBox(lab::DogSpeedChoice(), this);
  HungryBox = new QCheckBox(tr("H&ungry dog"), this);
  CaptureBox = new TNumberField(lab::CaptureDistanceChoice(), this);
  // This field may hold no number at all: Chosen() is then empty and the designed rule applies,
  // which this text tells the user.
  CaptureBox->SetUnchosenText(tr("designed rule"));
  CaptureBox->setSingleStep(0.5);
  StrategyBox = EnumBox(this, lab::StrategyTable());
  SwerveBox = new TNumberField(lab::EntryOf(lab::TRabbitStrategy::Swerve).Numbers.front(), this);
  SwerveBox->setSingleStep(10);
  PaceBox = new QComboBox(this);
  for (int ms : kPaces) {
    // The whole phrase is chosen before the number is put in, so that each variant can be
    // translated as one sentence. The milliseconds are kept as the item's data, from which Show(),
    // ReadInto() and PaceEdited read the pace.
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
  Name(LionsBox, tr("Lions"), tr("How many lions chase the man, 1 or 2."));
  Name(ManRunBox, tr("Man's run"),
       tr("How the man runs: legs at right angles to the lion, or along the wall."));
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
  Name(StrategyBox, tr("Rabbit strategy"),
       tr("Along its path, or reacting to the dog: fleeing, the best straight escape, or a run "
          "for the hole that swerves."));
  Name(SwerveBox, tr("Swerve distance"),
       tr("How near the dog comes, in pixels, before the swerving rabbit turns aside."));
  Name(PaceBox, tr("Pace"), tr("How long each step shows while the chase plays."));

  auto* layout = new QVBoxLayout(this);
  // Adds a titled box at the bottom of the panel and returns its form for the rows that follow;
  // the layouts and boxes are owned through their Qt parents.
  const auto group = [&](const QString& title) {
    auto* box = new QGroupBox(title, this);
    auto* form = new QFormLayout(box);
    layout->addWidget(box);
    return form;
  };
  QFormLayout* f = group(tr("Scenario"));
  // The letter after each & is a keyboard shortcut to the row's control. They are distinct over
  // the whole panel, the hungry check box's own u included, so a new row needs a letter not yet
  // taken: Qt does not activate either of two controls that share one.
  f->addRow(tr("S&cenario:"), ScenarioBox);
  f->addRow(tr("&Mice:"), MiceBox);
  f->addRow(tr("Speed ratio &k:"), RatioBox);
  f->addRow(tr("How many lions:"), LionsBox);
  f->addRow(tr("Man runs:"), ManRunBox);
  f = group(tr("Dog"));
  f->addRow(tr("Pursuit &law:"), LawBox);
  f->addRow(tr("&N:"), NavBox);
  f->addRow(tr("Lead &angle:"), LeadBox);
  f->addRow(tr("&Dog speed:"), DogSpeedBox);
  f->addRow(QString(), HungryBox);
  f->addRow(tr("Catch &within:"), CaptureBox);
  f = group(tr("Rabbit"));
  f->addRow(tr("Strateg&y:"), StrategyBox);
  f->addRow(tr("Swerve &zone:"), SwerveBox);
  f->addRow(tr("&Path:"), PathBox);
  f->addRow(tr("Headin&g:"), HeadingBox);
  f->addRow(tr("Rad&ius:"), RadiusBox);
  f->addRow(tr("Ra&bbit speed:"), RabbitSpeedBox);
  f = group(tr("Steps"));
  f->addRow(tr("R&ounding:"), RoundingBox);
  f->addRow(tr("Pac&e:"), PaceBox);
  layout->addStretch(1);

  QWidget* previous = nullptr;
  // Tab would otherwise follow the order of construction, where the rabbit's speed comes before
  // the dog's. Controls() lists the controls as the form shows them, from top to bottom.
  for (QWidget* w : Controls()) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  }

  // The greying is brought up to date before the edit is announced, so that whoever handles
  // Edited() finds the panel already consistent.
  const auto edited = [this] {
    UpdateEnabled();
    emit Edited();
  };
  for (QComboBox* box : {LawBox, PathBox, RoundingBox, StrategyBox}) {
    connect(box, &QComboBox::currentIndexChanged, this, edited);
  }
  // The casts give the braced list one element type; a loop over mixed TNumberField and TSpeedBox
  // pointers would not compile.
  for (TNumberField* field :
       {NavBox, LeadBox, HeadingBox, RadiusBox, CaptureBox, SwerveBox,
        static_cast<TNumberField*>(RabbitSpeedBox), static_cast<TNumberField*>(DogSpeedBox)}) {
    connect(field, &QDoubleSpinBox::valueChanged, this, edited);
  }
  // The scenario's own numbers are announced by a separate signal, and without UpdateEnabled():
  // which controls are open depends on the scenario picked, not on the values of these fields.
  for (TNumberField* field : {RatioBox, MiceBox, LionsBox}) {
    connect(field, &QDoubleSpinBox::valueChanged, this, &TChoicePanel::ScenarioOptionEdited);
  }
  connect(ManRunBox, &QComboBox::currentIndexChanged, this, &TChoicePanel::ScenarioOptionEdited);
  for (TNumberField* field : NumberFields()) {
    // The field knows why it refused an entry but not which control it is to the user, so its
    // accessible name is put before the reason, as in "Mice: ...".
    connect(field, &TNumberField::Refused, this, [this, field](const QString& why) {
      emit Refused(tr("%1: %2").arg(field->accessibleName(), why));
    });
  }
  connect(HungryBox, &QCheckBox::toggled, this, edited);
  // Picking a scenario changes here only what is open. The other controls keep their values until
  // Show() is called with the new choices.
  connect(ScenarioBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (index < 0) return;
    UpdateEnabled();
    emit ScenarioPicked(lab::ScenarioTable()[size_t(index)].Scenario);
  });
  connect(PaceBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { emit PaceEdited(PaceBox->itemData(index).toInt()); });
  UpdateEnabled();
}

// Every control, in the order of the form. Besides the tab order, Show() uses this list to silence
// the controls it fills: one left out would announce its change as if the user had made it.
QList<QWidget*> TChoicePanel::Controls() const {
  return {ScenarioBox, MiceBox,     RatioBox,       LionsBox,    ManRunBox,   LawBox,    NavBox,
          LeadBox,     DogSpeedBox, HungryBox,      CaptureBox,  StrategyBox, SwerveBox, PathBox,
          HeadingBox,  RadiusBox,   RabbitSpeedBox, RoundingBox, PaceBox};
}

// The controls that can refuse an entry or show a dash. A new number field belongs both here and
// in Controls(), or its refusals go unreported and Show() leaves its old dash standing.
QList<TNumberField*> TChoicePanel::NumberFields() const {
  return {MiceBox,    RatioBox,  LionsBox,   NavBox,    LeadBox,       DogSpeedBox,
          CaptureBox, SwerveBox, HeadingBox, RadiusBox, RabbitSpeedBox};
}

// Fills the panel from the choices without emitting any edit, then lets UpdateEnabled() settle
// what is open.
void TChoicePanel::Show(const TChoices& c) {
  // The blockers live until the function returns, so they also cover the UpdateEnabled() call at
  // its end. Without them, the first control filled would announce a panel half old and half new.
  std::vector<std::unique_ptr<QSignalBlocker>> quiet;
  for (QWidget* w : Controls()) quiet.push_back(std::make_unique<QSignalBlocker>(w));
  const lab::TScenarioEntry& scenario = lab::EntryOf(c.Scenario);
  ScenarioBox->setCurrentIndex(
      IndexIn(lab::ScenarioTable(), &lab::TScenarioEntry::Scenario, c.Scenario));
  MiceBox->setValue(c.Mice);
  // The choice goes in before the value, so that the ratio is held to this scenario's number and
  // not to the previous one's. A scenario without a ratio leaves the field's choice as it was.
  if (const lab::TNumberChoice* ratio = lab::NumberOf(c.Scenario, "ratio")) {
    RatioBox->SetChoice(*ratio);
  }
  RatioBox->setValue(c.Ratio);
  LionsBox->setValue(c.Lions);
  ManRunBox->setCurrentIndex(c.WallRun ? 1 : 0);
  // Dashes and refusals of the previous choices are cleared from all the number fields first; the
  // code below and UpdateEnabled() then put back the dashes that still apply.
  for (TNumberField* field : NumberFields()) {
    field->SetBlank(false);
    field->ClearRefusal();  // what was refused was another choice's value
  }
  lab::TLabSettings shown = c.Settings;
  if (!scenario.LabChase) {
    // A chase of its own: the greyed fields show what it uses, and a dash where it has no such
    // choice, never the values of another scenario.
    lab::TScenarioOptions o;
    o.Ratio = c.Ratio;
    o.Mice = c.Mice;
    const lab::TScenarioUses uses = lab::UsesOf(c.Scenario, o);
    // An index of -1 leaves the list without a selection, which is how a list shows that the
    // scenario has no such choice.
    LawBox->setCurrentIndex(uses.Law ? IndexIn(lab::LawTable(), &lab::TLawEntry::Law, *uses.Law)
                                     : -1);
    PathBox->setCurrentIndex(
        uses.Path ? IndexIn(lab::PathTable(), &lab::TPathEntry::Path, *uses.Path) : -1);
    const auto show = [](TNumberField* field, std::optional<double> v) {
      // A value that the field's own choice does not allow is shown as a dash, just like a missing
      // one, so the field never displays a number other than the one the scenario uses.
      if (v && lab::Allows(field->Choice(), *v)) {
        field->setValue(*v);
      } else {
        field->SetBlank(true);
      }
    };
    show(NavBox, std::nullopt);
    show(LeadBox, std::nullopt);
    show(HeadingBox, uses.HeadingDeg);
    show(RadiusBox, std::nullopt);
    show(RabbitSpeedBox, uses.RabbitSpeed);
    show(DogSpeedBox, uses.DogSpeed);
    HungryBox->setChecked(false);
    CaptureBox->ShowChosen(std::nullopt);
  } else {
    LawBox->setCurrentIndex(IndexIn(lab::LawTable(), &lab::TLawEntry::Law, shown.Law));
    NavBox->setValue(shown.NavConstant);
    LeadBox->setValue(shown.LeadAngleDeg);
    PathBox->setCurrentIndex(IndexIn(lab::PathTable(), &lab::TPathEntry::Path, shown.Path));
    HeadingBox->setValue(shown.HeadingDeg);
    RadiusBox->setValue(shown.Radius);
    RabbitSpeedBox->setValue(shown.RabbitSpeed);
    DogSpeedBox->setValue(shown.DogSpeed);
    HungryBox->setChecked(shown.Hungry);
    CaptureBox->ShowChosen(shown.CaptureDistance);
  }
  // The rounding applies to the scenarios with chases of their own as well, so it is filled
  // outside the two branches, and ReadInto() likewise reads it before its early return.
  RoundingBox->setCurrentIndex(
      IndexIn(lab::RoundingTable(), &lab::TRoundingEntry::Rounding, c.Settings.Rounding));
  StrategyBox->setCurrentIndex(
      IndexIn(lab::StrategyTable(), &lab::TStrategyEntry::Strategy, c.Strategy));
  SwerveBox->setValue(c.SwerveDistance);
  // Set before UpdateEnabled(), which greys the listed animals' controls by these flags. The flags
  // change nowhere else in these functions, and ReadInto() leaves the lists of animals alone, so
  // editing the panel cannot alter them.
  packDogs_ = !c.Dogs.empty();
  packRabbits_ = !c.Rabbits.empty();
  // A pace that is not in the list leaves the present entry selected.
  for (int i = 0; i < PaceBox->count(); ++i) {
    if (PaceBox->itemData(i).toInt() == c.PaceMs) PaceBox->setCurrentIndex(i);
  }
  UpdateEnabled();
}

// Writes the panel's values over those in `c`. The scenario is read from `c` and not from
// ScenarioBox, so the caller must have set it; the pieces' places and the lists of animals stay as
// they are.
void TChoicePanel::ReadInto(TChoices& c) const {
  c.Mice = static_cast<int32_t>(MiceBox->value());
  c.Ratio = RatioBox->value();
  c.Lions = static_cast<int32_t>(LionsBox->value());
  c.WallRun = ManRunBox->currentIndex() == 1;
  c.Settings.Rounding = Picked(lab::RoundingTable(), RoundingBox).Rounding;
  c.PaceMs = PaceBox->currentData().toInt();
  // The fog and the mice show their own values in the lab chase's fields: not choices.
  if (!lab::EntryOf(c.Scenario).LabChase) return;
  // Reading these for a chase of its own would overwrite the learner's choices: with LawBox
  // cleared to -1, for example, Picked() would return the table's first law and that would replace
  // the one in `c`.
  c.Settings.Law = Picked(lab::LawTable(), LawBox).Law;
  c.Settings.NavConstant = NavBox->value();
  c.Settings.LeadAngleDeg = LeadBox->value();
  c.Settings.Path = Picked(lab::PathTable(), PathBox).Path;
  c.Settings.HeadingDeg = HeadingBox->value();
  c.Settings.Radius = RadiusBox->value();
  c.Settings.RabbitSpeed = static_cast<int32_t>(RabbitSpeedBox->value());
  c.Settings.DogSpeed = static_cast<int32_t>(DogSpeedBox->value());
  c.Settings.Hungry = HungryBox->isChecked();
  // Empty when the field holds no number, which keeps the designed rule distinct from any distance
  // typed in.
  c.Settings.CaptureDistance = CaptureBox->Chosen();
  c.Strategy = Picked(lab::StrategyTable(), StrategyBox).Strategy;
  c.SwerveDistance = SwerveBox->value();
  // A dog that chases a fleeing rabbit is not hungry (the runner's --strategy refuses --hungry).
  if (c.Strategy != lab::TRabbitStrategy::Path) c.Settings.Hungry = false;
}

// A number is open only where the chosen law, path or scenario reads it; the fog and the mice
// are chases of their own, to which only their numbers and the rounding apply.
void TChoicePanel::UpdateEnabled() {
  // The work goes in two passes: first each control is opened or closed by what the scenario, law
  // and path read, then grey() closes more of them and gives a reason. grey() never opens a
  // control, so it has to come after the first pass.
  const lab::TScenarioEntry& scenario = Picked(lab::ScenarioTable(), ScenarioBox);
  const auto reads = [](std::span<const lab::TNumberChoice> numbers, const TNumberField* field) {
    // Numbers are matched by option name and not by entry, so RatioBox, built from the pond's
    // number, opens for any scenario that lists a "ratio".
    return std::any_of(numbers.begin(), numbers.end(), [field](const lab::TNumberChoice& c) {
      return c.Option == field->Choice().Option;
    });
  };
  // A number nothing chosen reads shows a dash, not a value that would not be used.
  for (TNumberField* field : {MiceBox, RatioBox, LionsBox}) {
    field->setEnabled(reads(scenario.Numbers, field));
    field->SetBlank(!field->isEnabled());
  }
  ManRunBox->setEnabled(scenario.Scenario == TScenario::Lion);
  const bool labChase = scenario.LabChase;
  const lab::TLawEntry& law = Picked(lab::LawTable(), LawBox);
  const lab::TPathEntry& path = Picked(lab::PathTable(), PathBox);
  for (TNumberField* field : {NavBox, LeadBox, HeadingBox, RadiusBox}) {
    // Either the law or the path may open a field: with proportional navigation on a line, NavBox
    // opens through the law and HeadingBox through the path.
    field->setEnabled(labChase && (reads(law.Numbers, field) || reads(path.Numbers, field)));
    // The fog and the mice set these fields themselves (Show).
    if (labChase) field->SetBlank(!field->isEnabled());
  }
  for (QWidget* w : {static_cast<QWidget*>(LawBox), static_cast<QWidget*>(PathBox),
                     static_cast<QWidget*>(RabbitSpeedBox), static_cast<QWidget*>(DogSpeedBox),
                     static_cast<QWidget*>(HungryBox)}) {
    w->setEnabled(labChase);
  }
  CaptureBox->setEnabled(labChase && HungryBox->isChecked());
  CaptureBox->SetBlank(!CaptureBox->isEnabled());
  // A reacting rabbit runs no path, before a dog that is not hungry; a set-up's own list of
  // animals is its file's. What is greyed for these says why in its tooltip.
  const bool strategy =
      labChase && Picked(lab::StrategyTable(), StrategyBox).Strategy != lab::TRabbitStrategy::Path;
  // The tooltip the control had is given back once it is open again.
  const auto grey = [](QWidget* w, bool off, const QString& why) {
    // The saved tooltip is a dynamic property of the control, and its presence also marks the
    // control as greyed with a reason.
    const char* kOwnTip = "corvaneOwnToolTip";
    if (!off) {
      if (w->property(kOwnTip).isValid()) {
        w->setToolTip(w->property(kOwnTip).toString());
        // Setting an invalid QVariant removes the property, so the next greying saves the tooltip
        // afresh.
        w->setProperty(kOwnTip, QVariant());
      }
      return;
    }
    // Saved only on the first greying. UpdateEnabled() runs again on every edit, and a second save
    // would store the reason as the control's own tooltip, which would then stay after the control
    // opens.
    if (!w->property(kOwnTip).isValid()) w->setProperty(kOwnTip, w->toolTip());
    w->setEnabled(false);
    w->setToolTip(why);
  };
  const QString byStrategy = tr("The rabbit runs by its strategy, not along a path.");
  const QString listed = tr("The set-up file lists these animals: the readout names each one.");
  for (QWidget* w : {static_cast<QWidget*>(PathBox), static_cast<QWidget*>(HeadingBox),
                     static_cast<QWidget*>(RadiusBox)}) {
    // When both reasons hold, the set-up file's list is the one given.
    grey(w, strategy || packRabbits_, packRabbits_ ? listed : byStrategy);
  }
  grey(RabbitSpeedBox, packRabbits_, listed);
  for (QWidget* w : {static_cast<QWidget*>(LawBox), static_cast<QWidget*>(NavBox),
                     static_cast<QWidget*>(LeadBox), static_cast<QWidget*>(DogSpeedBox)}) {
    grey(w, packDogs_, listed);
  }
  grey(HungryBox, strategy, tr("A dog that chases a fleeing rabbit is not hungry."));
  if (strategy) CaptureBox->setEnabled(false);
  // This line decides whether the list is open; the grey() call after it adds the reason when a
  // set-up lists its animals. Both must come before SwerveBox, which reads the list's enabled
  // state.
  StrategyBox->setEnabled(labChase && !packDogs_ && !packRabbits_);
  grey(StrategyBox, packDogs_ || packRabbits_,
       tr("The rabbits of a set-up with several animals run their paths."));
  // The swerve distance is open only while the strategy itself can be chosen and is the swerving
  // one; otherwise the field shows a dash.
  SwerveBox->setEnabled(StrategyBox->isEnabled() &&
                        Picked(lab::StrategyTable(), StrategyBox).Strategy ==
                            lab::TRabbitStrategy::Swerve);
  SwerveBox->SetBlank(!SwerveBox->isEnabled());
}

}  // namespace corvane::labwindow
