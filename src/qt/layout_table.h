#pragma once
// Where each control of the main window sits, in client pixels of its parent (the window or the
// panel that holds it), and how its text is drawn. The windows' contents come from the control
// model; this table only adds what a picture of the window needs.

#include <optional>
#include <string_view>

namespace zolta::qt {

struct FontStyle {
    bool bold = false;
    bool underline = false;
    int pixelSize = 0;  // 0: the window's font
};

struct Placement {
    std::string_view name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    FontStyle font{};
    // Drawn in the colour of an active title bar while the control model keeps its default colour.
    bool titleBarText = false;
    // A result field: the model keeps it disabled, the window draws its text as readable as any.
    bool readableWhenDisabled = false;
};

// Client sizes of the four windows, outer size less a frame of 4 pixels a side and a 30-pixel
// title bar (the chart window's 535 x 375 gives its 527 x 341 picture).
inline constexpr int kFrameWidth = 8;
inline constexpr int kFrameHeight = 34;

std::optional<Placement> mainWindowPlacement(std::string_view controlName);

}  // namespace zolta::qt
