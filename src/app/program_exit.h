#pragma once
// Ends the program from inside a handler, unwinding to the event boundary.

namespace zolta::app {

struct ProgramExit {
    int status = 0;
};

}  // namespace zolta::app
