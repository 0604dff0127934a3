#include <QWidget>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "FormSpec.h"
#include "LoadScaling.h"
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

TFont MakeFont(const TFontSpec& spec) {
  return TFont{std::string(spec.Name), spec.Height, spec.Bold, spec.Underline, spec.Color};
}

namespace {

std::vector<std::string> Strings(std::span<const std::string_view> lines) {
  return {lines.begin(), lines.end()};
}

template <typename Event>
Event Bind(std::string_view name, Event handler) {
  Q_ASSERT_X(name.empty() || handler, "ReadForm", "the layout names a handler the form lacks");
  return handler;
}

TControl& Create(TForm& form, const TControlSpec& spec, QWidget& parent) {
  switch (spec.Kind) {
    case TControlKind::Panel:
      return *new TPanel(&parent);
    case TControlKind::Label: {
      auto* label = new TLabel(&parent);
      label->SetCaption(std::string(spec.Caption));
      return *label;
    }
    case TControlKind::Button: {
      auto* button = new TButton(&parent);
      button->SetCaption(std::string(spec.Caption));
      button->OnClick = Bind(spec.OnClick, form.NotifyHandler(spec.OnClick));
      return *button;
    }
    case TControlKind::Memo: {
      auto* memo = new TMemo(&parent);
      memo->SetLines(Strings(spec.Lines));
      return *memo;
    }
    case TControlKind::RadioGroup: {
      auto* group = new TRadioGroup(&parent);
      group->SetCaption(std::string(spec.Caption));
      group->SetItems(Strings(spec.Lines));
      group->SetColumns(spec.Columns);
      group->SetItemIndex(spec.ItemIndex);
      return *group;
    }
    case TControlKind::StaticText: {
      auto* text = new TStaticText(&parent);
      text->SetCaption(std::string(spec.Caption));
      text->SetAlignment(spec.Alignment);
      text->OnClick = Bind(spec.OnClick, form.NotifyHandler(spec.OnClick));
      return *text;
    }
    case TControlKind::SpinEdit: {
      auto* spin = new TSpinEdit(&parent);
      spin->SetMinValue(spec.MinValue);
      spin->SetMaxValue(spec.MaxValue);
      spin->SetValue(spec.Value);
      return *spin;
    }
    case TControlKind::Shape: {
      auto* shape = new TShape(&parent);
      shape->SetShape(spec.Shape);
      shape->Brush().SetColor(spec.BrushColor);
      return *shape;
    }
    case TControlKind::Image: {
      auto* image = new TImage(&parent);
      image->SetTransparent(spec.Transparent);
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
void SetTabOrder(const std::vector<std::pair<const TControlSpec*, TControl*>>& built, TForm& form) {
  std::map<QWidget*, std::vector<std::pair<int, TControl*>>> byParent;
  for (const auto& [spec, control] : built) {
    if (spec->TabOrder >= 0)
      byParent[control->Widget().parentWidget()].push_back({spec->TabOrder, control});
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

}  // namespace

void ReadForm(TForm& form, const TFormSpec& spec) {
  form.SetCaption(std::string(spec.Caption));
  form.SetClientSize(spec.ClientWidth, spec.ClientHeight);
  form.SetPosition(spec.Position);
  form.SetColor(spec.Color);
  form.SetFont(MakeFont(spec.Font));
  form.OnActivate = Bind(spec.OnActivate, form.NotifyHandler(spec.OnActivate));

  std::vector<std::pair<const TControlSpec*, TControl*>> built;
  for (const TControlSpec& c : spec.Controls) {
    QWidget* parent = &form;
    if (!c.Parent.empty()) {
      TControl* owner = form.FindComponent(c.Parent);
      Q_ASSERT_X(owner != nullptr, "ReadForm", "a parent must come before its children");
      parent = &owner->Widget();
    }
    TControl& control = Create(form, c, *parent);
    control.SetName(std::string(c.Name));
    form.RegisterControl(control);
    if (c.Font) control.SetFont(MakeFont(*c.Font));
    if (c.Color) control.SetColor(*c.Color);
    control.SetBounds(c.Bounds.Left, c.Bounds.Top, c.Bounds.Width, c.Bounds.Height);
    if (auto* label = dynamic_cast<TLabel*>(&control)) label->SetCaption(std::string(c.Caption));
    control.SetAlign(c.Align);
    control.SetDragMode(c.DragMode);
    control.SetCursor(c.Cursor);
    control.OnDragOver = Bind(c.OnDragOver, form.DragOverHandler(c.OnDragOver));
    control.OnEndDrag = Bind(c.OnEndDrag, form.EndDragHandler(c.OnEndDrag));
    built.emplace_back(&c, &control);
  }
  SetTabOrder(built, form);
  ScaleAtLoad(form, spec.DesignPixelsPerInch, spec.DesignTextHeight, ScreenPixelsPerInch());
}

}  // namespace corvane
