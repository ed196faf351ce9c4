/*
 * Copies a variable's old value before setting the new one, since setting it may invalidate
 * getenv's pointer; destruction restores or unsets it.
 */
#include "support/environment.h"

#include <cstdlib>

namespace zolta::test_support {

ScopedVariable::ScopedVariable(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name))
        m_old = old;
    setVariable(name, value);
}

ScopedVariable::~ScopedVariable() {
    if (m_old)
        setVariable(m_name, *m_old);
    else
        unsetVariable(m_name);
}

}  // namespace zolta::test_support
