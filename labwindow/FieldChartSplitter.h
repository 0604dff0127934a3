// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The field and the chart in the room the window leaves them: side by side where the room is
// wide, the chart under the field where it is narrow, whichever leaves less of the field view
// unused (the field keeps its shape, so a view of another shape shows room beside or under it);
// the chart takes what the field cannot use. A handle the user drags keeps its place until the
// room is resized.

#include <QPointer>
#include <QSplitter>

namespace corvane::labwindow {

// The field view's unused area, in view pixels, when a field of `fieldAspect` (width / height)
// is shown as large as it fits in `view`.
double UnusedArea(QSizeF view, double fieldAspect);

// How a room of `room` pixels is shared: the orientation and the field's part along it (the
// chart has the rest, less the handle). The field's part is as large as the field can use
// while the chart keeps at least `chartLeast`.
struct TShare {
  Qt::Orientation Orientation = Qt::Horizontal;
  int Field = 0;
};
TShare ShareOf(QSize room, int handle, double fieldAspect, QSize chartLeast, QSize fieldLeast);

class TFieldChartSplitter : public QSplitter {
  Q_OBJECT

 public:
  explicit TFieldChartSplitter(QWidget* parent = nullptr);
  // The field view and the chart, in that order; the field's shape is `fieldAspect`, and the
  // chart reads well from `chartReads` on (smaller, down to its least, it is squeezed).
  void SetParts(QWidget* field, QWidget* chart, double fieldAspect, QSize chartReads);
  // Shares the present room anew, as a first layout does.
  void Share();

  QSize minimumSizeHint() const override;
  // Side by side, each part at its own hint: the window's first size.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QPointer<QWidget> field_;
  QPointer<QWidget> chart_;
  double aspect_ = 1;
  QSize chartReads_;
};

}  // namespace corvane::labwindow
