// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1Layout.h"

#include <array>

#include "FieldDesign.h"

namespace corvane {
namespace {

constexpr TFontDesign kArial14{"Arial", -14};
constexpr TFontDesign kArial17BlueUnderlined{"Arial", -17, false, true, clBlue};
constexpr TFontDesign kArial20{"Arial", -20};
constexpr TFontDesign kArial20Bold{"Arial", -20, true};

constexpr std::array<std::string_view, 29> kIntroduction = {
    "Chase problems fill a whole book of puzzles, and the",
    "mathematics behind most of them (differential equations)",
    "is heavy going. The first approach, though, needs none",
    "of it: at every moment the dog runs straight toward the",
    "place where the rabbit is right now. That rule is",
    "straightforward to simulate one step at a time, and it",
    "is fun to watch.",
    "",
    "A dog that is faster than the rabbit always reaches its",
    "goal, as long as the field is large enough. To give the",
    "rabbit a chance, there is a hole where it is safe. In",
    "this version the rabbit runs due north to its hole.",
    "You can drag the dog to any starting position before",
    "the chase, and set the speed of each animal with the",
    "boxes below.",
    "",
    "Ideas for later versions:",
    "* Let the rabbit and the hole be dragged as well, and",
    "  let the rabbit leave its straight path.",
    "* Turn the animal pictures toward their heading (for now",
    "  the dog is drawn as a circle to sidestep this).",
    "* Solve the chase curve's differential equation, so the",
    "  dog can head for where the rabbit will be.",
    "* Other chase problems from the same collection:",
    "  - a duck swimming in a circle round a pond;",
    "  - catching a boat in fog that keeps a fixed speed and",
    "    a straight course in a direction nobody can see.",
    "",
    "",
};

constexpr std::array<std::string_view, 2> kDragHint = {"Drag the dog to a new ",
                                                       "starting position if desired."};
constexpr std::array<std::string_view, 2> kNoYes = {"No", "Yes"};

using enum TControlKind;

// The shapes stand where the chase model's designed field puts them: the layout's pixels at its
// design density are the field's pixels.
constexpr TBoundsDesign AsDesigned(const TShapeBounds& b) {
  return {b.Left, b.Top, b.Width, b.Height};
}

// Within each parent, the order here is the creation order: back to front.
constexpr std::array kControls = {
    TControlDesign{
        .Kind = StaticText,
        .Name = "StaticText1",
        .Bounds = {0, 663, 1362, 23},
        .Align = alBottom,
        .Font = kArial17BlueUnderlined,
        .Caption = "Corvane \u00a9 2026 the Corvane developers \u00b7 corvane.example.org",
        .TabOrder = 0,
        .Alignment = taCenter,
        .Cursor = crHandPoint,
        .OnClick = "StaticText1Click"},
    TControlDesign{.Kind = Panel,
                   .Name = "Panel1",
                   .Bounds = {0, 0, 1362, 663},
                   .Align = alClient,
                   .Font = kArial20,
                   .Color = clWindow,
                   .TabOrder = 1},
    TControlDesign{.Kind = Memo,
                   .Name = "Memo2",
                   .Parent = "Panel1",
                   .Bounds = {24, 8, 673, 465},
                   .Color = TColor{0xDDFFFF},
                   .Lines = kIntroduction,
                   .TabOrder = 2,
                   .ScrollBars = ssVertical,
                   .AccessibleName = "Introduction"},
    TControlDesign{.Kind = Label,
                   .Name = "Label1",
                   .Parent = "Panel1",
                   .Bounds = {328, 496, 120, 23},
                   .Caption = "Rabbit Speed"},
    TControlDesign{.Kind = Label,
                   .Name = "Label2",
                   .Parent = "Panel1",
                   .Bounds = {328, 536, 99, 23},
                   .Caption = "Dog Speed"},
    TControlDesign{.Kind = SpinEdit,
                   .Name = "RSpeed",
                   .Parent = "Panel1",
                   .Bounds = {456, 488, 49, 34},
                   .TabOrder = 4,
                   .MinValue = 0,
                   .MaxValue = 10,
                   .Value = 2,
                   .LabelledBy = "Label1"},
    TControlDesign{.Kind = SpinEdit,
                   .Name = "DSpeed",
                   .Parent = "Panel1",
                   .Bounds = {456, 528, 49, 34},
                   .TabOrder = 5,
                   .MinValue = 0,
                   .MaxValue = 10,
                   .Value = 5,
                   .LabelledBy = "Label2"},
    TControlDesign{.Kind = Memo,
                   .Name = "Memo1",
                   .Parent = "Panel1",
                   .Bounds = {24, 488, 273, 65},
                   .Color = clSkyBlue,
                   .Lines = kDragHint,
                   .TabOrder = 7,
                   .AccessibleName = "Dragging hint"},
    TControlDesign{.Kind = RadioGroup,
                   .Name = "HungryGrp",
                   .Parent = "Panel1",
                   .Bounds = {24, 560, 233, 57},
                   .Font = kArial20,
                   .Color = clSkyBlue,
                   .Caption = "Is Rover  hungry?",
                   .Lines = kNoYes,
                   .TabOrder = 0,
                   .Columns = 2,
                   .ItemIndex = 0},
    TControlDesign{.Kind = Button,
                   .Name = "MoveBtn",
                   .Parent = "Panel1",
                   .Bounds = {329, 591, 208, 28},
                   .Font = kArial20Bold,
                   .Caption = "Start the chase!",
                   .TabOrder = 1,
                   .OnClick = "MoveBtnClick"},
    TControlDesign{.Kind = Button,
                   .Name = "ResetBtn",
                   .Parent = "Panel1",
                   .Bounds = {712, 599, 161, 28},
                   .Caption = "Reset",
                   .TabOrder = 6,
                   .OnClick = "ResetBtnClick"},
    TControlDesign{.Kind = Panel,
                   .Name = "Panel2",
                   .Parent = "Panel1",
                   .Bounds = {712, 8, 641, 577},
                   .Color = clWindow,
                   .TabOrder = 3,
                   .OnDragOver = "ImageDragOver",
                   .AccessibleName = "Field"},
    TControlDesign{.Kind = Image,
                   .Name = "Image1",
                   .Parent = "Panel2",
                   .Bounds = {1, 1, 639, 575},
                   .Align = alClient,
                   .Transparent = true,
                   .OnDragOver = "ImageDragOver",
                   .AccessibleName = "Trails"},
    TControlDesign{.Kind = Shape,
                   .Name = "DogShape",
                   .Parent = "Panel2",
                   .Bounds = AsDesigned(kDesignedDog),
                   .Shape = stEllipse,
                   .BrushColor = kDogColor,
                   .DragMode = dmAutomatic,
                   .OnEndDrag = "ShapeEndDrag",
                   .LabelledBy = "DogName"},
    TControlDesign{.Kind = Shape,
                   .Name = "RabbitShape",
                   .Parent = "Panel2",
                   .Bounds = AsDesigned(kDesignedRabbit),
                   .Shape = stEllipse,
                   .BrushColor = kRabbitColor,
                   .LabelledBy = "RabbitName"},
    TControlDesign{.Kind = Label,
                   .Name = "DogName",
                   .Parent = "Panel2",
                   .Bounds = {64, 464, 36, 23},
                   .Caption = "Dog"},
    TControlDesign{.Kind = Label,
                   .Name = "RabbitName",
                   .Parent = "Panel2",
                   .Bounds = {536, 464, 57, 23},
                   .Caption = "Rabbit"},
    TControlDesign{.Kind = Label,
                   .Name = "HoleName",
                   .Parent = "Panel2",
                   .Bounds = {544, 32, 39, 23},
                   .Caption = "Hole"},
    // The hole may be dragged, but nothing handles its drop.
    TControlDesign{.Kind = Shape,
                   .Name = "HoleShape",
                   .Parent = "Panel2",
                   .Bounds = AsDesigned(kDesignedHole),
                   .Shape = stCircle,
                   .BrushColor = kHoleColor,
                   .DragMode = dmAutomatic,
                   .LabelledBy = "HoleName"},
};

constexpr TFormDesign kForm1{
    .Caption = "Corvane",
    .Width = 1370,
    .Height = 723,
    .ClientWidth = 1362,
    .ClientHeight = 686,
    .Position = poScreenCenter,
    .Color = clBtnFace,
    .Font = kArial14,
    .OnActivate = "FormActivate",
    .DesignPixelsPerInch = 120,
    .DesignTextHeight = 16,
    .Controls = kControls,
};

}  // namespace

const TFormDesign& Form1Layout() {
  return kForm1;
}

}  // namespace corvane
