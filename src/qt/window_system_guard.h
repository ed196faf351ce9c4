#pragma once
// The toolkit ends the program with an abort when it cannot reach the display it was told of or
// load a platform. While the guard lives, such a fatal message ends it with exit status 1 and
// the program's own hint instead.

#include <QtGlobal>

#include "app/command_line.h"

namespace zolta::qt {

class WindowSystemGuard {
public:
    explicit WindowSystemGuard(app::TerminalLanguage language);
    ~WindowSystemGuard();
    WindowSystemGuard(const WindowSystemGuard&) = delete;
    WindowSystemGuard& operator=(const WindowSystemGuard&) = delete;
};

}  // namespace zolta::qt
