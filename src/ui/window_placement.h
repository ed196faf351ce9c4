#pragma once
// Where a window goes on the desktop: a new one beside the main window, clear of the windows
// already open, and one put back where the user left it, kept on a screen that still exists.
// Rectangles are screen pixels of whole windows, frames included.

#include <span>

namespace zolta::ui {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct ScreenPoint {
    int left = 0;
    int top = 0;
    friend bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// Pixels left between windows placed side by side.
inline constexpr int kWindowGap = 5;

// The place for a window of `width` × `height` that opens beside `main`: inside `screen` (the
// part of the screen windows may take), covering the main window as little as it can, then the
// `open` windows as little as it can, then as near the main window's right edge as it can.
ScreenPoint placeBeside(const ScreenRect& main, std::span<const ScreenRect> open,
                        const ScreenRect& screen, int width, int height);

// `saved` moved, and shrunk where it is larger, into the screen it lies on most, or into the
// first screen when it lies on none; `screens` as windows may take them, the primary first.
// With no screen at all it stays as saved.
ScreenRect keptOnScreen(const ScreenRect& saved, std::span<const ScreenRect> screens);

}  // namespace zolta::ui
