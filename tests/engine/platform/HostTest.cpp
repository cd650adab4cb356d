#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/Host.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/EnvironmentOverride.h"

namespace Engine {
namespace {

using HostTest = Testing::BaseFixture;
using Testing::EnvironmentOverride;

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
