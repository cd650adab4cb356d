/*
 * Saves the old value before applying the new one and applies it again on destruction; the
 * optional keeps a variable that was unset apart from an empty one.
 */
#include "tests/support/base/EnvironmentOverride.h"

#include <cstdlib>

namespace Testing {

EnvironmentOverride::EnvironmentOverride(const char* name, const char* value) : m_Name(name) {
    if (const char* old = std::getenv(name)) {
        m_Old = old;
    }
    Apply(value);
}

EnvironmentOverride::~EnvironmentOverride() {
    Apply(m_Old ? m_Old->c_str() : nullptr);
}

void EnvironmentOverride::Apply(const char* value) const {
    if (value) {
        setenv(m_Name.c_str(), value, 1);
    } else {
        unsetenv(m_Name.c_str());
    }
}

}  // namespace Testing
