// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "FormDesign.h"
#include "LoadScaling.h"
#include "ScreenDensity.h"
#include "TButton.h"
#include "TImage.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"
#include "TRadioGroup.h"
#include "TShape.h"
#include "TSpinEdit.h"
#include "TStaticText.h"

namespace corvane {

TFont MakeFont(const TFontDesign& design) {
  return TFont{std::string(design.Name), design.Height, design.Bold, design.Underline,
               design.Color};
}

namespace {

std::vector<std::string> Strings(std::span<const std::string_view> lines) {
  return {lines.begin(), lines.end()};
}

TControl& Create(TForm& form, const TControlDesign& design, QWidget& parent) {
  switch (design.Kind) {
    case TControlKind::Panel:
      return *new TPanel(&parent);
    case TControlKind::Label: {
      auto* label = new TLabel(&parent);
      label->SetCaption(std::string(design.Caption));
      return *label;
    }
    case TControlKind::Button: {
      auto* button = new TButton(&parent);
      button->SetCaption(std::string(design.Caption));
      form.Bind(design.OnClick, *button, button->OnClick);
      return *button;
    }
    case TControlKind::Memo: {
      auto* memo = new TMemo(&parent);
      memo->SetLines(Strings(design.Lines));
      memo->SetScrollBars(design.ScrollBars);
      return *memo;
    }
    case TControlKind::RadioGroup: {
      auto* group = new TRadioGroup(&parent);
      group->SetCaption(std::string(design.Caption));
      group->SetItems(Strings(design.Lines));
      group->SetColumns(design.Columns);
      group->SetItemIndex(design.ItemIndex);
      return *group;
    }
    case TControlKind::StaticText: {
      auto* text = new TStaticText(&parent);
      text->SetCaption(std::string(design.Caption));
      text->SetAlignment(design.Alignment);
      form.Bind(design.OnClick, *text, text->OnClick);
      return *text;
    }
    case TControlKind::SpinEdit: {
      auto* spin = new TSpinEdit(&parent);
      spin->SetMinValue(design.MinValue);
      spin->SetMaxValue(design.MaxValue);
      spin->SetValue(design.Value);
      return *spin;
    }
    case TControlKind::Shape: {
      auto* shape = new TShape(&parent);
      shape->SetShape(design.Shape);
      shape->Brush().SetColor(design.BrushColor);
      return *shape;
    }
    case TControlKind::Image: {
      auto* image = new TImage(&parent);
      image->SetTransparent(design.Transparent);
      return *image;
    }
  }
  Q_UNREACHABLE();
}

// The focusable widget that stands for a control in the tab order, if any.
QWidget* FocusTarget(TControl& control) {
  if (auto* group = dynamic_cast<TRadioGroup*>(&control)) return group->FocusItem();
  QWidget& widget = control.Widget();
  return (widget.focusPolicy() & Qt::TabFocus) != 0 ? &widget : nullptr;
}

// Chains the tab order: each parent's controls by their TabOrder, each followed by its own.
void SetTabOrder(const std::vector<std::pair<const TControlDesign*, TControl*>>& built,
                 TForm& form) {
  std::map<QWidget*, std::vector<std::pair<int, TControl*>>> byParent;
  for (const auto& [design, control] : built) {
    if (design->TabOrder >= 0)
      byParent[control->Widget().parentWidget()].push_back({design->TabOrder, control});
  }
  std::vector<QWidget*> chain;
  std::function<void(QWidget*)> walk = [&](QWidget* parent) {
    auto it = byParent.find(parent);
    if (it == byParent.end()) return;
    std::vector<std::pair<int, TControl*>> ordered = it->second;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, control] : ordered) {
      if (QWidget* target = FocusTarget(*control)) chain.push_back(target);
      walk(&control->Widget());
    }
  };
  walk(&form);
  for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// Names every control a screen reader would otherwise announce by its kind alone. A label
// named for another control must exist: a misspelt name stops the program in every build.
void SetAccessibleNames(const std::vector<std::pair<const TControlDesign*, TControl*>>& built,
                        const TForm& form) {
  for (const auto& [design, control] : built) {
    if (!design->LabelledBy.empty()) {
      auto* label = dynamic_cast<TLabel*>(form.FindComponent(design->LabelledBy));
      if (label == nullptr) {
        qFatal("ReadForm: %s is labelled by %s, which is no label of the form",
               std::string(design->Name).c_str(), std::string(design->LabelledBy).c_str());
      }
      QWidget* target = FocusTarget(*control);
      label->setBuddy(target != nullptr ? target : &control->Widget());
      control->SetAccessibleName(label->Caption());
    } else if (!design->AccessibleName.empty()) {
      control->SetAccessibleName(std::string(design->AccessibleName));
    }
  }
}

}  // namespace

void ReadForm(TForm& form, const TFormDesign& design) {
  form.SetCaption(std::string(design.Caption));
  form.SetClientSize(design.ClientWidth, design.ClientHeight);
  if (design.Width > 0 && design.Height > 0) form.SetDesignedOuterSize(design.Width, design.Height);
  form.SetPosition(design.Position);
  form.SetColor(design.Color);
  form.SetFont(MakeFont(design.Font));
  form.Bind(design.OnActivate, form, form.OnActivate);

  std::vector<std::pair<const TControlDesign*, TControl*>> built;
  for (const TControlDesign& c : design.Controls) {
    QWidget* parent = &form;
    if (!c.Parent.empty()) {
      // A parent comes before its children in the layout.
      parent = &form.Component<TControl>(c.Parent).Widget();
    }
    TControl& control = Create(form, c, *parent);
    control.SetName(std::string(c.Name));
    form.RegisterControl(control);
    if (c.Font) control.SetFont(MakeFont(*c.Font));
    if (c.Color) control.SetColor(*c.Color);
    control.SetBounds(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width, c.Bounds.Height);
    control.SetAlign(c.Align);
    control.SetDragMode(c.DragMode);
    control.SetCursor(c.Cursor);
    form.Bind(c.OnDragOver, control, control.OnDragOver);
    form.Bind(c.OnEndDrag, control, control.OnEndDrag);
    built.emplace_back(&c, &control);
  }
  SetTabOrder(built, form);
  SetAccessibleNames(built, form);
  ScaleAtLoad(form, design.DesignPixelsPerInch, design.DesignTextHeight, ScreenPixelsPerInch());
}

}  // namespace corvane
