#include "ui/classic_numbers.h"

#include <locale.h>

namespace zolta::ui {
namespace {

// Made once: a thread takes it up and puts its own back, which costs no allocation.
locale_t classicLocale() {
    static const locale_t classic = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return classic;
}

}  // namespace

ClassicNumbers::ClassicNumbers() {
    if (const locale_t classic = classicLocale(); classic != static_cast<locale_t>(nullptr))
        m_previousLocale = ::uselocale(classic);
}

ClassicNumbers::~ClassicNumbers() {
    if (m_previousLocale != nullptr)
        ::uselocale(static_cast<locale_t>(m_previousLocale));
}

}  // namespace zolta::ui
