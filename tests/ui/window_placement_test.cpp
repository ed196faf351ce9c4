// Window placement: a new window beside the main one and clear of the open ones as far as the
// screen allows, and a saved place put back on a screen that exists.

#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace zolta::ui {
namespace {

// The main window of most cases ends at x 400, so a window beside it starts at 405, after a gap of
// 5.
constexpr ScreenRect kMain{0, 0, 400, 700};
constexpr ScreenRect kWide{0, 0, 1920, 1080};

TEST(WindowPlacement, PlacesBesideTheMainWindowAndTheOpenOnesAsFarAsTheScreenAllows) {
    struct Case {
        const char* name;
        ScreenRect main;
        std::vector<ScreenRect> open;
        ScreenRect screen;
        int width;
        int height;
        ScreenPoint expected;
    };
    // The places follow from the gap of 5. The next window starts at 405 + 700 + 5 = 1110; a third
    // would need 1715 + 600, beyond 1920, so it goes below at 760 + 5 = 765. On the left it is
    // 1500 - 5 - 700 = 795. Without room the window is pushed to the screen's far corner, as in
    // 1024 - 700 = 324 and 768 - 760 = 8.
    const Case cases[] = {
        {"FirstRightOfTheMainWindow", kMain, {}, kWide, 700, 760, {405, 0}},
        {"NextRightOfTheOpenOne", kMain, {{405, 0, 700, 760}}, kWide, 600, 680, {1110, 0}},
        {"BelowTheNearestWhenTheRowIsFull",
         kMain,
         {{405, 0, 700, 760}, {1110, 0, 600, 680}},
         {0, 0, 1920, 1600},
         600,
         700,
         {405, 765}},
        {"LeftWhenTheMainWindowIsAtTheRightEdge",
         {1500, 0, 400, 700},
         {},
         kWide,
         700,
         760,
         {795, 0}},
        {"CoversTheMainWindowLeastOnASmallScreen",
         kMain,
         {},
         {0, 0, 1024, 768},
         700,
         760,
         {324, 8}},
        {"CoversAnOpenWindowRatherThanTheMainOne",
         kMain,
         {{405, 0, 700, 760}},
         {0, 0, 1280, 1024},
         700,
         760,
         {580, 264}},
        {"StaysInAScreenThatDoesNotStartAtZero",
         {2000, 40, 400, 700},
         {},
         {1920, 30, 1280, 994},
         700,
         760,
         {2405, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScreenPoint place = placeBeside(c.main, c.open, c.screen, c.width, c.height);
        EXPECT_EQ(place, c.expected) << place.left << "," << place.top;
    }
}

TEST(WindowPlacement, KeepsASavedPlaceOnTheScreenItLiesOnMost) {
    // The first screen is the primary one, and the second touches it on the right, covering x from
    // 1920 to 3200.
    const std::vector<ScreenRect> screens{kWide, {1920, 0, 1280, 1024}};
    struct Case {
        const char* name;
        ScreenRect saved;
        ScreenRect expected;
    };
    // The screen with the largest share of the window wins: from 1800 to 2500, 120 columns lie on
    // the first and 580 on the second, so the window moves to 1920. A window past the right edge
    // moves back by its width, 3200 - 700 = 2500. The size changes only when the screen is smaller
    // than the window.
    const Case cases[] = {
        {"InsideStaysAsItIs", {100, 100, 700, 760}, {100, 100, 700, 760}},
        {"PartlyOffTheSecondMovesBackOntoIt", {3000, 100, 700, 760}, {2500, 100, 700, 760}},
        {"StraddlingGoesToTheScreenWithMore", {1800, 100, 700, 760}, {1920, 100, 700, 760}},
        {"OffEveryScreenGoesToThePrimary", {5000, 3000, 700, 760}, {1220, 320, 700, 760}},
        {"AboveAndLeftOfEveryScreen", {-800, -50, 700, 760}, {0, 0, 700, 760}},
        {"LargerThanItsScreenShrinksToIt", {10, 10, 2000, 1200}, {0, 0, 1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keptOnScreen(c.saved, screens), c.expected);
    }
    // With no screens known there is nothing to fit the window to, so the saved place comes back
    // unchanged.
    EXPECT_EQ(keptOnScreen({5000, 0, 10, 10}, {}), (ScreenRect{5000, 0, 10, 10}));
}

}  // namespace
}  // namespace zolta::ui
