// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "FormDesign.h"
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

TFont MakeFont(const TFontDesign& design);

// The control a row of the layout was built into (none before ReadForm built it).
template <typename Form>
TControl* BuiltControl(const Form& form, const TControlDesign<Form>& design) {
  return std::visit([&](auto member) -> TControl* { return form.*member; }, design.Into);
}

namespace form_reader {

// One control as built, with what the reader finishes once every control exists.
struct TBuilt {
  TControl* Control;
  int TabOrder;
  TLabel* LabelledBy;
  std::string_view AccessibleName;
};

void ReadFormProperties(TForm& form, std::string_view caption, int width, int height,
                        int clientWidth, int clientHeight, TPosition position, TColor color,
                        const TFontDesign& font);
void SetCommonProperties(TControl& control, std::string_view name,
                         const std::optional<TFontDesign>& font, std::optional<TColor> color,
                         const TBoundsDesign& bounds, TAlign align, TDragMode dragMode,
                         TCursor cursor);
// Tab order, screen-reader names and scaling to the screen's density, once every control exists.
void Finish(TForm& form, const std::vector<TBuilt>& built, int designPpi, int designTextHeight,
            int screenPpi);
std::vector<std::string> Strings(std::span<const std::string_view> lines);

template <typename T, typename Form>
T* Create(const TControlDesign<Form>& c, QWidget& parent, int pixelsPerInch) {
  if constexpr (std::is_same_v<T, TImage>) {
    auto* image = new TImage(&parent, pixelsPerInch);
    image->SetTransparent(c.Transparent);
    return image;
  } else {
    auto* control = new T(&parent);
    if constexpr (std::is_same_v<T, TLabel> || std::is_same_v<T, TButton> ||
                  std::is_same_v<T, TStaticText> || std::is_same_v<T, TRadioGroup>) {
      control->SetCaption(std::string(c.Caption));
    }
    if constexpr (std::is_same_v<T, TMemo>) {
      control->SetLines(Strings(c.Lines));
      control->SetScrollBars(c.ScrollBars);
    } else if constexpr (std::is_same_v<T, TRadioGroup>) {
      control->SetItems(Strings(c.Lines));
      control->SetColumns(c.Columns);
      control->SetItemIndex(c.ItemIndex);
    } else if constexpr (std::is_same_v<T, TStaticText>) {
      control->SetAlignment(c.Alignment);
    } else if constexpr (std::is_same_v<T, TSpinEdit>) {
      control->SetMinValue(c.MinValue);
      control->SetMaxValue(c.MaxValue);
      control->SetValue(c.Value);
    } else if constexpr (std::is_same_v<T, TShape>) {
      control->SetShape(c.Shape);
      control->Brush().SetColor(c.BrushColor);
    }
    return control;
  }
}

}  // namespace form_reader

// Builds the form's controls from the layout in its order (which is their painting order within
// each parent, back to front) into the form's members, binds the form's handlers until the form
// is destroyed, sets the tab order, and scales the whole to the primary screen's density, read
// once here (ScaleAtLoad). Runs no handler.
template <typename Form>
void ReadForm(Form& form, const TFormDesign<Form>& design) {
  namespace fr = form_reader;
  fr::ReadFormProperties(form, design.Caption, design.Width, design.Height, design.ClientWidth,
                         design.ClientHeight, design.Position, design.Color, design.Font);
  const int ppi = ScreenPixelsPerInch();
  if (design.OnActivate) {
    form.Bind(form, form.OnActivate,
              [&form, h = design.OnActivate.Member](TObject* sender) { (form.*h)(sender); });
  }
  std::vector<fr::TBuilt> built;
  for (const TControlDesign<Form>& c : design.Controls) {
    // A parent comes before its children in the layout (WellOrdered).
    QWidget& parent = c.Parent != nullptr ? (form.*c.Parent)->Widget() : form;
    TControl& control = *std::visit(
        [&](auto member) -> TControl* {
          using T = std::remove_pointer_t<std::remove_reference_t<decltype(form.*member)>>;
          T* made = fr::Create<T>(c, parent, ppi);
          form.*member = made;
          if constexpr (requires { made->OnClick; }) {
            if (c.OnClick) {
              form.Bind(*made, made->OnClick,
                        [&form, h = c.OnClick.Member](TObject* sender) { (form.*h)(sender); });
            }
          }
          return made;
        },
        c.Into);
    fr::SetCommonProperties(control, c.Name, c.Font, c.Color, c.Bounds, c.Align, c.DragMode,
                            c.Cursor);
    if (c.OnDragOver) {
      form.Bind(control, control.OnDragOver,
                [&form, h = c.OnDragOver.Member](TObject* s, TObject* source, int x, int y,
                                                 TDragState state, bool& accept) {
                  (form.*h)(s, source, x, y, state, accept);
                });
    }
    if (c.OnEndDrag) {
      form.Bind(control, control.OnEndDrag,
                [&form, h = c.OnEndDrag.Member](TObject* s, TObject* target, int x, int y) {
                  (form.*h)(s, target, x, y);
                });
    }
    built.push_back({&control, c.TabOrder, nullptr, c.AccessibleName});
  }
  // Labels may come after the controls they name.
  for (size_t i = 0; i < design.Controls.size(); ++i) {
    if (design.Controls[i].LabelledBy != nullptr) {
      built[i].LabelledBy = form.*design.Controls[i].LabelledBy;
    }
  }
  fr::Finish(form, built, design.DesignPixelsPerInch, design.DesignTextHeight, ppi);
}

}  // namespace corvane
