#pragma once
// What the runner can read off a control, by property name. Each kind of control has its own
// set; a value is one or more lines (items and drawings have one line per entry).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls.h"

namespace zolta::tools {

struct Property {
    std::string name;
    std::vector<std::string> lines;
};

// Every property of the control's kind, sorted by name.
std::vector<Property> propertiesOf(const ui::Control& control);

// One property, or nothing when the control's kind has no property of that name.
std::optional<std::vector<std::string>> propertyOf(const ui::Control& control,
                                                   std::string_view name);

}  // namespace zolta::tools
