#pragma once
// Where every user event ends: an error that travels out of its handlers is shown to the user.

#include <functional>

#include "ui/platform.h"

namespace zolta::app {

// Runs the action; a conversion error, a refusal or any other failure that leaves it is shown in
// the platform's error box. What the action wrote before is kept.
void runShowingErrors(ui::Platform& platform, const std::function<void()>& action);

}  // namespace zolta::app
