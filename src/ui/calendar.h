#pragma once
// Today's date on the user's clock, for names that say when something was made.

namespace zolta::ui {

struct CalendarDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;    // 1 to 31

    bool operator==(const CalendarDate&) const = default;
};

CalendarDate today();

}  // namespace zolta::ui
