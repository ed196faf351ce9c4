// The main window's layout against its control model: every control the window shows has one
// place, inside the panel or the window that holds it, and the drawing hints fit their controls.

#include "ui/window_layout.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/form1_controls.h"

namespace zolta::ui {
namespace {

// The check runs both ways: the first loop goes from placements to controls and finds duplicates
// and unknown names, the second goes from controls to placements and finds controls left without a
// place.
TEST(WindowLayout, PlacesEveryControlOfTheWindowOnceAndNoOther) {
    TForm1 form;
    std::set<std::string_view> names;
    for (const Placement& placement : mainWindowPlacements()) {
        // insert gives false in second when the name is in the set already, which is how a double
        // placement shows.
        EXPECT_TRUE(names.insert(placement.name).second) << placement.name << " placed twice";
        EXPECT_NE(form.find(placement.name), nullptr) << placement.name << " is no control";
    }
    std::size_t drawn = 0;
    for (const Control* control : form.controls()) {
        // File dialogs are the one kind that must have no placement, since they take no room in
        // the window itself.
        const bool dialog = control->kind() == ControlKind::FileDialog;
        EXPECT_EQ(mainWindowPlacement(control->name()) != nullptr, !dialog) << control->name();
        drawn += dialog ? 0 : 1;
    }
    // The layout must hold as many entries as there are controls other than dialogs, so it can
    // neither drop one nor add one.
    EXPECT_EQ(mainWindowLayout(form).size(), drawn);
}

TEST(WindowLayout, EveryControlLiesInsideThePanelOrWindowThatHoldsIt) {
    TForm1 form;
    for (const PlacedControl& placed : mainWindowLayout(form)) {
        SCOPED_TRACE(placed.control->name());
        const Panel* panel = placed.control->parentPanel();
        // A control without a panel has the form itself as its parent. The cast gives both
        // branches of the choice a common pointer type.
        ASSERT_EQ(placed.parent, panel != nullptr ? static_cast<const Control*>(panel) : &form);
        // Boxes are measured from the corner of their parent, so the parent's own x and y play no
        // part below: a control fits when its x plus its width is no more than the parent's width.
        // The window's size comes from the form's client area.
        const Box parent = panel != nullptr ? mainWindowPlacement(panel->name())->box
                                            : Box{0, 0, clientWidth(form), clientHeight(form)};
        const Box& box = placed.placement->box;
        EXPECT_GT(box.width, 0);
        EXPECT_GT(box.height, 0);
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.width, parent.width);
        EXPECT_LE(box.y + box.height, parent.height);
    }
}

TEST(WindowLayout, DrawingHintsNameControlsOfTheirKind) {
    TForm1 form;
    int readable = 0;
    for (const PlacedControl& placed : mainWindowLayout(form)) {
        SCOPED_TRACE(placed.control->name());
        const Look& look = placed.placement->look;
        const ControlKind kind = placed.control->kind();
        // The hint makes sense only for an edit field that starts disabled; a field the user types
        // into is readable anyway.
        if (look.readableWhenDisabled) {
            ++readable;
            EXPECT_EQ(kind, ControlKind::Edit);
            EXPECT_FALSE(placed.control->enabled()) << "a hint for a field the user types into";
        }
        if (look.pickOnly) {
            EXPECT_EQ(kind, ControlKind::List);
        }
        if (look.titleBarText) {
            EXPECT_TRUE(kind == ControlKind::Edit || kind == ControlKind::List);
        }
    }
    // The exact count catches a hint that was lost, which the checks inside the loop would pass
    // over without a word.
    EXPECT_EQ(readable, 3) << "the forecast and both incomes";
}

}  // namespace
}  // namespace zolta::ui
