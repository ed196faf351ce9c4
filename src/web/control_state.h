#pragma once
// What the page draws a control from: its state as one JSON object, by the kind of control.

#include <string>
#include <string_view>

#include "ui/controls.h"
#include "web/json.h"

namespace zolta::web {

// "Edit", "List", …: the kind as the page names it.
std::string_view kindName(ui::ControlKind kind);

// "#rrggbb", as the page's style sheets take a colour.
std::string colourText(ui::Rgb colour);

// Writes the control's state under the name the page knows it by.
void writeControlState(JsonWriter& out, const ui::Control& control, std::string_view name);

}  // namespace zolta::web
