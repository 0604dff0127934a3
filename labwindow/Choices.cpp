// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Choices.h"

#include <algorithm>
#include <cmath>

#include "ChoiceTable.h"
#include "FieldDesign.h"
#include "SetupFile.h"

namespace corvane::labwindow {
namespace {

// Table names arrive as views, which need not end in a null, so the length goes along with the
// pointer. Named turns the stored text back with toLatin1, the inverse of this conversion.
QString Text(std::string_view s) {
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The value under `key` if the table's choice allows it, otherwise `fallback`.
double Number(QSettings& s, const char* key, const lab::TNumberChoice& choice, double fallback) {
  bool ok = false;
  const double v = s.value(key).toDouble(&ok);
  return ok && lab::Allows(choice, v) ? v : fallback;
}

// The number of that option a law or path reads.
template <typename Key>
const lab::TNumberChoice& Read(Key key, std::string_view option) {
  for (const lab::TNumberChoice& c : lab::EntryOf(key).Numbers) {
    if (c.Option == option) return c;
  }
  // An option the entry does not list falls back to its first number, so the entry must hold at
  // least one.
  return lab::EntryOf(key).Numbers.front();
}

// A piece's corner within the field's reach, as a drag could put it.
QPoint Corner(QSettings& s, const char* key, QPoint fallback) {
  const QVariant v = s.value(key);
  if (!v.canConvert<QPoint>()) return fallback;
  const QPoint p = v.toPoint();
  // A corner out of reach is replaced whole by the fallback, not moved to the nearest allowed
  // point.
  return lab::WithinReach({p.x(), p.y()}) ? p : fallback;
}

// A number under `key` that the table's choice allows, else empty (the lab's own default).
std::optional<double> Chosen(QSettings& s, const char* key, const lab::TNumberChoice& choice) {
  bool ok = false;
  const double v = s.value(key).toDouble(&ok);
  // Unlike Number, this puts no default in place of a bad value, so the caller can still tell "not
  // chosen" from a chosen number.
  if (!ok || !lab::Allows(choice, v)) return std::nullopt;
  return v;
}

// A finite number under `key`, else empty.
std::optional<double> Finite(QSettings& s, const char* key) {
  bool ok = false;
  const double v = s.value(key).toDouble(&ok);
  // Text such as "inf" or "nan" converts with ok set, so the conversion test alone would let it
  // through.
  if (!ok || !std::isfinite(v)) return std::nullopt;
  return v;
}

QVariant Stored(const std::optional<double>& v) {
  return v ? QVariant(*v) : QVariant();
}

template <typename E, typename Parse>
E Named(QSettings& s, const char* key, Parse parse, E fallback) {
  // The view handed to parse points into this array, so the array must stay alive until parse
  // returns.
  const QByteArray name = s.value(key).toString().toLatin1();
  const auto parsed = parse(std::string_view(name.constData(), size_t(name.size())));
  return parsed ? *parsed : fallback;
}

}  // namespace

// Only the corners are set here; everything else comes from the initialisers in TChoices.
TChoices DesignedChoices() {
  TChoices c;
  c.DogAt = {kDesignedDog.Left, kDesignedDog.Top};
  c.RabbitAt = {kDesignedRabbit.Left, kDesignedRabbit.Top};
  c.HoleAt = {kDesignedHole.Left, kDesignedHole.Top};
  return c;
}

// Starts from a copy of the designed choices and replaces each field on its own, so one bad key
// does not spoil the others. The order matters twice: the scenario is read before the ratio, and
// the strategy before hunger is settled. Dogs and Rabbits are not read and stay empty.
TChoices LoadChoices(QSettings& s) {
  const TChoices d = DesignedChoices();
  TChoices c = d;
  s.beginGroup(QStringLiteral("Chase"));
  c.Scenario = Named(s, "scenario", lab::ParseScenario, d.Scenario);
  c.Mice =
      static_cast<int32_t>(Number(s, "mice", *lab::NumberOf(lab::TScenario::Mice, "mice"), d.Mice));
  // The ratio in the range of the scenario that reads it.
  if (const lab::TNumberChoice* ratio = lab::NumberOf(c.Scenario, "ratio")) {
    // The fallback is this scenario's own default, since the designed ratio is the pond's and
    // could fall outside another range. A scenario without a ratio keeps the designed one.
    c.Ratio = Number(s, "ratio", *ratio, ratio->Default);
  }
  c.FogHeadingDeg = Chosen(s, "fogHeading", *lab::NumberOf(lab::TScenario::Fog, "heading"));
  c.MiceSide = Chosen(s, "miceSide", *lab::NumberOf(lab::TScenario::Mice, "side"));
  c.Lions = static_cast<int32_t>(
      Number(s, "lions", *lab::NumberOf(lab::TScenario::Lion, "lions"), d.Lions));
  c.WallRun = s.value("wallRun", d.WallRun).toBool();
  c.Settings.Law = Named(s, "law", lab::ParseLaw, d.Settings.Law);
  c.Settings.NavConstant = Number(s, "navConstant", Read(lab::TPursuitLaw::ProNav, "nav-constant"),
                                  d.Settings.NavConstant);
  c.Settings.LeadAngleDeg =
      Number(s, "leadAngle", Read(lab::TPursuitLaw::Lead, "lead-angle"), d.Settings.LeadAngleDeg);
  c.Settings.Path = Named(s, "path", lab::ParsePath, d.Settings.Path);
  c.Settings.HeadingDeg =
      Number(s, "heading", Read(lab::TRabbitPath::Line, "heading"), d.Settings.HeadingDeg);
  c.Settings.Radius =
      Number(s, "radius", Read(lab::TRabbitPath::Circle, "radius"), d.Settings.Radius);
  // The circle's own centre: any finite point, as the settings' check takes it.
  const auto centreX = Finite(s, "centreX");
  const auto centreY = Finite(s, "centreY");
  // Half a centre counts as none: with centreX readable and centreY missing, Centre keeps its
  // designed value.
  if (centreX && centreY) c.Settings.Centre = TPlanePoint{*centreX, *centreY};
  c.Settings.Rounding = Named(s, "rounding", lab::ParseRounding, d.Settings.Rounding);
  c.Strategy = Named(s, "strategy", lab::ParseStrategy, d.Strategy);
  c.SwerveDistance =
      Number(s, "swerveDistance", lab::EntryOf(lab::TRabbitStrategy::Swerve).Numbers.front(),
             d.SwerveDistance);
  c.Settings.RabbitSpeed = static_cast<int32_t>(
      Number(s, "rabbitSpeed", lab::RabbitSpeedChoice(), d.Settings.RabbitSpeed));
  c.Settings.DogSpeed =
      static_cast<int32_t>(Number(s, "dogSpeed", lab::DogSpeedChoice(), d.Settings.DogSpeed));
  c.Settings.Hungry = s.value("hungry", d.Settings.Hungry).toBool();
  // Nothing readable in the choice's range is the designed rule.
  c.Settings.CaptureDistance = Chosen(s, "captureDistance", lab::CaptureDistanceChoice());
  // A dog that chases a rabbit that reacts is not hungry, as the panel keeps them.
  if (c.Strategy != lab::TRabbitStrategy::Path) c.Settings.Hungry = false;
  c.DogAt = Corner(s, "dogAt", d.DogAt);
  c.RabbitAt = Corner(s, "rabbitAt", d.RabbitAt);
  c.HoleAt = Corner(s, "holeAt", d.HoleAt);
  // Groups nest in QSettings, so without this the next keys would be looked up under Chase/View.
  s.endGroup();
  s.beginGroup(QStringLiteral("View"));
  c.Overlays.Curve = s.value("curve", d.Overlays.Curve).toBool();
  c.Overlays.Region = s.value("region", d.Overlays.Region).toBool();
  c.Overlays.Map = s.value("map", d.Overlays.Map).toBool();
  c.Overlays.Differing = s.value("differing", d.Overlays.Differing).toBool();
  c.Overlays.Apollonius = s.value("apollonius", d.Overlays.Apollonius).toBool();
  const int pace = s.value("pace", d.PaceMs).toInt();
  // The pace must match a kPaces entry exactly (200, 100, 50, 25, 10 or 1): a stored 30 becomes
  // 50, and so does unreadable text, which toInt turns into 0.
  c.PaceMs =
      std::find(std::begin(kPaces), std::end(kPaces), pace) != std::end(kPaces) ? pace : d.PaceMs;
  s.endGroup();
  return c;
}

// Group and key names must match those in LoadChoices, or a setting silently returns to its
// designed value.
void SaveChoices(QSettings& s, const TChoices& c) {
  s.beginGroup(QStringLiteral("Chase"));
  // Enumerations are stored by name, so reordering their values does not change what saved
  // settings mean.
  s.setValue("scenario", Text(lab::ScenarioName(c.Scenario)));
  s.setValue("mice", c.Mice);
  s.setValue("ratio", c.Ratio);
  s.setValue("fogHeading", Stored(c.FogHeadingDeg));
  s.setValue("miceSide", Stored(c.MiceSide));
  s.setValue("lions", c.Lions);
  s.setValue("wallRun", c.WallRun);
  s.setValue("law", Text(lab::LawName(c.Settings.Law)));
  s.setValue("navConstant", c.Settings.NavConstant);
  s.setValue("leadAngle", c.Settings.LeadAngleDeg);
  s.setValue("path", Text(lab::PathName(c.Settings.Path)));
  s.setValue("heading", c.Settings.HeadingDeg);
  s.setValue("radius", c.Settings.Radius);
  // Both coordinates are written even without a centre, so an earlier one cannot come back on the
  // next load.
  s.setValue("centreX",
             Stored(c.Settings.Centre ? std::optional(c.Settings.Centre->X) : std::nullopt));
  s.setValue("centreY",
             Stored(c.Settings.Centre ? std::optional(c.Settings.Centre->Y) : std::nullopt));
  s.setValue("rounding", Text(lab::RoundingName(c.Settings.Rounding)));
  s.setValue("strategy", Text(lab::StrategyName(c.Strategy)));
  s.setValue("swerveDistance", c.SwerveDistance);
  s.setValue("rabbitSpeed", c.Settings.RabbitSpeed);
  s.setValue("dogSpeed", c.Settings.DogSpeed);
  s.setValue("hungry", c.Settings.Hungry);
  // An empty distance is written as 0, the number the panel's capture field uses for the designed
  // rule, not through Stored.
  s.setValue("captureDistance", c.Settings.CaptureDistance.value_or(0));
  s.setValue("dogAt", c.DogAt);
  s.setValue("rabbitAt", c.RabbitAt);
  s.setValue("holeAt", c.HoleAt);
  s.endGroup();
  s.beginGroup(QStringLiteral("View"));
  s.setValue("curve", c.Overlays.Curve);
  s.setValue("region", c.Overlays.Region);
  s.setValue("map", c.Overlays.Map);
  s.setValue("differing", c.Overlays.Differing);
  s.setValue("apollonius", c.Overlays.Apollonius);
  s.setValue("pace", c.PaceMs);
  // Leaves the settings at the group the caller had open.
  s.endGroup();
}

}  // namespace corvane::labwindow
