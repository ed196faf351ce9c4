/*
 * Breaks the clock's time into local year, month and day, or zeros when the conversion fails.
 */
#include "ui/calendar.h"

#include <ctime>

namespace zolta::ui {

CalendarDate today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local) == nullptr)
        return {};
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace zolta::ui
