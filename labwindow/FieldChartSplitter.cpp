// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldChartSplitter.h"

#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace corvane::labwindow {

double UnusedArea(QSizeF view, double fieldAspect) {
  if (view.isEmpty()) return 0;
  const double width = std::min(view.width(), view.height() * fieldAspect);
  return view.width() * view.height() - width * (width / fieldAspect);
}

TShare ShareOf(QSize room, int handle, double fieldAspect, QSize chartLeast, QSize fieldLeast) {
  // Side by side: the field as wide as its height lets it be, the chart at least its width.
  const int acrossRoom = room.width() - handle;
  const int across = std::clamp(int(std::ceil(room.height() * fieldAspect)), fieldLeast.width(),
                                std::max(fieldLeast.width(), acrossRoom - chartLeast.width()));
  // Stacked: the field as tall as the width lets it be, the chart at least its height.
  const int alongRoom = room.height() - handle;
  const int along = std::clamp(int(std::ceil(room.width() / fieldAspect)), fieldLeast.height(),
                               std::max(fieldLeast.height(), alongRoom - chartLeast.height()));
  const TShare sideBySide{Qt::Horizontal, across};
  const TShare stacked{Qt::Vertical, along};
  // One whose chart would be squeezed only where the other's would be too.
  const bool acrossFits = acrossRoom - across >= chartLeast.width();
  const bool alongFits = alongRoom - along >= chartLeast.height();
  if (acrossFits != alongFits) return acrossFits ? sideBySide : stacked;
  // The larger field, and of two alike the view that leaves less unused.
  const QSizeF acrossView(across, room.height());
  const QSizeF alongView(room.width(), along);
  const auto shown = [fieldAspect](QSizeF view) {
    return view.width() * view.height() - UnusedArea(view, fieldAspect);
  };
  if (shown(acrossView) != shown(alongView)) {
    return shown(acrossView) > shown(alongView) ? sideBySide : stacked;
  }
  return UnusedArea(acrossView, fieldAspect) <= UnusedArea(alongView, fieldAspect) ? sideBySide
                                                                                   : stacked;
}

TFieldChartSplitter::TFieldChartSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
  setChildrenCollapsible(false);
}

void TFieldChartSplitter::SetParts(QWidget* field, QWidget* chart, double fieldAspect,
                                   QSize chartReads) {
  field_ = field;
  chart_ = chart;
  aspect_ = fieldAspect;
  chartReads_ = chartReads;
  addWidget(field);
  addWidget(chart);
  // The field takes what the window gains; the chart keeps its size until dragged.
  setStretchFactor(0, 1);
  setStretchFactor(1, 0);
}

// The least room holds the chart under the least field: narrow enough for a small screen, where
// the chart goes under the field anyway.
QSize TFieldChartSplitter::minimumSizeHint() const {
  if (!field_ || !chart_) return QSplitter::minimumSizeHint();
  const QSize f = field_->minimumSizeHint();
  if (chart_->isHidden()) return f;
  const QSize c = chart_->minimumSizeHint();
  return {std::max(f.width(), c.width()), f.height() + handleWidth() + c.height()};
}

QSize TFieldChartSplitter::sizeHint() const {
  if (!field_ || !chart_) return QSplitter::sizeHint();
  const QSize f = field_->sizeHint();
  if (chart_->isHidden()) return f;
  const QSize c = chart_->sizeHint();
  return {f.width() + handleWidth() + c.width(), std::max(f.height(), c.height())};
}

void TFieldChartSplitter::Share() {
  if (!field_ || !chart_) return;
  if (chart_->isHidden()) return;
  // The chart as its parts read (its axes' numbers, its legend's rows) where there is room for
  // that; the window's least size only holds its least.
  const QSize chartNeeds = chartReads_.expandedTo(chart_->minimumSizeHint());
  const QSize fieldLeast = field_->minimumSizeHint();
  TShare share = ShareOf(size(), handleWidth(), aspect_, chartNeeds, fieldLeast);
  if (chartNeeds != chart_->minimumSizeHint()) {
    const TShare least =
        ShareOf(size(), handleWidth(), aspect_, chart_->minimumSizeHint(), fieldLeast);
    const int room = (share.Orientation == Qt::Horizontal ? width() : height()) - handleWidth();
    const int chartGets = room - share.Field;
    const bool needsMet = share.Orientation == Qt::Horizontal ? chartGets >= chartNeeds.width()
                                                              : chartGets >= chartNeeds.height();
    if (!needsMet) share = least;
  }
  if (orientation() != share.Orientation) setOrientation(share.Orientation);
  const int room = (share.Orientation == Qt::Horizontal ? width() : height()) - handleWidth();
  setSizes({share.Field, std::max(0, room - share.Field)});
}

void TFieldChartSplitter::resizeEvent(QResizeEvent* event) {
  QSplitter::resizeEvent(event);
  Share();
}

}  // namespace corvane::labwindow
