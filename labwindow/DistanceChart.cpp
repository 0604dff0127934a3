// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DistanceChart.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>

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
  chart()->setTitle(data.Title);
  figure_->setTitleText(data.Quantity);
  discrete_->replace(data.Discrete);
  continuous_->replace(data.Continuous);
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
  steps_->setRange(0, last);
  figure_->setRange(0, top_);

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
  PlaceLegend(*chart());
}

void TDistanceChart::resizeEvent(QResizeEvent* event) {
  QChartView::resizeEvent(event);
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
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  chart()->scene()->render(&p, QRectF(image.rect()), chart()->geometry());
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
    chart()->scene()->render(&p, QRectF(QPointF(0, 0), QSizeF(size)), chart()->geometry());
    p.end();
  }
  return WriteText(file, bytes, error);
}

}  // namespace corvane::labwindow
