#include <ctime>

#include "ui/calendar.h"

namespace zolta::ui {

CalendarDate today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The C runtime's localtime_s takes the arguments the other way round from localtime_r.
    if (::localtime_s(&local, &now) != 0)
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace zolta::ui
