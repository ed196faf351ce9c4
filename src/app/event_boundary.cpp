#include "app/event_boundary.h"

#include <exception>

#include "ui/convert_error.h"

namespace zolta::app {

void runShowingErrors(ui::Platform& platform, const std::function<void()>& action) {
    try {
        action();
    } catch (const ui::ConvertError& error) {
        platform.showError(error.what());
    } catch (const ui::UserError& error) {
        platform.showError(error.what());
    } catch (const std::exception& error) {
        platform.showError(error.what());
    }
}

}  // namespace zolta::app
