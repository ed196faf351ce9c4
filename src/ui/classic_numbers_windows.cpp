#include <clocale>
#include <string>

#include "ui/classic_numbers.h"

namespace zolta::ui {

// The C runtime's locale made the thread's own, so no other thread sees the change.
struct ClassicNumbers::Saved {
    int perThread;
    std::string numeric;
};

ClassicNumbers::ClassicNumbers() {
    const int perThread = ::_configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    m_saved = std::make_unique<Saved>(Saved{perThread, numeric != nullptr ? numeric : "C"});
    std::setlocale(LC_NUMERIC, "C");
}

ClassicNumbers::~ClassicNumbers() {
    std::setlocale(LC_NUMERIC, m_saved->numeric.c_str());
    ::_configthreadlocale(m_saved->perThread);
}

}  // namespace zolta::ui
