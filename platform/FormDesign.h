// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "TColor.h"
#include "TControl.h"
#include "TForm.h"
#include "TMemo.h"
#include "TShape.h"
#include "TStaticText.h"

namespace corvane {

// A window's layout held as data: the form's own properties and every control's kind, parent,
// place, properties, texts, tab order and the names of its handlers. ReadForm builds it.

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

struct TControlDesign {
  TControlKind Kind;
  std::string_view Name;
  std::string_view Parent = {};  // empty: the form itself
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
  // Handlers, by the names the form publishes them under.
  std::string_view OnClick = {};
  std::string_view OnDragOver = {};
  std::string_view OnEndDrag = {};
  // What a screen reader calls the control: the caption of the label named in LabelledBy (which
  // becomes its buddy), else AccessibleName; a control with neither keeps what Qt gives it.
  std::string_view LabelledBy = {};
  std::string_view AccessibleName = {};
};

struct TFormDesign {
  std::string_view Caption;
  int Width = 0, Height = 0;  // the outer size, frame included; 0 when not designed
  int ClientWidth, ClientHeight;
  TPosition Position;
  TColor Color;
  TFontDesign Font;
  std::string_view OnActivate;
  // The screen density and the height of "0" in the form's font that the layout was made with.
  int DesignPixelsPerInch;
  int DesignTextHeight;
  std::span<const TControlDesign> Controls;
};

TFont MakeFont(const TFontDesign& design);

// Builds the form's controls from the layout in its order (which is their painting order within
// each parent, back to front), binds the named handlers, sets the tab order, and scales the
// whole to the screen (ScaleAtLoad). Runs no handler.
void ReadForm(TForm& form, const TFormDesign& design);

}  // namespace corvane
