#pragma once
// The error of a text that does not parse as a number. It travels out of all nested handlers to
// the event boundary, where the platform shows its message in an error box.

#include <stdexcept>
#include <string>

namespace zolta::ui {

class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const std::string& message) : std::runtime_error(message) {}
};

// A refusal that the user must read (a damaged file, a bad match number). Like ConvertError it
// ends the handler and is shown in an error box at the event boundary.
class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zolta::ui
