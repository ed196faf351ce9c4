#include "app/event_boundary.h"

#include <exception>

namespace zolta::app {

void runShowingErrors(ui::Platform& platform, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // A refusal (ui::Refusal) is the usual end; a library failure is shown alike, so that
        // no event takes the program down.
        platform.showError(error.what());
    }
}

}  // namespace zolta::app
