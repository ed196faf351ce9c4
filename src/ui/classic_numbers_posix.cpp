#include "ui/classic_numbers.h"

#include <locale.h>

namespace zolta::ui {

struct ClassicNumbers::Saved {
    locale_t classic;
    locale_t previous;
};

ClassicNumbers::ClassicNumbers() {
    const locale_t classic = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (classic != static_cast<locale_t>(nullptr))
        m_saved = std::make_unique<Saved>(Saved{classic, ::uselocale(classic)});
}

ClassicNumbers::~ClassicNumbers() {
    if (!m_saved)
        return;
    ::uselocale(m_saved->previous);
    ::freelocale(m_saved->classic);
}

}  // namespace zolta::ui
