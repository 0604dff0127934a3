// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormReader.h"

#include <QWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LoadScaling.h"

namespace corvane {

// Does the parts of building a form from its layout that do not depend on the form's type, for the
// ReadForm template to call. ReadForm first has the form's own properties set, then the common
// ones of each control as it is made, and calls Finish once after the last. Finish needs the
// complete list of built controls, as tab order and labels link controls to one another.
TFont MakeFont(const TFontDesign& design) {
  return TFont{std::string(design.Name), design.Height, design.Bold, design.Underline,
               design.Color};
}

namespace form_reader {
namespace {

// The focusable widget that stands for a control in the tab order, if any.
QWidget* FocusTarget(TControl& control) {
  // The keyboard focus of a radio group goes to one of its items, not to the group's own widget.
  if (auto* group = dynamic_cast<TRadioGroup*>(&control)) return group->FocusItem();
  QWidget& widget = control.Widget();
  return (widget.focusPolicy() & Qt::TabFocus) != 0 ? &widget : nullptr;
}

// Chains the tab order: each parent's controls by their TabOrder, each followed by its own.
void SetTabOrder(const std::vector<TBuilt>& built, TForm& form) {
  std::map<QWidget*, std::vector<std::pair<int, TControl*>>> byParent;
  for (const TBuilt& b : built) {
    // A negative TabOrder keeps a control out of the map, so the walk below does not go into it
    // either.
    if (b.TabOrder >= 0)
      byParent[b.Control->Widget().parentWidget()].push_back({b.TabOrder, b.Control});
  }
  std::vector<QWidget*> chain;
  std::function<void(QWidget*)> walk = [&](QWidget* parent) {
    auto it = byParent.find(parent);
    if (it == byParent.end()) return;
    std::vector<std::pair<int, TControl*>> ordered = it->second;
    // Stable, so controls with equal TabOrder keep the order of the layout.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, control] : ordered) {
      if (QWidget* target = FocusTarget(*control)) chain.push_back(target);
      // Runs even when the control takes no focus itself: a panel without tab focus at 0, holding
      // two buttons, and a memo at 1 chain as button, button, memo.
      walk(&control->Widget());
    }
  };
  walk(&form);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Names every control a screen reader would otherwise announce by its kind alone.
void SetAccessibleNames(const std::vector<TBuilt>& built) {
  for (const TBuilt& b : built) {
    if (b.LabelledBy != nullptr) {
      QWidget* target = FocusTarget(*b.Control);
      // The buddy is the widget that can take the focus, if there is one, while the name goes to
      // the control itself. LabelledBy wins over AccessibleName.
      b.LabelledBy->setBuddy(target != nullptr ? target : &b.Control->Widget());
      b.Control->SetAccessibleName(b.LabelledBy->Caption());
    } else if (!b.AccessibleName.empty()) {
      b.Control->SetAccessibleName(std::string(b.AccessibleName));
    }
  }
}

}  // namespace

std::vector<std::string> Strings(std::span<const std::string_view> lines) {
  return {lines.begin(), lines.end()};
}

void ReadFormProperties(TForm& form, std::string_view caption, int width, int height,
                        int clientWidth, int clientHeight, TPosition position, TColor color,
                        const TFontDesign& font) {
  form.SetCaption(std::string(caption));
  form.SetClientSize(clientWidth, clientHeight);
  if (width > 0 && height > 0) form.SetDesignedOuterSize(width, height);
  form.SetPosition(position);
  form.SetColor(color);
  form.SetFont(MakeFont(font));
}

void SetCommonProperties(TControl& control, std::string_view name,
                         const std::optional<TFontDesign>& font, std::optional<TColor> color,
                         const TBoundsDesign& bounds, TAlign align, TDragMode dragMode,
                         TCursor cursor) {
  control.SetName(std::string(name));
  // Without a font or colour in the layout the setter is not called, so the control keeps what it
  // has.
  if (font) control.SetFont(MakeFont(*font));
  if (color) control.SetColor(*color);
  control.SetBounds(bounds.Left, bounds.Top, bounds.Width, bounds.Height);
  control.SetAlign(align);
  control.SetDragMode(dragMode);
  control.SetCursor(cursor);
}

void Finish(TForm& form, const std::vector<TBuilt>& built, int designPpi, int designTextHeight,
            int screenPpi) {
  SetTabOrder(built, form);
  SetAccessibleNames(built);
  // Scaling comes last, when the bounds and fonts of the form and its controls have all been set
  // in the layout's own units.
  ScaleAtLoad(form, designPpi, designTextHeight, screenPpi);
}

}  // namespace form_reader
}  // namespace corvane
