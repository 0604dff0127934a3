/*
 * Renders chase results as pictures: an outcome map painted into a raster image with Qt, and a
 * pursuit drawing streamed out as SVG text. Both place the rabbit and the hole by the designed
 * field's constants, and palette colours go through one decoder, so the two pictures agree.
 * Drawing text needs a Qt application, so the raster side makes sure of one before it paints. The
 * SVG side borrows only Qt's colour formatting and needs no application.
 */
#include "ChaseImages.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

namespace corvane {
namespace {

// Room under the map for the legend: swatches start 6 pixels down and are 14 tall, and the
// caption's baseline lies at 6 + 32 = 38.
constexpr int kLegendHeight = 44;

// Text needs Qt's font machinery, which needs a GUI application; a headless one does.
void EnsureGuiApplication() {
  // Qt allows one application object per process, so one that already exists is used as it is.
  if (QGuiApplication::instance() != nullptr) return;
  // Must come before the application is constructed, since Qt picks its platform plugin there. A
  // platform the user has set is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt keeps references to argc and argv for as long as the application lives, hence the statics.
  static int argc = 1;
  static char name[] = "corvane-chase";
  static char* argv[] = {name, nullptr};
  static auto app = std::make_unique<QGuiApplication>(argc, argv);
}

QColor OutcomeColour(TMapOutcome o) {
  switch (o) {
    case TMapOutcome::Tagged:
      return QColor(40, 110, 230);
    case TMapOutcome::Caught:
      return QColor(220, 40, 40);
    case TMapOutcome::Safe:
      return QColor(40, 180, 70);
    case TMapOutcome::NeverEnds:
      return QColor(128, 128, 128);
  }
  // Reached only by a value outside the four enumerators.
  return Qt::black;
}

// A colour of the field's palette, written $00BBGGRR.
QColor FieldColour(uint32_t bgr) {
  // Red is the low byte: 0x00C03000 gives red 0, green 0x30, blue 0xC0.
  return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

// The same colour as SVG writes it, #RRGGBB.
std::string SvgColour(uint32_t bgr) {
  return FieldColour(bgr).name(QColor::HexRgb).toUpper().toStdString();
}

// Darker the longer the chase: from the full colour at no steps to 40% of it at the longest.
QColor Shaded(TMapOutcome o, int32_t steps, int32_t longest) {
  const QColor c = OutcomeColour(o);
  // The cap matters for chases that never end: they are left out of longest, so their steps may
  // exceed it. With longest 200, 100 steps give a factor of 0.7, and 200 or more give 0.4.
  const double f = longest > 0 ? 1.0 - 0.6 * std::min(1.0, double(steps) / longest) : 1.0;
  return QColor(int(c.red() * f), int(c.green() * f), int(c.blue() * f));
}

}  // namespace

bool WriteOutcomeMapPng(const std::string& file, const TOutcomeMap& map,
                        const TChaseSettings& settings) {
  EnsureGuiApplication();
  // One image pixel per field pixel. The 32-bit format is what lets the loop below write each scan
  // line as QRgb values.
  QImage image(map.Width, map.Height + kLegendHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  int32_t longest = 0;
  for (const TMapCell& c : map.Cells) {
    // Chases without an end would stretch the scale and leave the real ones almost unshaded.
    if (c.Outcome != TMapOutcome::NeverEnds) longest = std::max(longest, c.Steps);
  }
  for (int32_t row = 0; row < map.Rows; ++row) {
    for (int32_t column = 0; column < map.Columns; ++column) {
      const TMapCell& c = map.At(column, row);
      const QRgb colour = Shaded(c.Outcome, c.Steps, longest).rgb();
      // Each cell fills a Step by Step square, clipped at the field's edge: with height 10 and
      // step 4, row 2 covers only y 8 and 9.
      for (int32_t y = row * map.Step; y < std::min(map.Height, (row + 1) * map.Step); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int32_t x = column * map.Step; x < std::min(map.Width, (column + 1) * map.Step); ++x) {
          line[x] = colour;
        }
      }
    }
  }
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // The map's pixel (x, y) is the dog's top-left corner there; the animals stand where they are
  // drawn in the field.
  const auto box = [](const TShapeBounds& b) { return QRectF(b.Left, b.Top, b.Width, b.Height); };
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(FieldColour(kRabbitColor));
  p.drawEllipse(box(kDesignedRabbit));
  p.setBrush(FieldColour(kHoleColor));
  // The hole is drawn as a circle on its shorter side, centred across its box and touching the
  // top; the SVG does the same.
  const double d = std::min(kDesignedHole.Width, kDesignedHole.Height);
  p.drawEllipse(
      QRectF(kDesignedHole.Left + (kDesignedHole.Width - d) / 2, kDesignedHole.Top, d, d));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 2, Qt::DashLine));
  p.drawEllipse(box(kDesignedDog));
  p.setPen(QPen(Qt::white, 1));
  // The cross marks the corner whose pixel holds the outcome of the designed start.
  p.drawLine(kDesignedDog.Left - 4, kDesignedDog.Top, kDesignedDog.Left + 4, kDesignedDog.Top);
  p.drawLine(kDesignedDog.Left, kDesignedDog.Top - 4, kDesignedDog.Left, kDesignedDog.Top + 4);

  QFont font("Liberation Sans");
  font.setPixelSize(13);
  p.setFont(font);
  const int top = map.Height + 6;
  const struct {
    TMapOutcome Outcome;
    const char* Name;
  } legend[] = {{TMapOutcome::Tagged, "tagged"},
                {TMapOutcome::Caught, "caught"},
                {TMapOutcome::Safe, "safe"},
                {TMapOutcome::NeverEnds, "never ends"}};
  int x = 8;
  for (const auto& entry : legend) {
    p.fillRect(QRect(x, top, 14, 14), OutcomeColour(entry.Outcome));
    p.setPen(Qt::black);
    p.drawText(x + 18, top + 12, entry.Name);
    // 18 pixels for the swatch and its gap, then 12 between the name and the next swatch.
    x += 30 + p.fontMetrics().horizontalAdvance(entry.Name);
  }
  char caption[200];
  std::snprintf(
      caption, sizeof caption,
      "dog start (top-left corner) by outcome, darker = more steps (up to %d); rabbit %d, "
      "dog %d, %s; every %d px",
      longest, settings.RabbitSpeed, settings.DogSpeed, settings.Hungry ? "hungry" : "not hungry",
      map.Step);
  p.drawText(8, top + 32, caption);
  // The painter must let go of the image before it is saved.
  p.end();
  return image.save(QString::fromStdString(file), "PNG");
}

bool WritePursuitSvg(const std::string& file, const std::vector<TPoint>& trail,
                     const TShapeBounds& rabbitAtEnd, const TPursuitStart& ideal) {
  std::ofstream svg(file);
  if (!svg) return false;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kFieldWidth << "\" height=\""
      << kFieldHeight << "\" viewBox=\"0 0 " << kFieldWidth << ' ' << kFieldHeight << "\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"" << SvgColour(kFieldColor) << "\"/>\n";
  const double d = std::min(kDesignedHole.Width, kDesignedHole.Height);
  svg << "<circle cx=\"" << kDesignedHole.Left + kDesignedHole.Width / 2.0 << "\" cy=\""
      << kDesignedHole.Top + d / 2 << "\" r=\"" << d / 2 << "\" fill=\"" << SvgColour(kHoleColor)
      << "\"/>\n";
  // The rabbit's line, from the bottom centre of its start to that of where it ended.
  const int rx = kDesignedRabbit.Left + kDesignedRabbit.Width / 2;  // as the window draws it
  svg << "<line x1=\"" << rx << "\" y1=\"" << kDesignedRabbit.Top + kDesignedRabbit.Height
      << "\" x2=\"" << rx << "\" y2=\"" << rabbitAtEnd.Top + rabbitAtEnd.Height
      << "\" stroke=\"white\" stroke-width=\"3\"/>\n";
  svg << "<polyline fill=\"none\" stroke=\"#402000\" stroke-width=\"1.5\" points=\"";
  for (const TPoint& p : trail) svg << p.X << ',' << p.Y << ' ';
  svg << "\"><title>the dog, step by step</title></polyline>\n";
  const std::optional<double> capture = IdealCaptureTime(ideal);
  // Without a capture the curve has no end of its own, so it runs for as many time units as the
  // trail has points.
  const double until = capture ? *capture : double(trail.size());
  const TPursuitPath path = IntegratePursuit(ideal, 0.01, until, 1e-6);
  svg << "<polyline fill=\"none\" stroke=\"#0030C0\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\" "
         "points=\"";
  // Every tenth point is enough for a smooth line. The last point is added after the loop so that
  // the curve reaches its end: of 25 points, 0, 10, 20 and 24 are written. The path must hold at
  // least one point.
  for (size_t i = 0; i < path.Pursuer.size(); i += 10) {
    svg << path.Pursuer[i].X << ',' << path.Pursuer[i].Y << ' ';
  }
  svg << path.Pursuer.back().X << ',' << path.Pursuer.back().Y;
  svg << "\"><title>the ideal pursuer</title></polyline>\n</svg>\n";
  return static_cast<bool>(svg);
}

}  // namespace corvane
