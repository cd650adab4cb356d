#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/object/Frame.h"
#include "engine/core/storage/Settings.h"
#include "engine/graphics/gpu/Gpu.h"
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

/// The real window on SDL's offscreen driver, which draws with Mesa through EGL and needs no display. The start and
/// the first frame run while the window opens on a thread of its own.
class HostWindowTest : public Testing::BaseFixture {
protected:
    // A context without a window keeps Mesa's driver loaded after the window's end, as in the other tests, where the
    // leak checker can name the tables that the driver keeps. Forgotten, so that the start finds no context.
    void SetUp() override {
        Gpu::Require();
        Gpu::ForgetContext();
    }

    EnvironmentOverride m_Driver{"SDL_VIDEODRIVER", "offscreen"};
    SettingOverride m_Frames{"frames", "2"};
};

TEST_F(HostWindowTest, WhatNeedsTheContextOrTheWindowWhileItOpensWaitsForTheWindowsOwn) {
    uint32_t startContext = 0;
    bool startHadWindow = false;
    uint32_t drawnContext = 0;
    const int exitCode = Host::Run("Test", [&] {
        Gpu::Require();
        startContext = Gpu::Generation();
        startHadWindow = Host::CurrentWindow() != nullptr;
        Frame::On(FramePhase::End).Subscribe(nullptr, [&drawnContext] { drawnContext = Gpu::Generation(); });
    });
    EXPECT_EQ(exitCode, EXIT_SUCCESS);
    EXPECT_NE(startContext, 0u);
    EXPECT_TRUE(startHadWindow);
    // A context of the start's own would have been replaced by the window's, and what it held made again.
    EXPECT_EQ(drawnContext, startContext);
}

TEST_F(HostWindowTest, AWindowThatFailsToOpenAfterTheStartEndsTheLoopWithItsOneLine) {
    const EnvironmentOverride driver("SDL_VIDEODRIVER", "dummy");
    int frames = 0;
    testing::internal::CaptureStderr();
    const int exitCode =
        Host::Run("Test", [&frames] { Frame::On(FramePhase::Begin).Subscribe(nullptr, [&frames] { ++frames; }); });
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(exitCode, EXIT_SUCCESS);
    EXPECT_EQ(frames, 1);
    EXPECT_THAT(printed, testing::StartsWith("Cannot open a window with OpenGL ES 3 ("));
    EXPECT_EQ(printed.find('\n'), printed.size() - 1) << printed;
}

TEST_F(HostWindowTest, AStartThatQuitsBeforeTheWindowHasOpenedEndsWithItsCode) {
    EXPECT_EQ(Host::Run("Test", [] { Host::Quit(3); }), 3);
}

}  // namespace
}  // namespace Engine
