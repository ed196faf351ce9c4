/*
 * Finds positions for windows by plain rectangle arithmetic, with no calls to the system. For a
 * new window it builds lists of candidate left and top edges, pulls each pair into the screen, and
 * keeps the pair with the lowest cost. For a saved window it picks the screen sharing the most
 * area with it, then shrinks and moves the window to fit. Both paths rest on the same two helpers,
 * one measuring shared area and one clamping a span.
 */
#include "ui/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <vector>

namespace zolta::ui {
namespace {

// Both sides must be positive before they are multiplied: two rectangles apart in both directions
// give two negative lengths, whose product would look like a real area. Rectangles that merely
// touch share nothing.
std::int64_t overlap(const ScreenRect& a, const ScreenRect& b) {
    const std::int64_t width = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const std::int64_t height = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// The start of a span of `length` moved into [low, low + room); a span longer than the room
// starts at its low end.
int clampedStart(int start, int length, int low, int room) {
    // The outer max settles the case of a span too long for the room. With low 0 and room 1920, a
    // start of 1900 and length 400 gives 1520, while a length of 2000 gives -80 and then 0.
    return std::max(low, std::min(start, low + room - length));
}

}  // namespace

ScreenPoint placeBeside(const ScreenRect& main, std::span<const ScreenRect> open,
                        const ScreenRect& screen, int width, int height) {
    // Every place worth trying has an edge on a screen edge or beside a window's edge.
    std::vector<int> lefts{screen.left, screen.right() - width, main.right() + kWindowGap,
                           main.left - kWindowGap - width};
    std::vector<int> tops{screen.top, screen.bottom() - height, main.top,
                          main.bottom() + kWindowGap};
    // Each open window adds three lefts and three tops, and all pairs are tried: two open windows
    // make 10 x 10 = 100 places, each measured against both windows.
    for (const ScreenRect& window : open) {
        lefts.insert(lefts.end(),
                     {window.left, window.right() + kWindowGap, window.left - kWindowGap - width});
        tops.insert(tops.end(),
                    {window.top, window.bottom() + kWindowGap, window.top - kWindowGap - height});
    }
    const ScreenPoint wanted{main.right() + kWindowGap, main.top};

    ScreenPoint best = wanted;
    // No real cost reaches this first value, so the first candidate always replaces `wanted`,
    // which has not been clamped to the screen.
    std::tuple<std::int64_t, std::int64_t, std::int64_t> bestCost{INT64_MAX, 0, 0};
    for (const int left : lefts) {
        for (const int top : tops) {
            // Clamping comes before the cost, so overlap and distance are measured where the
            // window would really stand.
            const ScreenRect place{clampedStart(left, width, screen.left, screen.width),
                                   clampedStart(top, height, screen.top, screen.height), width,
                                   height};
            std::int64_t coveredOpen = 0;
            for (const ScreenRect& window : open)
                coveredOpen += overlap(place, window);
            const std::int64_t distance =
                std::abs(static_cast<std::int64_t>(place.left) - wanted.left) +
                std::abs(static_cast<std::int64_t>(place.top) - wanted.top);
            // Tuples compare from left to right, so one pixel less over the main window outweighs
            // any gain in the other two parts. On a full tie the earlier candidate stays.
            const std::tuple cost{overlap(place, main), coveredOpen, distance};
            if (cost < bestCost) {
                bestCost = cost;
                best = {place.left, place.top};
            }
        }
    }
    return best;
}

ScreenRect keptOnScreen(const ScreenRect& saved, std::span<const ScreenRect> screens) {
    if (screens.empty())
        return saved;
    const ScreenRect* home = &screens.front();
    // Starting at 0 with a strict comparison leaves `home` at the first screen when nothing is
    // shared, and at the earlier screen on a tie.
    std::int64_t most = 0;
    for (const ScreenRect& screen : screens) {
        if (const std::int64_t shared = overlap(saved, screen); shared > most) {
            most = shared;
            home = &screen;
        }
    }
    // The size is cut first, because the clamping below needs a length that fits the room.
    const int width = std::min(saved.width, home->width);
    const int height = std::min(saved.height, home->height);
    return {clampedStart(saved.left, width, home->left, home->width),
            clampedStart(saved.top, height, home->top, home->height), width, height};
}

}  // namespace zolta::ui
