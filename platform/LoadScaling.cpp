// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LoadScaling.h"

#include <QGuiApplication>
#include <QScreen>
#include <functional>

#include "MulDiv.h"
#include "TForm.h"

namespace corvane {

namespace {

void ScaleControl(TControl& control, int m, int d, int ppi) {
  const int left = MulDiv(control.Left(), m, d);
  const int top = MulDiv(control.Top(), m, d);
  const int right = MulDiv(control.Left() + control.Width(), m, d);
  const int bottom = MulDiv(control.Top() + control.Height(), m, d);
  if (!control.ParentFont()) {
    TFont font = control.Font();
    SetFontSizeInPoints(font, MulDiv(FontSizeInPoints(font, ppi), m, d), ppi);
    control.SetFont(font);
  }
  control.SetBounds(left, top, right - left, bottom - top);
}

// Every control inside the widget, at every depth, parents before their children.
void ForEachControlInside(QWidget& widget, const std::function<void(TControl&)>& visit) {
  for (QObject* object : widget.children()) {
    auto* child = qobject_cast<QWidget*>(object);
    if (child == nullptr || child->isWindow()) continue;
    if (auto* control = dynamic_cast<TControl*>(child)) visit(*control);
    ForEachControlInside(*child, visit);
  }
}

}  // namespace

void ScaleAtLoad(TForm& form, int designPpi, int designTextHeight, int screenPpi) {
  if (screenPpi == designPpi) return;
  TFont font = form.Font();
  font.Height = MulDiv(font.Height, screenPpi, designPpi);
  form.SetFont(font);
  // The ratio: the measured height of "0" in the form's scaled font, over the height recorded
  // with the layout.
  const int multiplier = TextHeight(ToQFont(font));
  const int divisor = designTextHeight;
  if (multiplier == divisor) return;
  ForEachControlInside(
      form, [&](TControl& control) { ScaleControl(control, multiplier, divisor, screenPpi); });
  if (multiplier > divisor) {
    // Controls that grew would stand past the window's edges: the client area grows with them,
    // as far as the window, frame included, fits the screen's available area.
    QSize client(MulDiv(form.width(), multiplier, divisor),
                 MulDiv(form.height(), multiplier, divisor));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      client = client.boundedTo(screen->availableGeometry().size() - form.FrameExtraOrDesigned());
    }
    form.SetClientSize(client.width(), client.height());
  }
  form.Realign();
}

}  // namespace corvane
