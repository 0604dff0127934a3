// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Choices.h"

#include <algorithm>
#include <cmath>

#include "FieldDesign.h"
#include "SetupFile.h"

namespace corvane::labwindow {
namespace {

QString Text(std::string_view s) {
  return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

// The value under `key` if it is a finite number within [lo, hi], otherwise `fallback`.
double Real(QSettings& s, const char* key, double lo, double hi, double fallback) {
  bool ok = false;
  const double v = s.value(key).toDouble(&ok);
  return ok && std::isfinite(v) && v >= lo && v <= hi ? v : fallback;
}

int32_t Whole(QSettings& s, const char* key, int64_t lo, int64_t hi, int32_t fallback) {
  bool ok = false;
  const qlonglong v = s.value(key).toLongLong(&ok);
  return ok && v >= lo && v <= hi ? static_cast<int32_t>(v) : fallback;
}

// A piece's corner within the field's reach, as a drag could put it.
QPoint Corner(QSettings& s, const char* key, QPoint fallback) {
  const QVariant v = s.value(key);
  if (!v.canConvert<QPoint>()) return fallback;
  const QPoint p = v.toPoint();
  return lab::WithinReach({p.x(), p.y()}) ? p : fallback;
}

// A finite number under `key` that `suits` takes, else empty (the lab's own default).
template <typename Suits>
std::optional<double> Chosen(QSettings& s, const char* key, Suits suits) {
  bool ok = false;
  const double v = s.value(key).toDouble(&ok);
  if (!ok || !std::isfinite(v) || !suits(v)) return std::nullopt;
  return v;
}

QVariant Stored(const std::optional<double>& v) {
  return v ? QVariant(*v) : QVariant();
}

template <typename E, typename Parse>
E Named(QSettings& s, const char* key, Parse parse, E fallback) {
  const QByteArray name = s.value(key).toString().toLatin1();
  const auto parsed = parse(std::string_view(name.constData(), size_t(name.size())));
  return parsed ? *parsed : fallback;
}

}  // namespace

TChoices DesignedChoices() {
  TChoices c;
  c.DogAt = {kDesignedDog.Left, kDesignedDog.Top};
  c.RabbitAt = {kDesignedRabbit.Left, kDesignedRabbit.Top};
  c.HoleAt = {kDesignedHole.Left, kDesignedHole.Top};
  return c;
}

TChoices LoadChoices(QSettings& s) {
  const TChoices d = DesignedChoices();
  TChoices c = d;
  s.beginGroup(QStringLiteral("Chase"));
  c.Scenario = Named(s, "scenario", lab::ParseScenario, d.Scenario);
  c.Mice = Whole(s, "mice", lab::kMinMice, lab::kMaxMice, d.Mice);
  c.Ratio = Real(s, "ratio", 0.05, 10, d.Ratio);
  c.FogHeadingDeg = Chosen(s, "fogHeading", [](double) { return true; });
  c.MiceSide = Chosen(s, "miceSide", [](double v) {
    lab::TScenarioOptions probe;
    probe.Side = v;
    return !lab::FirstBadOption(lab::TScenario::Mice, probe);
  });
  c.Settings.Law = Named(s, "law", lab::ParseLaw, d.Settings.Law);
  c.Settings.NavConstant =
      Real(s, "navConstant", lab::kMinNavConstant, lab::kMaxNavConstant, d.Settings.NavConstant);
  c.Settings.LeadAngleDeg =
      Real(s, "leadAngle", lab::kMinLeadAngleDeg, lab::kMaxLeadAngleDeg, d.Settings.LeadAngleDeg);
  c.Settings.Path = Named(s, "path", lab::ParsePath, d.Settings.Path);
  c.Settings.HeadingDeg = Real(s, "heading", -360, 360, d.Settings.HeadingDeg);
  c.Settings.Radius = Real(s, "radius", 1, 10000, d.Settings.Radius);
  const auto centreX = Chosen(s, "centreX", [](double) { return true; });
  const auto centreY = Chosen(s, "centreY", [](double) { return true; });
  if (centreX && centreY) c.Settings.Centre = TPlanePoint{*centreX, *centreY};
  c.Settings.Rounding = Named(s, "rounding", lab::ParseRounding, d.Settings.Rounding);
  c.Settings.RabbitSpeed = Whole(s, "rabbitSpeed", INT32_MIN, INT32_MAX, d.Settings.RabbitSpeed);
  c.Settings.DogSpeed = Whole(s, "dogSpeed", INT32_MIN, INT32_MAX, d.Settings.DogSpeed);
  c.Settings.Hungry = s.value("hungry", d.Settings.Hungry).toBool();
  // 0, or nothing readable, is the designed rule.
  if (const double within = Real(s, "captureDistance", 0, lab::kMaxCaptureDistance, 0); within > 0)
    c.Settings.CaptureDistance = within;
  c.DogAt = Corner(s, "dogAt", d.DogAt);
  c.RabbitAt = Corner(s, "rabbitAt", d.RabbitAt);
  c.HoleAt = Corner(s, "holeAt", d.HoleAt);
  s.endGroup();
  s.beginGroup(QStringLiteral("View"));
  c.Overlays.Curve = s.value("curve", d.Overlays.Curve).toBool();
  c.Overlays.Region = s.value("region", d.Overlays.Region).toBool();
  c.Overlays.Map = s.value("map", d.Overlays.Map).toBool();
  c.Overlays.Differing = s.value("differing", d.Overlays.Differing).toBool();
  const int pace = s.value("pace", d.PaceMs).toInt();
  c.PaceMs =
      std::find(std::begin(kPaces), std::end(kPaces), pace) != std::end(kPaces) ? pace : d.PaceMs;
  s.endGroup();
  return c;
}

void SaveChoices(QSettings& s, const TChoices& c) {
  s.beginGroup(QStringLiteral("Chase"));
  s.setValue("scenario", Text(lab::ScenarioName(c.Scenario)));
  s.setValue("mice", c.Mice);
  s.setValue("ratio", c.Ratio);
  s.setValue("fogHeading", Stored(c.FogHeadingDeg));
  s.setValue("miceSide", Stored(c.MiceSide));
  s.setValue("law", Text(lab::LawName(c.Settings.Law)));
  s.setValue("navConstant", c.Settings.NavConstant);
  s.setValue("leadAngle", c.Settings.LeadAngleDeg);
  s.setValue("path", Text(lab::PathName(c.Settings.Path)));
  s.setValue("heading", c.Settings.HeadingDeg);
  s.setValue("radius", c.Settings.Radius);
  s.setValue("centreX",
             Stored(c.Settings.Centre ? std::optional(c.Settings.Centre->X) : std::nullopt));
  s.setValue("centreY",
             Stored(c.Settings.Centre ? std::optional(c.Settings.Centre->Y) : std::nullopt));
  s.setValue("rounding", Text(lab::RoundingName(c.Settings.Rounding)));
  s.setValue("rabbitSpeed", c.Settings.RabbitSpeed);
  s.setValue("dogSpeed", c.Settings.DogSpeed);
  s.setValue("hungry", c.Settings.Hungry);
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
  s.setValue("pace", c.PaceMs);
  s.endGroup();
}

}  // namespace corvane::labwindow
