// SPDX-FileCopyrightText: 2026 The Corvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form1Layout.h"

#include <array>

#include "FieldDesign.h"
#include "U_Corvane_A.h"

namespace corvane {
namespace {

// Sets out the main window as compile-time data: fonts, texts, one entry per control and the
// form's own properties. An entry pairs a TForm1 member pointer with the control's designed place,
// look and handlers, so no widget is created here. TForm1's constructor gets the table through
// Form1Layout and gives it to ReadForm, which fills the members. The places matter after loading
// too: FormActivate records where the loaded dog and rabbit shapes stand, and ResetBtnClick puts
// them back there.
constexpr TFontDesign kArial14{"Arial", -14};
// The flags go by position, bold first and then underline, so the false has to stay for the true
// to mean underlined. The blue and the underline go with the hand cursor and the click handler of
// StaticText1, which make the credit line behave as a link.
constexpr TFontDesign kArial17BlueUnderlined{"Arial", -17, false, true, clBlue};
constexpr TFontDesign kArial20{"Arial", -20};
constexpr TFontDesign kArial20Bold{"Arial", -20, true};

// One entry per line of Memo2, broken by hand. The size is written out, so it has to change with
// the text: an entry too many fails to compile, but one too few compiles and leaves a default,
// empty view at the end. The views point at string literals, which live as long as the program.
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

// The dragging offered here depends on entries further down: DogShape's automatic drag mode, and
// ImageDragOver on both Panel2 and Image1, which moves the dog while it is dragged. Changing
// either of them makes this hint untrue.
constexpr std::array<std::string_view, 2> kDragHint = {"Drag the dog to a new ",
                                                       "starting position if desired."};
// The order carries meaning. MoveBtnClick takes the dog as hungry when HungryGrp's ItemIndex is 1,
// which is "Yes" here, and the group starts at index 0, "No". Swapping the two, or putting a
// choice before them, would change the chase without any compile error.
constexpr std::array<std::string_view, 2> kNoYes = {"No", "Yes"};

// The shapes stand where the chase model's designed field puts them: the layout's pixels at its
// design density are the field's pixels.
constexpr TBoundsDesign AsDesigned(const TShapeBounds& b) {
  // Both types hold left, top, width and height in pixels, so the values pass over unchanged and
  // without an offset: they are relative to Panel2, the parent of all three shapes. Being
  // constexpr, the conversion can be used inside kControls, which must itself be a constant for
  // the check below it.
  return {b.Left, b.Top, b.Width, b.Height};
}

// Within each parent, the order here is the creation order: back to front.
constexpr std::array kControls = {
    TControlDesign<TForm1>{.Into = &TForm1::StaticText1,
                           .Name = "StaticText1",
                           .Bounds = {0, 663, 1362, 23},
                           .Align = alBottom,
                           .Font = kArial17BlueUnderlined,
                           .Caption = kCreditLine,
                           .TabOrder = 0,
                           .Alignment = taCenter,
                           .Cursor = crHandPoint,
                           .OnClick = &TForm1::StaticText1Click},
    TControlDesign<TForm1>{.Into = &TForm1::Panel1,
                           .Name = "Panel1",
                           .Bounds = {0, 0, 1362, 663},
                           .Align = alClient,
                           .Font = kArial20,
                           .Color = clWindow,
                           .TabOrder = 1},
    TControlDesign<TForm1>{.Into = &TForm1::Memo2,
                           .Name = "Memo2",
                           .Parent = &TForm1::Panel1,
                           .Bounds = {24, 8, 673, 465},
                           .Color = TColor{0xDDFFFF},
                           .Lines = kIntroduction,
                           .TabOrder = 2,
                           .ScrollBars = ssVertical,
                           .AccessibleName = "Introduction"},
    TControlDesign<TForm1>{.Into = &TForm1::Label1,
                           .Name = "Label1",
                           .Parent = &TForm1::Panel1,
                           .Bounds = {328, 496, 120, 23},
                           .Caption = "Rabbit Speed"},
    TControlDesign<TForm1>{.Into = &TForm1::Label2,
                           .Name = "Label2",
                           .Parent = &TForm1::Panel1,
                           .Bounds = {328, 536, 99, 23},
                           .Caption = "Dog Speed"},
    TControlDesign<TForm1>{.Into = &TForm1::RSpeed,
                           .Name = "RSpeed",
                           .Parent = &TForm1::Panel1,
                           .Bounds = {456, 488, 49, 34},
                           .TabOrder = 4,
                           .MinValue = 0,
                           .MaxValue = 10,
                           .Value = 2,
                           .LabelledBy = &TForm1::Label1},
    TControlDesign<TForm1>{.Into = &TForm1::DSpeed,
                           .Name = "DSpeed",
                           .Parent = &TForm1::Panel1,
                           .Bounds = {456, 528, 49, 34},
                           .TabOrder = 5,
                           .MinValue = 0,
                           .MaxValue = 10,
                           .Value = 5,
                           .LabelledBy = &TForm1::Label2},
    TControlDesign<TForm1>{.Into = &TForm1::Memo1,
                           .Name = "Memo1",
                           .Parent = &TForm1::Panel1,
                           .Bounds = {24, 488, 273, 65},
                           .Color = clSkyBlue,
                           .Lines = kDragHint,
                           .TabOrder = 7,
                           .AccessibleName = "Dragging hint"},
    TControlDesign<TForm1>{.Into = &TForm1::HungryGrp,
                           .Name = "HungryGrp",
                           .Parent = &TForm1::Panel1,
                           .Bounds = {24, 560, 233, 57},
                           .Font = kArial20,
                           .Color = clSkyBlue,
                           .Caption = "Is Rover  hungry?",
                           .Lines = kNoYes,
                           .TabOrder = 0,
                           .Columns = 2,
                           .ItemIndex = 0},
    TControlDesign<TForm1>{.Into = &TForm1::MoveBtn,
                           .Name = "MoveBtn",
                           .Parent = &TForm1::Panel1,
                           .Bounds = {329, 591, 208, 28},
                           .Font = kArial20Bold,
                           .Caption = "Start the chase!",
                           .TabOrder = 1,
                           .OnClick = &TForm1::MoveBtnClick},
    TControlDesign<TForm1>{.Into = &TForm1::ResetBtn,
                           .Name = "ResetBtn",
                           .Parent = &TForm1::Panel1,
                           .Bounds = {712, 599, 161, 28},
                           .Caption = "Reset",
                           .TabOrder = 6,
                           .OnClick = &TForm1::ResetBtnClick},
    TControlDesign<TForm1>{.Into = &TForm1::Panel2,
                           .Name = "Panel2",
                           .Parent = &TForm1::Panel1,
                           .Bounds = {712, 8, 641, 577},
                           .Color = clWindow,
                           .TabOrder = 3,
                           .OnDragOver = &TForm1::ImageDragOver,
                           .AccessibleName = "Field"},
    TControlDesign<TForm1>{.Into = &TForm1::Image1,
                           .Name = "Image1",
                           .Parent = &TForm1::Panel2,
                           .Bounds = {1, 1, 639, 575},
                           .Align = alClient,
                           .Transparent = true,
                           .OnDragOver = &TForm1::ImageDragOver,
                           .AccessibleName = "Trails"},
    TControlDesign<TForm1>{.Into = &TForm1::DogShape,
                           .Name = "DogShape",
                           .Parent = &TForm1::Panel2,
                           .Bounds = AsDesigned(kDesignedDog),
                           .Shape = stEllipse,
                           .BrushColor = kDogColor,
                           .DragMode = dmAutomatic,
                           .OnEndDrag = &TForm1::ShapeEndDrag,
                           .LabelledBy = &TForm1::DogName},
    TControlDesign<TForm1>{.Into = &TForm1::RabbitShape,
                           .Name = "RabbitShape",
                           .Parent = &TForm1::Panel2,
                           .Bounds = AsDesigned(kDesignedRabbit),
                           .Shape = stEllipse,
                           .BrushColor = kRabbitColor,
                           .LabelledBy = &TForm1::RabbitName},
    TControlDesign<TForm1>{.Into = &TForm1::DogName,
                           .Name = "DogName",
                           .Parent = &TForm1::Panel2,
                           .Bounds = {64, 464, 36, 23},
                           .Caption = "Dog"},
    TControlDesign<TForm1>{.Into = &TForm1::RabbitName,
                           .Name = "RabbitName",
                           .Parent = &TForm1::Panel2,
                           .Bounds = {536, 464, 57, 23},
                           .Caption = "Rabbit"},
    TControlDesign<TForm1>{.Into = &TForm1::HoleName,
                           .Name = "HoleName",
                           .Parent = &TForm1::Panel2,
                           .Bounds = {544, 32, 39, 23},
                           .Caption = "Hole"},
    // The hole may be dragged, but nothing handles its drop.
    TControlDesign<TForm1>{.Into = &TForm1::HoleShape,
                           .Name = "HoleShape",
                           .Parent = &TForm1::Panel2,
                           .Bounds = AsDesigned(kDesignedHole),
                           .Shape = stCircle,
                           .BrushColor = kHoleColor,
                           .DragMode = dmAutomatic,
                           .LabelledBy = &TForm1::HoleName},
};

// Evaluated while compiling, so a table that WellOrdered rejects stops the build instead of
// reaching ReadForm. In the table a parent stands before its children: Panel1 before Memo2, Panel2
// before Image1 and the shapes. LabelledBy may point forward, as DogShape's does to the later
// DogName. TabOrder is separate from the table's order and counts within one parent: Panel1's
// children use 0 to 7, starting with HungryGrp and MoveBtn.
static_assert(WellOrdered<TForm1>(kControls));

// The client size has to agree with the aligned controls: Panel1's height of 663 and StaticText1's
// 23 make up the 686, and both are 1362 wide. Width and Height are larger by 8 and 37. All lengths
// are at 120 pixels per inch, so a length of 120, such as Label1's width, comes to 96 on a screen
// of 96 per inch. OnActivate must stay connected: FormActivate paints the field and records the
// start places and label offsets that a chase and a reset rely on.
constexpr TFormDesign<TForm1> kForm1{
    .Caption = "Corvane",
    .Width = 1370,
    .Height = 723,
    .ClientWidth = 1362,
    .ClientHeight = 686,
    .Position = poScreenCenter,
    .Color = clBtnFace,
    .Font = kArial14,
    .OnActivate = &TForm1::FormActivate,
    .DesignPixelsPerInch = 120,
    .DesignTextHeight = 16,
    .Controls = kControls,
};

}  // namespace

// The reference is to a constant with static storage, so it stays valid for the whole run and a
// caller may keep it. As the constant is initialised at compile time, the call is also good during
// start-up, whatever other globals have been set up by then.
const TFormDesign<TForm1>& Form1Layout() {
  return kForm1;
}

}  // namespace corvane
