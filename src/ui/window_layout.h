#pragma once
// Where each control of the main window sits and how it is drawn, for every front-end alike: in
// client pixels of its parent (the window, or the panel that holds it in the control model). The
// controls' contents and states come from the control model; this table adds what a picture of
// the window needs.

#include <span>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace zolta::ui {

class Form;
class TForm1;

struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Box&, const Box&) = default;
};

struct FontStyle {
    bool bold = false;
    bool underline = false;
    int pixelSize = 0;  // 0: the window's font
};

// How a control is drawn beyond its place.
struct Look {
    FontStyle font{};
    // Drawn in kTitleBarText while the control model keeps its default colour.
    bool titleBarText = false;
    // A result field: the model keeps it disabled, the window draws its text as readable as any.
    bool readableWhenDisabled = false;
    // A list only picked from, never typed into: the curve shape is never left without a shape.
    bool pickOnly = false;
};

struct Placement {
    std::string_view name;
    Box box;
    Look look{};
};

// The text colour of an active title bar in the classic desktop scheme.
inline constexpr Rgb kTitleBarText{0, 0, 128};

// A window's client size is its outer size less a frame of 4 pixels a side and a 30-pixel title
// bar (the chart window's 535 x 375 gives its 527 x 341 picture).
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 34;
int clientWidth(const Form& form);
int clientHeight(const Form& form);

// The main window's table, in screen order; the dialogs are not part of the window.
std::span<const Placement> mainWindowPlacements();
const Placement* mainWindowPlacement(std::string_view controlName);

// One control as the main window draws it, inside `parent`: the panel that holds it, else the
// window itself.
struct PlacedControl {
    Control* control = nullptr;
    Control* parent = nullptr;
    const Placement* placement = nullptr;
};

// Every control the window draws, in the window's screen order.
std::vector<PlacedControl> mainWindowLayout(TForm1& form);

}  // namespace zolta::ui
