#pragma once
// The errors that end a user event with a message the user must read. They travel out of all
// nested handlers to the event boundary, where the platform shows the message in an error box.

#include <stdexcept>
#include <string>

namespace zolta::ui {

// What every refusal has in common, so the event boundary and a deferred refresh catch it once.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message) : std::runtime_error(message) {}
};

// A text that does not parse as a number.
class ConvertError : public Refusal {
public:
    explicit ConvertError(const std::string& message) : Refusal(message) {}
};

// A choice the program refuses (a damaged file, a bad match number).
class UserError : public Refusal {
public:
    explicit UserError(const std::string& message) : Refusal(message) {}
};

}  // namespace zolta::ui
