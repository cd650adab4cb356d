#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Host.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

/// Puts a variable of the environment back as it was.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value) : m_Name(name) {
        if (const char* old = std::getenv(name)) {
            m_Old = old;
        }
        Apply(value);
    }

    ~EnvironmentOverride() { Apply(m_Old ? m_Old->c_str() : nullptr); }

    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    void Apply(const char* value) const {
        if (value) {
            setenv(m_Name.c_str(), value, 1);
        } else {
            unsetenv(m_Name.c_str());
        }
    }

    std::string m_Name;
    std::optional<std::string> m_Old;
};

using HostTest = Testing::BaseFixture;

TEST_F(HostTest, WithoutADisplayItSaysSoInOneLineAndStartsNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "No display found: set DISPLAY, or use xvfb-run or --headless.\n"},
        {":9473", "No display found: the one named in DISPLAY does not answer.\n"},
    };
    const EnvironmentOverride driver("SDL_VIDEODRIVER", nullptr);
    const EnvironmentOverride wayland("WAYLAND_DISPLAY", nullptr);
    for (const auto& [display, line] : cases) {
        const EnvironmentOverride x11("DISPLAY", display);
        bool started = false;
        testing::internal::CaptureStderr();
        const int exitCode = Host::Run("Test", [&started] { started = true; });
        EXPECT_EQ(testing::internal::GetCapturedStderr(), line);
        EXPECT_NE(exitCode, EXIT_SUCCESS);
        EXPECT_FALSE(started);
    }
}

}  // namespace
}  // namespace Engine
