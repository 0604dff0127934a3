// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DistanceChart.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLegendMarker>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "ChartLegend.h"
#include "Export.h"

namespace corvane::labwindow {
namespace {

// The chart's pens: the discrete chase as the dog is drawn, the continuous as the field's curve.
const QColor kDiscreteColour(184, 94, 71);
const QColor kContinuousColour(20, 40, 160);
const QColor kLevelColour(90, 90, 90);
const QColor kMarkerColour(230, 120, 0);

// The least a window gives the chart: its lines, if not all its numbers.
constexpr QSize kLeast(220, 240);

QLineSeries* NewSeries(QChart* chart, const QString& name, const QPen& pen) {
  auto* s = new QLineSeries(chart);
  s->setName(name);
  s->setPen(pen);
  chart->addSeries(s);
  return s;
}

// What the chart keeps about the title: its margins, the title text's own and its layout's,
// reckoned generously so that a line never comes out wider than the title is given.
constexpr double kTitleMargin = 24;

// `text` broken between its words into lines of at most `width` pixels, as rich text (which the
// chart's title is read as); a word wider than a line keeps a line of its own.
QString WrappedText(const QString& text, const QFont& font, double width) {
  const QFontMetricsF metrics(font);
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      lines << line.toHtmlEscaped();
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line.toHtmlEscaped();
  return lines.join(QStringLiteral("<br>"));
}

}  // namespace

// Made with its chart: a chart view made without one makes a chart of its own, which setChart
// would release to nobody.
TDistanceChart::TDistanceChart(QWidget* parent) : QChartView(new QChart, parent) {
  setAccessibleName(tr("Chart"));
  setRenderHint(QPainter::Antialiasing, true);
  QChart* chart = this->chart();
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The whole name is in the tooltip too.
  chart->legend()->setShowToolTips(true);
  chart->setMargins(QMargins(4, 4, 4, 4));
  // The chart's own least size (its parts' least, the legend's rows among them) would make the
  // view as tall; the view's least is the window's to keep.
  chart->setMinimumSize(QSizeF(kLeast));
  discrete_ = NewSeries(chart, tr("discrete"), QPen(kDiscreteColour, 2));
  continuous_ = NewSeries(chart, tr("continuous"), QPen(kContinuousColour, 1.5));
  marker_ = NewSeries(chart, tr("step shown"), QPen(kMarkerColour, 1.5));
  steps_ = new QValueAxis(chart);
  steps_->setTitleText(tr("step"));
  steps_->setLabelFormat(QStringLiteral("%d"));
  figure_ = new QValueAxis(chart);
  chart->addAxis(steps_, Qt::AlignBottom);
  chart->addAxis(figure_, Qt::AlignLeft);
  for (QLineSeries* s : {discrete_, continuous_, marker_}) {
    s->attachAxis(steps_);
    s->attachAxis(figure_);
  }
  // The plot's size and the axis's range say which steps share a pixel column.
  connect(chart, &QChart::plotAreaChanged, this, [this] { DrawLines(devicePixelRatioF()); });
  connect(steps_, &QValueAxis::rangeChanged, this, [this] { DrawLines(devicePixelRatioF()); });
}

QSize TDistanceChart::sizeHint() const {
  return {360, 576};
}

QSize TDistanceChart::minimumSizeHint() const {
  return kLeast;
}

QSize TDistanceChart::ReadableSize() const {
  return {220, 340};
}

void TDistanceChart::SetData(const TChartData& data) {
  data_ = data;
  figure_->setTitleText(data.Quantity);
  // A chase without a continuous counterpart draws no such line, and its legend names none.
  const bool continuous = !data.Continuous.isEmpty();
  continuous_->setVisible(continuous);
  for (QLegendMarker* m : chart()->legend()->markers(continuous_)) m->setVisible(continuous);
  double last = 1;
  double top = 1;
  for (const QVector<QPointF>* series : {&data.Discrete, &data.Continuous}) {
    for (const QPointF& p : *series) {
      last = std::max(last, p.x());
      top = std::max(top, p.y());
    }
  }
  for (const TChartLevel& level : data.Levels) top = std::max(top, level.Value);
  top_ = top * 1.05;
  // Draws the lines even when the range stays.
  const QSignalBlocker quiet(steps_);
  steps_->setRange(0, last);
  figure_->setRange(0, top_);
  DrawLines(devicePixelRatioF());

  for (QLineSeries* s : levels_) {
    chart()->removeSeries(s);
    delete s;
  }
  levels_.clear();
  for (const TChartLevel& level : data.Levels) {
    // The legend reads its names as rich text: "caught < 33 px" would lose all from the "<".
    QLineSeries* s =
        NewSeries(chart(), level.Name.toHtmlEscaped(), QPen(kLevelColour, 1, Qt::DashLine));
    s->replace(QList<QPointF>{{0, level.Value}, {last, level.Value}});
    s->attachAxis(steps_);
    s->attachAxis(figure_);
    levels_.push_back(s);
  }
  PlaceMarker();
  PlaceTitle();
  PlaceLegend(*chart());
}

void TDistanceChart::SetThinned(bool thinned) {
  thinned_ = thinned;
  DrawLines(devicePixelRatioF());
}

void TDistanceChart::DrawLines(double scale) const {
  const QRectF plot = chart()->plotArea();
  const double range = steps_->max() - steps_->min();
  if (!thinned_ || scale <= 0 || plot.width() <= 0 || !(range > 0)) {
    discrete_->replace(data_.Discrete);
    continuous_->replace(data_.Continuous);
    return;
  }
  // Device pixel columns from the chart's left edge, the plot's first at plot.left() * scale.
  TColumns columns;
  columns.PerX = plot.width() * scale / range;
  columns.FirstX = steps_->min() - plot.left() * scale / columns.PerX;
  columns.Least = std::floor(plot.left() * scale);
  columns.Most = std::ceil(plot.right() * scale);
  discrete_->replace(ThinnedPerColumn(data_.Discrete, columns));
  continuous_->replace(ThinnedPerColumn(data_.Continuous, columns));
}

void TDistanceChart::PlaceTitle() {
  const double width = chart()->size().width() - 2 * kTitleMargin;
  const QString title = width > 0 ? WrappedText(data_.Title, chart()->titleFont(), width)
                                  : data_.Title.toHtmlEscaped();
  if (title != chart()->title()) chart()->setTitle(title);
}

void TDistanceChart::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
  PlaceTitle();
  PlaceLegend(*chart());
}

void TDistanceChart::SetStep(int64_t step) {
  if (step == step_) return;
  step_ = step;
  PlaceMarker();
}

void TDistanceChart::PlaceMarker() {
  marker_->replace(QList<QPointF>{{double(step_), 0}, {double(step_), top_}});
}

QImage TDistanceChart::Picture(QSize size) const {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) return image;
  image.fill(Qt::white);
  // Thinned for the picture's own pixels, which may be more than the screen's.
  const double width = chart()->geometry().width();
  if (width > 0) DrawLines(size.width() / width);
  {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    chart()->scene()->render(&p, QRectF(image.rect()), chart()->geometry());
  }
  DrawLines(devicePixelRatioF());
  return image;
}

bool TDistanceChart::WriteSvg(const QString& file, const QString& title, QString* error) const {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    const QSize size = chart()->geometry().size().toSize();
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(data_.Title);
    QPainter p;
    if (!p.begin(&svg)) {
      if (error) *error = tr("Could not draw the chart.");
      return false;
    }
    // A drawing a reader may enlarge at will holds every point.
    DrawLines(0);
    chart()->scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(size)), chart()->geometry());
    p.end();
    DrawLines(devicePixelRatioF());
  }
  return WriteText(file, bytes, error);
}

}  // namespace corvane::labwindow
