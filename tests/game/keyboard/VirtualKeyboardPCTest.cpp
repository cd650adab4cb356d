/*
 * Checks the on-screen and touch keyboards of a Windows desktop without starting a program. A
 * launcher set in the fixture records each start request and returns a fake process, so the tests
 * read what would have been run and steer whether it is still running. Closing the touch keyboard
 * goes through a replaceable window system instead of a process.
 */
#include "game/keyboard/VirtualKeyboardPC.h"

#include <gtest/gtest.h>

#include "engine/platform/Process.h"
#include "game/keyboard/DesktopWindows.h"
#include "tests/support/base/BaseFixture.h"

namespace Testing {
namespace {

/// A program that runs until it is killed or the test ends it.
class FakeProcess : public Engine::Process {
public:
    bool HasExited() override { return Exited; }
    // Marks the process as exited too, as a real kill would, so that a later HasExited agrees with
    // it.
    void Kill() override {
        ++Kills;
        Exited = true;
    }

    bool Exited = false;
    int Kills = 0;
};

class VirtualKeyboardPCTest : public BaseFixture {
public:
    VirtualKeyboardPCTest() {
        // Fills both lists together, so Processes[i] belongs to the request in Started[i].
        Engine::Process::SetLauncher([this](const Engine::ProcessStartInfo& info) {
            Started.push_back(info);
            Processes.push_back(std::make_shared<FakeProcess>());
            return Processes.back();
        });
    }

    std::vector<Engine::ProcessStartInfo> Started;
    std::vector<std::shared_ptr<FakeProcess>> Processes;
    Quorvel::VirtualKeyboardPC Keyboard;
};

TEST_F(VirtualKeyboardPCTest, StartsOneOnScreenKeyboardAtATime) {
    // Hiding with nothing open must not start anything either.
    Keyboard.HideOnScreenKeyboard();
    EXPECT_TRUE(Started.empty());

    Keyboard.ShowOnScreenKeyboard();
    // The first process is still running, so the second call starts no other.
    Keyboard.ShowOnScreenKeyboard();
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(Started[0].FileName, "OSK");
    EXPECT_TRUE(Started[0].Arguments.empty());
    EXPECT_FALSE(Started[0].Hidden);

    // As if the user had closed the window: hiding must not kill a process that is gone, and the
    // next call to show starts a new one.
    Processes[0]->Exited = true;
    Keyboard.HideOnScreenKeyboard();
    EXPECT_EQ(Processes[0]->Kills, 0);
    Keyboard.ShowOnScreenKeyboard();
    ASSERT_EQ(Started.size(), 2u);
    Keyboard.HideOnScreenKeyboard();
    EXPECT_EQ(Processes[1]->Kills, 1);
}

TEST_F(VirtualKeyboardPCTest, WritesThePlaceInWholePixelsThroughHiddenRegistryCalls) {
    // Fractions are cut off and not rounded: 10.7 becomes 10 and 300.9 becomes 300. Each of the
    // four values takes a call of its own, in the order left, top, width, height.
    Keyboard.RepositionOnScreenKeyboard(Engine::Rect(10.7f, 20.2f, 300.9f, 100.0f));
    ASSERT_EQ(Started.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"WindowLeft", "10"}, {"WindowTop", "20"}, {"WindowWidth", "300"}, {"WindowHeight", "100"}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Started[i].FileName, "REG");
        EXPECT_TRUE(Started[i].Hidden);
        EXPECT_EQ(Started[i].Arguments,
                  (std::vector<std::string>{"ADD", R"(HKCU\Software\Microsoft\Osk)", "/v", expected[i].first, "/t",
                                            "REG_DWORD", "/d", expected[i].second, "/f"}));
    }
}

TEST_F(VirtualKeyboardPCTest, OpensTheTouchKeyboardAndAsksItsWindowToClose) {
    Keyboard.ShowTouchKeyboard();
    ASSERT_EQ(Started.size(), 1u);
    EXPECT_EQ(Started[0].FileName, R"(C:\Program Files\Common Files\Microsoft Shared\ink\tabtip.exe)");

    // Without the window system of a desktop the message goes nowhere.
    Keyboard.HideTouchKeyboard();
    std::vector<std::tuple<unsigned, int, int>> posted;
    Quorvel::DesktopWindows::SetSystem({
        [](const std::string& name, const std::optional<std::string>& title) {
            // Answers only a search by this class name without a title; any other search finds no
            // window.
            return name == "IPTip_Main_Window" && !title ? Quorvel::DesktopWindows::WindowHandle{7} : 0;
        },
        [&](Quorvel::DesktopWindows::WindowHandle window, unsigned message, int wParam, int lParam) {
            EXPECT_EQ(window, 7u);
            posted.emplace_back(message, wParam, lParam);
            return true;
        },
    });
    Keyboard.HideTouchKeyboard();
    // Just one message, from the second call, since the first had no window system to post
    // through.
    EXPECT_EQ(posted, (std::vector<std::tuple<unsigned, int, int>>{{274u, 61536, 0}}));
}

}  // namespace
}  // namespace Testing
