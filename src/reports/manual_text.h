#pragma once
// The built-in user manual as one HTML text (UTF-8 here; written out in code page 1251).

#include <string>

namespace zolta::reports {

std::string manualHtml();

}  // namespace zolta::reports
