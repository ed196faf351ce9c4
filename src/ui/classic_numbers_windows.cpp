#include <clocale>
#include <string>

#include "ui/classic_numbers.h"

namespace zolta::ui {

// The C runtime's locale made the thread's own, so no other thread sees the change.
ClassicNumbers::ClassicNumbers() : m_perThread(::_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)) {
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    m_previousNumeric = numeric != nullptr ? numeric : "C";
    std::setlocale(LC_NUMERIC, "C");
}

ClassicNumbers::~ClassicNumbers() {
    std::setlocale(LC_NUMERIC, m_previousNumeric.c_str());
    ::_configthreadlocale(m_perThread);
}

}  // namespace zolta::ui
