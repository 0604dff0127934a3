// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <string>

namespace corvane {
namespace {

// The field's corner radius.
constexpr int kCorner = 40;

using enum TIconFigure::TKind;

// Each row gives kind, left, top, width, height, palette member and outline width. Later rows
// paint over earlier ones, so the field, which would cover everything else, has to stay first.
constexpr std::array<TIconFigure, 4> kFigures = {{
    {RoundedSquare, 8, 8, 240, 240, &TIconPalette::Field, 0},
    // As in the window: the hole (a circle) near the top right, the rabbit below it, the dog at
    // the lower left.
    {Ellipse, 160, 28, 40, 40, &TIconPalette::Hole, 0},
    {Ellipse, 156, 124, 48, 84, &TIconPalette::Rabbit, 0},
    {Ellipse, 36, 136, 84, 82, &TIconPalette::Dog, 4},
}};

}  // namespace

std::span<const TIconFigure> AppIconFigures() {
  return kFigures;
}

QImage RenderAppIcon(int size, const TIconPalette& palette) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds uninitialised pixels, so without this the area outside the rounded field
  // would show garbage.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // From here on the painter works in icon units: at size 64 the factor is 0.25 and the dog's 84
  // units cover 21 pixels. The casts matter, since whole-number division would give 0 below 256.
  painter.scale(static_cast<double>(size) / kIconUnits, static_cast<double>(size) / kIconUnits);
  for (const TIconFigure& f : AppIconFigures()) {
    const QRectF box(f.Left, f.Top, f.Width, f.Height);
    if (f.OutlineWidth > 0) {
      // A pen straddles the path it follows, so the ellipse shrinks by half the pen on each side.
      // The dog, 36 to 120 across with a pen of 4, is traced from 38 to 118 and its outer edge
      // lands back on the box.
      const double half = f.OutlineWidth / 2.0;
      painter.setPen(QPen(Qt::black, f.OutlineWidth));
      painter.setBrush(ToQColor(palette.*f.Fill));
      painter.drawEllipse(box.adjusted(half, half, -half, -half));
      continue;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ToQColor(palette.*f.Fill));
    if (f.Kind == TIconFigure::RoundedSquare) {
      painter.drawRoundedRect(box, kCorner, kCorner);
    } else {
      painter.drawEllipse(box);
    }
  }
  painter.end();
  return image.convertToFormat(QImage::Format_ARGB32);
}

std::string AppIconSvg(const TIconPalette& palette) {
  // An outline lies inside its figure's box, as in the raster icon.
  const auto num = [](double v) { return QString::number(v).toStdString(); };
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 256 256\">\n";
  for (const TIconFigure& f : AppIconFigures()) {
    // HexRgb writes the low three bytes as they stand, while the raster icon resolves colours
    // through ToQColor, so the two agree only for plain palette colours.
    const std::string fill = " fill=\"" + HexRgb(palette.*f.Fill) + "\"";
    if (f.Kind == TIconFigure::RoundedSquare) {
      svg += "  <rect x=\"" + num(f.Left) + "\" y=\"" + num(f.Top) + "\" width=\"" + num(f.Width) +
             "\" height=\"" + num(f.Height) + "\" rx=\"" + num(kCorner) + "\"" + fill + "/>\n";
      continue;
    }
    // With no outline this is 0 and the radii are half the box. The dog gets centre 78, 177 and
    // radii 40 and 39.
    const double half = f.OutlineWidth / 2.0;
    svg += "  <ellipse cx=\"" + num(f.Left + f.Width / 2.0) + "\" cy=\"" +
           num(f.Top + f.Height / 2.0) + "\" rx=\"" + num(f.Width / 2.0 - half) + "\" ry=\"" +
           num(f.Height / 2.0 - half) + "\"" + fill;
    if (f.OutlineWidth > 0) {
      svg += " stroke=\"#000000\" stroke-width=\"" + num(f.OutlineWidth) + "\"";
    }
    svg += "/>\n";
  }
  svg += "</svg>\n";
  return svg;
}

QIcon AppIcon(const TIconPalette& palette) {
  QIcon icon;
  // QPixmap needs the application object, so AppIcon can only be called once that exists;
  // RenderAppIcon itself works on a QImage.
  for (int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(RenderAppIcon(size, palette)));
  return icon;
}

}  // namespace corvane
