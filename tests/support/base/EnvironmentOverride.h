#pragma once

#include <optional>
#include <string>

namespace Testing {

/// Sets a variable of the environment, or removes it when the value is null, and puts it back as it was when it goes.
/// The libraries that read their drivers from the environment (SDL) see it only while a test holds one.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value);
    ~EnvironmentOverride();
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    void Apply(const char* value) const;

    std::string m_Name;
    std::optional<std::string> m_Old;
};

}  // namespace Testing
