// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChaseImages.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <sstream>
#include <utility>
#include <vector>

#include "ChaseReport.h"
#include "TColor.h"
#include "ThreadShare.h"

namespace corvane {
namespace {

// The band below the field: the legend's row, then the caption kCaptionTop below the band's
// top; kLegendHeight in all when the caption takes one line.
constexpr int kLegendHeight = 44;
constexpr int kLegendMargin = 8;
constexpr int kCaptionTop = 26;

// A chase left unended is grey; no chase of the map is interrupted (nothing resets it).
QColor OutcomeColour(std::optional<TChaseOutcome> o) {
  if (!o) return QColor(128, 128, 128);
  switch (*o) {
    case coTagged:
      return QColor(40, 110, 230);
    case coCaught:
      return QColor(220, 40, 40);
    case coSafe:
      return QColor(40, 180, 70);
    case coInterrupted:
      break;
  }
  return Qt::black;
}

// Darker the longer the chase: from the full colour at no steps to 40% of it at the longest.
// Worked on the outcome's colour as whole 8-bit channels, once per cell of the map.
QRgb Shaded(QRgb c, int32_t steps, int32_t longest) {
  const double f = longest > 0 ? 1.0 - 0.6 * std::min(1.0, double(steps) / longest) : 1.0;
  return qRgb(int(qRed(c) * f), int(qGreen(c) * f), int(qBlue(c) * f));
}

// The legend's and the caption's font.
QFont MapFont() {
  QFont font("Liberation Sans");
  font.setPixelSize(13);
  return font;
}

}  // namespace

void LoadMapFonts() {
  QFontMetrics(MapFont()).horizontalAdvance("tagged caught safe never ends 0123456789");
}

QImage OutcomeMapImage(const TOutcomeMap& map, const TChaseSettings& settings,
                       const TMapDecoration* decoration) {
  int32_t longest = 0;
  for (const TMapCell& c : map.Cells) {
    if (c.Outcome) longest = std::max(longest, c.Steps);
  }
  const QFont font = MapFont();
  // The caption's clauses share a line while they fit inside the image and start a new one when
  // not, however long their figures are; the band grows to hold the lines.
  const QFontMetrics metrics(font);
  const int captionWidth = map.Width - kLegendMargin;
  std::vector<QString> clauses = {
      QString::asprintf("dog start (top-left corner) by outcome, darker = more steps (up to %d)",
                        longest),
      QString::asprintf("rabbit %d, dog %d, %s", settings.RabbitSpeed, settings.DogSpeed,
                        settings.Hungry ? "hungry" : "not hungry"),
      QString::asprintf("every %d px", map.Step)};
  if (decoration != nullptr) {
    clauses.insert(clauses.end(), decoration->Clauses.begin(), decoration->Clauses.end());
  }
  QString caption = clauses[0];
  qsizetype lineStart = 0;
  for (const QString& clause : std::span(clauses).subspan(1)) {
    const QString joined = caption.mid(lineStart) + "; " + clause;
    if (metrics.horizontalAdvance(joined) <= captionWidth) {
      caption += "; " + clause;
    } else {
      caption += '\n';
      lineStart = caption.size();
      caption += clause;
    }
  }
  // No clause needs a line to itself: the longest, with ten-digit figures, takes some 500 of the
  // field's 639 pixels.
  const QRect captionBox = metrics.boundingRect(QRect(0, 0, captionWidth, 1 << 20), 0, caption);
  const int legendHeight = std::max(kLegendHeight, kCaptionTop + captionBox.height() + 3);
  QImage image(map.Width, map.Height + legendHeight, QImage::Format_RGB32);
  if (image.isNull()) throw TOutOfMemory{"the map's picture"};
  image.fill(Qt::white);
  const QRgb unended = OutcomeColour(std::nullopt).rgb();
  QRgb ended[4] = {};
  for (const TChaseOutcome o : {coTagged, coCaught, coInterrupted, coSafe}) {
    ended[static_cast<int>(o)] = OutcomeColour(o).rgb();
  }
  // Each row of cells is drawn into its first line of pixels, which the rest of its lines copy;
  // rows are handed out one at a time among as many threads as computed the map.
  uchar* const pixels = image.bits();
  const qsizetype lineBytes = image.bytesPerLine();
  const auto pixelsWide = static_cast<size_t>(map.Width) * sizeof(QRgb);
  std::atomic<int32_t> nextRow{0};
  const auto drawRows = [&](bool) {
    for (int32_t row; (row = nextRow.fetch_add(1)) < map.Rows;) {
      const int32_t firstY = row * map.Step;
      auto* first = reinterpret_cast<QRgb*>(pixels + firstY * lineBytes);
      for (int32_t column = 0; column < map.Columns; ++column) {
        const TMapCell& c = map.At(column, row);
        const QRgb base = c.Outcome ? ended[static_cast<int>(*c.Outcome)] : unended;
        const QRgb colour = Shaded(base, c.Steps, longest);
        const auto endX =
            static_cast<int32_t>(std::min<int64_t>(int64_t{column + 1} * map.Step, map.Width));
        std::fill(first + int64_t{column} * map.Step, first + endX, colour);
      }
      const int32_t endY =
          static_cast<int32_t>(std::min<int64_t>(int64_t{row + 1} * map.Step, map.Height));
      for (int32_t y = firstY + 1; y < endY; ++y) {
        std::memcpy(pixels + y * lineBytes, first, pixelsWide);
      }
    }
  };
  ShareAmongThreads(static_cast<unsigned>(std::clamp(map.Threads, 1, std::max(map.Rows, 1))),
                    drawRows);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (decoration != nullptr && decoration->Overlay) {
    p.save();
    decoration->Overlay(p);
    p.restore();
  }
  // The map's pixel (x, y) is the dog's top-left corner there; the animals stand where they are
  // drawn in the field.
  const auto box = [](const TShapeBounds& b) { return QRectF(b.Left, b.Top, b.Width, b.Height); };
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(ToQColor(kRabbitColor));
  p.drawEllipse(box(kDesignedRabbit));
  p.setBrush(ToQColor(kHoleColor));
  const double d = std::min(kDesignedHole.Width, kDesignedHole.Height);
  p.drawEllipse(
      QRectF(kDesignedHole.Left + (kDesignedHole.Width - d) / 2, kDesignedHole.Top, d, d));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 2, Qt::DashLine));
  p.drawEllipse(box(kDesignedDog));
  p.setPen(QPen(Qt::white, 1));
  p.drawLine(kDesignedDog.Left - 4, kDesignedDog.Top, kDesignedDog.Left + 4, kDesignedDog.Top);
  p.drawLine(kDesignedDog.Left, kDesignedDog.Top - 4, kDesignedDog.Left, kDesignedDog.Top + 4);

  p.setFont(font);
  const int top = map.Height + 6;
  const struct {
    std::optional<TChaseOutcome> Outcome;
    const char* Name;
  } legend[] = {{coTagged, "tagged"}, {coCaught, "caught"}, {coSafe, "safe"}, {{}, "never ends"}};
  int x = kLegendMargin;
  for (const auto& entry : legend) {
    p.fillRect(QRect(x, top, 14, 14), OutcomeColour(entry.Outcome));
    p.setPen(Qt::black);
    p.drawText(x + 18, top + 12, entry.Name);
    x += 30 + p.fontMetrics().horizontalAdvance(entry.Name);
  }
  p.drawText(QRect(kLegendMargin, map.Height + kCaptionTop, captionWidth, captionBox.height()), 0,
             caption);
  p.end();
  return image;
}

std::string OutcomeMapPng(const TOutcomeMap& map, const TChaseSettings& settings,
                          const TMapDecoration* decoration) {
  // The PNG library prints a line of its own and gives up when an allocation fails inside it:
  // room for its buffers (some hundreds of kilobytes), and for a copy of the picture should the
  // writer convert it, is held while the picture is drawn and let go just before it is written,
  // so that a shortage is met where the runner reports it.
  constexpr size_t kWriterRoom = size_t{4} << 20;
  std::unique_ptr<char, decltype(&std::free)> room(static_cast<char*>(std::malloc(kWriterRoom)),
                                                   &std::free);
  if (!room) throw TOutOfMemory{"the map's PNG"};
  // A store the compiler must keep, so that the allocation is not left out.
  *static_cast<volatile char*>(room.get()) = 0;
  const QImage image = OutcomeMapImage(map, settings, decoration);
  room.reset();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // Qt's PNG writer is built into QtGui and writes into memory: it fails only for want of it.
  if (!image.save(&buffer, "PNG")) throw TOutOfMemory{"the map's PNG"};
  return png.toStdString();
}

std::string PursuitSvg(const std::vector<TPoint>& trail, int64_t steps,
                       const TShapeBounds& rabbitAtEnd, const TPursuitStart& ideal) {
  std::ostringstream svg;
  svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kFieldWidth << "\" height=\""
      << kFieldHeight << "\" viewBox=\"0 0 " << kFieldWidth << ' ' << kFieldHeight << "\">\n"
      << "<rect width=\"100%\" height=\"100%\" fill=\"" << HexRgb(kFieldColor) << "\"/>\n";
  const double d = std::min(kDesignedHole.Width, kDesignedHole.Height);
  svg << "<circle cx=\"" << kDesignedHole.Left + kDesignedHole.Width / 2.0 << "\" cy=\""
      << kDesignedHole.Top + d / 2 << "\" r=\"" << d / 2 << "\" fill=\"" << HexRgb(kHoleColor)
      << "\"/>\n";
  // The rabbit's line, from the bottom centre of its start to that of where it ended; a wrapped
  // top is drawn where it is, in 64 bits.
  const int rx = kDesignedRabbit.Left + kDesignedRabbit.Width / 2;  // as the window draws it
  svg << "<line x1=\"" << rx << "\" y1=\"" << kDesignedRabbit.Top + kDesignedRabbit.Height
      << "\" x2=\"" << rx << "\" y2=\"" << int64_t{rabbitAtEnd.Top} + rabbitAtEnd.Height
      << "\" stroke=\"white\" stroke-width=\"3\"/>\n";
  svg << "<polyline fill=\"none\" stroke=\"#402000\" stroke-width=\"1.5\" points=\"";
  for (const TPoint& p : trail) svg << p.X << ',' << p.Y << ' ';
  svg << "\"><title>the dog, step by step</title></polyline>\n";
  // The ideal pursuer over the same time as the trail drawn, or until it catches; a point every
  // tenth of a step.
  const auto drawn = static_cast<int64_t>(trail.size()) - 1;
  const std::optional<double> capture = IdealCaptureTime(ideal);
  const double until = capture ? std::min(*capture, double(drawn)) : double(drawn);
  const TPursuitPath path = IntegratePursuit(ideal, 0.01, until, 1e-6, 10);
  svg << "<polyline fill=\"none\" stroke=\"#0030C0\" stroke-width=\"1.5\" stroke-dasharray=\"6 3\" "
         "points=\"";
  for (size_t i = 0; i < path.Pursuer.size(); ++i) {
    svg << (i > 0 ? " " : "") << path.Pursuer[i].X << ',' << path.Pursuer[i].Y;
  }
  svg << "\"><title>the ideal pursuer</title></polyline>\n";
  if (drawn < steps) {
    svg << "<text x=\"8\" y=\"20\" font-family=\"sans-serif\" font-size=\"13\">trail cut: the "
           "first "
        << drawn << " of " << steps << " steps</text>\n";
  }
  svg << "</svg>\n";
  return std::move(svg).str();
}

}  // namespace corvane
