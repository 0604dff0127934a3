// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Everything the field view draws, in field pixels (the designed field's, with y growing
// downward). The view holds one scene and paints it; it computes nothing of the chase.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <optional>

#include "RoundScene.h"

namespace corvane::labwindow {

enum class TPiece { Dog, Rabbit, Hole };

// An animal at a place, turned toward where it is heading.
struct TAnimal {
  QRectF Bounds;
  double HeadingRad = -1.5707963267948966;  // screen angle from +x toward +y; north by default
  bool Visible = true;
};

// The continuous capture region: an ellipse about Centre with the given semi-axes, the first
// along the rabbit's course (north on the designed field), or a circle when both are equal.
struct TRegionShape {
  QPointF Centre;
  double SemiAlong = 0;
  double SemiAcross = 0;
  // Every start on the field lies inside, so no part of the boundary shows there.
  bool CoversField = false;
};

// How a legend's entry shows what it names: a filled square of its colour (a map's cells), a
// stroke as the overlay draws it, a ring, or words alone (what is not drawn, and why).
enum class TLegendMark { Swatch, Line, DashedLine, Ring, Cross, Words };

// A published continuous figure drawn beside the chase (a scenario's known curve or circle), as
// a dashed line through its points; figures of one name are one entry of the legend.
struct TPublishedFigure {
  QVector<QPointF> Points;
  QString Name;
};

struct TLegendEntry {
  QColor Color;
  QString Text;
  TLegendMark Mark = TLegendMark::Swatch;
};

// The outcome map: one coloured cell per sampled start, drawn behind everything else, and the
// cells where the discrete and the continuous chase end differently.
struct TMapLayer {
  QImage Cells;               // one pixel per cell
  QPointF Origin;             // field place of cell (0, 0)'s centre
  double CellSize = 1;        // field pixels between neighbouring cells
  QVector<QPoint> Differing;  // column, row
  // The same cells as a picture over Cells' grid: the differing colour there, clear elsewhere.
  QImage DifferingMarks;
  QVector<TLegendEntry> Legend;
};

// The colour that marks a start where the discrete and the continuous chase end differently.
inline QColor DifferingColour() {
  return QColor(255, 0, 200);
}

// The picture of `cells` on a grid of `size` cells.
QImage MarksOf(QSize size, const QVector<QPoint>& cells);

struct TOverlays {
  bool Curve = true;
  bool Region = false;
  bool Map = false;
  bool Differing = false;
  bool Apollonius = false;  // the rabbit's Apollonius circle against the dog (ApolloniusOverlay.h)
  friend bool operator==(const TOverlays&, const TOverlays&) = default;
};

// The points the rabbit reaches before the dog: a circle, or words saying why there is none.
struct TApolloniusShape {
  QPointF Centre;
  double Radius = 0;
  QString Missing;  // empty when the circle is drawn
};

// An animal of a chase of several, with the number the readout names it by and its trail so far
// (a dog's: its centre before each step; a rabbit's: its centre at the start and since).
struct TPackAnimal {
  TAnimal Body;
  bool Dog = false;
  int Number = 1;  // 1-based, in the set-up's order
  QVector<QPointF> Trail;
};

struct TFieldScene {
  TAnimal Dog;
  TAnimal Rabbit;
  QRectF Hole;
  bool HoleVisible = true;
  // Animals of a scenario of their own (the mice), each with its track so far.
  QVector<TAnimal> Others;
  QVector<QVector<QPointF>> OtherTracks;
  // Where the dog's centre stood before each step so far: one asterisk centred on each.
  QVector<QPointF> DogTrail;
  // The rabbit's line: the centre of its start and of each place since.
  QVector<QPointF> RabbitLine;
  // The continuous chase up to the present time, and its dog and rabbit now.
  QVector<QPointF> Curve;
  std::optional<QPointF> CurveDog;
  std::optional<QPointF> CurveRabbit;
  std::optional<TRegionShape> Region;
  // With the curve: the scenario's published figures, and the fog's sighting point.
  QVector<TPublishedFigure> Published;
  std::optional<QPointF> Sighting;
  // The Apollonius circle of the rabbit against the dog at the step shown, or why there is none.
  std::optional<TApolloniusShape> Apollonius;
  // A chase of several dogs and rabbits: every animal numbered, with its trail (PackPainter.h).
  QVector<TPackAnimal> Pack;
  // Pursuers after the first (the second lion), drawn as the dog is.
  QVector<TAnimal> MorePursuers;
  // A round scene of its own (the lake, the arena), drawn under the animals.
  std::optional<TRoundScene> Round;
};

}  // namespace corvane::labwindow
