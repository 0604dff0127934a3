// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "TColor.h"
#include "TControl.h"
#include "TForm.h"
#include "TMemo.h"
#include "TShape.h"
#include "TStaticText.h"

namespace corvane {

class TButton;
class TImage;
class TLabel;
class TPanel;
class TRadioGroup;
class TSpinEdit;

// A window's layout held as data, typed by the form it lays out: the form's own properties and
// every control's member of the form, parent, place, properties, texts, tab order and handlers
// (the form's own member functions). ReadForm builds it. A control or handler the form does not
// have, or one of the wrong kind, does not compile.

// In the order of the alternatives of TControlSlot.
enum class TControlKind {
  Panel,
  Label,
  Button,
  Memo,
  RadioGroup,
  StaticText,
  SpinEdit,
  Shape,
  Image
};

// The member of the form that a control is built into; its type says the control's kind.
template <typename Form>
using TControlSlot = std::variant<TPanel * Form::*, TLabel * Form::*, TButton * Form::*,
                                  TMemo * Form::*, TRadioGroup * Form::*, TStaticText * Form::*,
                                  TSpinEdit * Form::*, TShape * Form::*, TImage * Form::*>;

// A handler of the form, or none. Whether there is one is kept beside it, so that a layout's
// static check need not compare member function pointers (which some compilers cannot do in a
// constant expression when the sanitizers are on).
template <typename Handler>
struct THandlerOf {
  Handler Member = nullptr;
  bool Bound = false;

  constexpr THandlerOf() = default;
  constexpr THandlerOf(std::nullptr_t) {}
  constexpr THandlerOf(Handler member) : Member(member), Bound(true) {}
  constexpr explicit operator bool() const { return Bound; }
};

template <typename Form>
using TNotifyHandler = THandlerOf<void (Form::*)(TObject* Sender)>;
template <typename Form>
using TDragOverHandler = THandlerOf<void (Form::*)(TObject* Sender, TObject* Source, int X, int Y,
                                                   TDragState State, bool& Accept)>;
template <typename Form>
using TEndDragHandler = THandlerOf<void (Form::*)(TObject* Sender, TObject* Target, int X, int Y)>;

struct TFontDesign {
  std::string_view Name;
  int Height;
  bool Bold = false;
  bool Underline = false;
  TColor Color = clWindowText;
};

struct TBoundsDesign {
  int Left, Top, Width, Height;
};

template <typename Form>
struct TControlDesign {
  TControlSlot<Form> Into;
  // What the control is called where it is seen: its object name, for tools and tests.
  std::string_view Name;
  TPanel* Form::*Parent = nullptr;  // none: the form itself
  TBoundsDesign Bounds;
  TAlign Align = alNone;
  std::optional<TFontDesign> Font = std::nullopt;
  std::optional<TColor> Color = std::nullopt;
  std::string_view Caption = {};
  std::span<const std::string_view> Lines = {};  // a memo's lines or a radio group's items
  int TabOrder = -1;                             // -1: takes no place in the tab order
  // Kind-specific properties.
  TShapeType Shape = stRectangle;
  TColor BrushColor = clWhite;
  TDragMode DragMode = dmManual;
  int MinValue = 0, MaxValue = 0, Value = 0;
  int Columns = 1;
  int ItemIndex = -1;
  TScrollStyle ScrollBars = ssNone;
  bool Transparent = false;
  TAlignment Alignment = taLeftJustify;
  TCursor Cursor = crDefault;
  // Handlers; a click only on a button or a static text.
  TNotifyHandler<Form> OnClick = {};
  TDragOverHandler<Form> OnDragOver = {};
  TEndDragHandler<Form> OnEndDrag = {};
  // What a screen reader calls the control: the caption of the label in LabelledBy (which becomes
  // its buddy), else AccessibleName; a control with neither keeps what Qt gives it.
  TLabel* Form::*LabelledBy = nullptr;
  std::string_view AccessibleName = {};

  constexpr TControlKind Kind() const { return static_cast<TControlKind>(Into.index()); }
};

template <typename Form>
struct TFormDesign {
  std::string_view Caption;
  int Width = 0, Height = 0;  // the outer size, frame included; 0 when not designed
  int ClientWidth, ClientHeight;
  TPosition Position;
  TColor Color;
  TFontDesign Font;
  TNotifyHandler<Form> OnActivate = {};
  // The screen density and the height of "0" in the form's font that the layout was made with.
  int DesignPixelsPerInch;
  int DesignTextHeight;
  std::span<const TControlDesign<Form>> Controls;
};

// What the reader cannot see in the types: every parent comes before its children, and only
// buttons and static texts have a click. A layout checks itself with a static_assert.
template <typename Form>
constexpr bool WellOrdered(std::span<const TControlDesign<Form>> controls) {
  const auto builtBefore = [&](size_t row, const auto& member) {
    for (size_t i = 0; i < row; ++i) {
      if (const auto* into = std::get_if<std::decay_t<decltype(member)>>(&controls[i].Into);
          into != nullptr && *into == member) {
        return true;
      }
    }
    return false;
  };
  for (size_t row = 0; row < controls.size(); ++row) {
    const TControlDesign<Form>& c = controls[row];
    if (c.Parent != nullptr && !builtBefore(row, c.Parent)) return false;
    if (c.OnClick && c.Kind() != TControlKind::Button && c.Kind() != TControlKind::StaticText) {
      return false;
    }
  }
  return true;
}

}  // namespace corvane
