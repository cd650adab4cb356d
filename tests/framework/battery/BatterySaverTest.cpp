/*
 * Covers how the battery saver turns performance requests and a stored profile into frame rate,
 * VSync and camera activity. Requests wait before they take effect, so tests step frames between
 * asking and checking. Touches hold back the still-screen mode, which is why stepping here also
 * updates the touch input. The profile tests read and rewrite the save file and restart the engine
 * to show what persists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/device/Device.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/GameObject.h"
#include "framework/battery/BatterySaver.h"
#include "framework/input/Uninput.h"
#include "framework/log/QBLog.h"
#include "tests/support/engine/EngineFixture.h"

namespace Testing {
namespace {

using ZADidaz::Battery::BatterySaver;
using ZADidaz::Battery::EBatteryProfile;
using ZADidaz::Battery::EPerfSetting;

class BatterySaverTest : public EngineFixture {
protected:
    // The tests assert on the saver's own log lines, so its tag has to be enabled before the saver
    // exists.
    BatterySaverTest() { ZADidaz::QBLog::EnableLogType(BatterySaver::c_Tag, true); }

    void StartSaver() {
        // Created first so that the saver finds a camera when it starts. The reference is kept to
        // check later that this camera returns.
        m_Camera = Build("name: Eye\nCamera: {}");
        Build("name: Saver\nBatterySaver: {}");
    }

    /// Frames in which the touch-input manager reads the fingers, as a title's manager list would have it.
    static void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            EngineFixture::Step(1);
            ZADidaz::Uninput::Instance()->Update();
        }
    }

    /// A finger that lands in this frame and lifts in the next.
    static void Touch() {
        // One frame passes between landing and lifting. The lift is merely queued on return, and
        // the caller's next Step reads it.
        Engine::InputFeed::FingerDown(0, {540, 1170});
        Step(1);
        Engine::InputFeed::FingerUp(0, {540, 1170});
    }

    /// The save's text, which holds the stored profile.
    std::string StoredSave() const {
        // Searches the whole temporary folder, so the tests don't depend on where the save is
        // placed. No save gives an empty string.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(TempFolder())) {
            if (entry.path().filename() == "Battery.json") {
                std::ifstream file(entry.path());
                return (std::stringstream() << file.rdbuf()).str();
            }
        }
        return {};
    }

    // An empty list of cameras means that the saver has switched them off.
    static bool CamerasOn() { return !Engine::Camera::AllCameras().empty(); }

    Engine::Ref<Engine::GameObject> m_Camera;
};

TEST_F(BatterySaverTest, AFirstStartSavesTypicalAndRunsAtHigh) {
    StartSaver();
    EXPECT_NE(StoredSave().find("\"BatteryProfile\""), std::string::npos);
    // The number 2 stands for the Typical profile in the save.
    EXPECT_NE(StoredSave().find("2"), std::string::npos);
    EXPECT_EQ(BatterySaver::GetCurrentPerfSetting(), EPerfSetting::High);
    EXPECT_EQ(Engine::Device::Profile().VSyncCount, 1);
    EXPECT_EQ(Engine::Device::Profile().TargetFrameRate, 60);
    EXPECT_TRUE(CamerasOn());
    EXPECT_TRUE(Logged("BatterySaver.ApplyBatteryProfile()"));
    EXPECT_TRUE(Logged("perfSetting: "));
}

TEST_F(BatterySaverTest, AStillScreenStopsTheCamerasUntilTheUserTouches) {
    StartSaver();
    // The key names who asked, which lets the same caller take the request back further down.
    BatterySaver::SetPerfSetting(EPerfSetting::Static, ZADidaz::ReferenceKey(std::string("Home")));
    Step(1);
    // A request takes two frames: High still holds after the first and Static applies after the
    // second.
    EXPECT_EQ(BatterySaver::GetCurrentPerfSetting(), EPerfSetting::High);
    Step(1);
    EXPECT_EQ(BatterySaver::GetCurrentPerfSetting(), EPerfSetting::Static);
    EXPECT_FALSE(CamerasOn());

    Touch();
    // Reads the lift. A touch brings High back although the request for Static remains in place.
    Step(1);
    EXPECT_EQ(BatterySaver::GetCurrentPerfSetting(), EPerfSetting::High);
    EXPECT_TRUE(CamerasOn());
    Step(60);
    // Restarts the waiting time. After 60 frames, this touch and 100 more the cameras are still
    // on, although over 160 frames have passed since the first touch. They go off within the next
    // 25.
    Touch();
    Step(100);
    EXPECT_TRUE(CamerasOn());
    Step(25);
    EXPECT_EQ(BatterySaver::GetCurrentPerfSetting(), EPerfSetting::Static);
    EXPECT_FALSE(CamerasOn());

    // With Home's request gone, High is next at once, but the cameras need two more frames to
    // return.
    BatterySaver::RevertPerfSetting(ZADidaz::ReferenceKey(std::string("Home")));
    EXPECT_EQ(BatterySaver::GetNextPerfSetting(), EPerfSetting::High);
    EXPECT_EQ(BatterySaver::GetLastPerfSetting(ZADidaz::ReferenceKey(std::string("Home"))), EPerfSetting::High);
    Step(2);
    EXPECT_TRUE(CamerasOn());
}

TEST_F(BatterySaverTest, SwitchingOnBringsBackTheCamerasThatWentOff) {
    StartSaver();
    BatterySaver::SetPerfSetting(EPerfSetting::Static);
    Step(2);
    ASSERT_FALSE(CamerasOn());

    // A camera enabled while the others are off is left as it is, and the first one comes back.
    const Engine::Ref<Engine::GameObject> late = Build("name: Late\nCamera: {}");
    BatterySaver::SetPerfSetting(EPerfSetting::High);
    Step(2);
    EXPECT_TRUE(m_Camera->ActiveSelf());
    EXPECT_TRUE(late->ActiveSelf());
    EXPECT_EQ(Engine::Camera::AllCameras().size(), 2u);
    // One camera was active while the saver counted them as off. The mismatch is logged and both
    // cameras end up on.
    EXPECT_TRUE(Logged("CameraCount does not match cameras activity - False - 1"));
}

TEST_F(BatterySaverTest, AChosenProfileIsSavedAppliedAndKeptOverARestart) {
    StartSaver();
    BatterySaver::SetBatteryProfile(EBatteryProfile::Scrooge);
    // Scrooge is stored as 0, and the save is written at once, before the new settings reach the
    // device.
    EXPECT_NE(StoredSave().find("0"), std::string::npos);
    Step(1);
    // The old rate still holds after one frame; the change to 15 arrives with the second.
    EXPECT_EQ(Engine::Device::Profile().TargetFrameRate, 60);
    Step(1);
    EXPECT_EQ(Engine::Device::Profile().VSyncCount, 0);
    EXPECT_EQ(Engine::Device::Profile().TargetFrameRate, 15);

    Restart();
    StartSaver();
    EXPECT_EQ(BatterySaver::GetBatteryProfile(), EBatteryProfile::Scrooge);
    // No frame is stepped after this start, so a stored profile applies without the usual
    // two-frame wait.
    EXPECT_EQ(Engine::Device::Profile().TargetFrameRate, 15);
}

TEST_F(BatterySaverTest, AChoiceBeforeTheFirstStartBecomesTheSavesDefault) {
    // No saver exists yet, so the choice has to be remembered and used in place of Typical when
    // the first save is made.
    BatterySaver::SetBatteryProfile(EBatteryProfile::Mild);
    StartSaver();
    EXPECT_EQ(BatterySaver::GetBatteryProfile(), EBatteryProfile::Mild);
    EXPECT_EQ(Engine::Device::Profile().VSyncCount, 2);
    EXPECT_EQ(Engine::Device::Profile().TargetFrameRate, 30);
}

TEST_F(BatterySaverTest, AStoredNumberThatNamesNoProfileIsIgnored) {
    StartSaver();
    const std::string save = StoredSave();
    // The save is rewritten between the two runs, because the profile is read when the saver
    // starts.
    Restart();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TempFolder())) {
        if (entry.path().filename() == "Battery.json") {
            std::string text = save;
            // Turns the stored 2 into 7, which no profile has. If the text were not found, replace
            // would throw and the test would fail here.
            text.replace(text.find(":2"), 2, ":7");
            std::ofstream(entry.path()) << text;
        }
    }
    ASSERT_NE(StoredSave().find(":7"), std::string::npos);
    StartSaver();
    EXPECT_EQ(BatterySaver::GetBatteryProfile(), EBatteryProfile::Typical);
    EXPECT_EQ(Engine::Device::Profile().TargetFrameRate, 60);
}

TEST_F(BatterySaverTest, RequestsRejectCountAndUnknownKeys) {
    StartSaver();
    // Count marks the end of the enumeration and is not a setting, so both setters refuse it.
    BatterySaver::SetPerfSetting(EPerfSetting::Count);
    BatterySaver::SetBatteryProfile(EBatteryProfile::Count);
    BatterySaver::RevertPerfSetting({});
    // Count doubles as the answer for no setting found, for an empty key as well as an unknown
    // one.
    EXPECT_EQ(BatterySaver::GetLastPerfSetting({}), EPerfSetting::Count);
    BatterySaver::OverrideLastPerfSetting({}, EPerfSetting::Low);
    // The refused calls above left both the pending setting and the profile untouched.
    EXPECT_EQ(BatterySaver::GetNextPerfSetting(), EPerfSetting::High);
    EXPECT_EQ(BatterySaver::GetBatteryProfile(), EBatteryProfile::Typical);
    for (const char* line : {"BatterySaver.SetPerfSetting() failed - Unhandled EPerfSetting.Count",
                             "BatterySaver.SetBatteryProfile() failed - Unhandled EBatteryProfile.Count",
                             "BatterySaver.RevertPerfSetting failed - revertReference is null",
                             "BatterySaver.GetLastPerfSetting fail revertReference is null",
                             "BatterySaver.OverrideLastPerfSetting fail revertReference is null"}) {
        EXPECT_TRUE(Logged(line)) << line;
    }

    const ZADidaz::ReferenceKey stranger(std::string("Stranger"));
    BatterySaver::RevertPerfSetting(stranger);
    EXPECT_TRUE(Logged("BatterySaver.RevertPerfSetting() failed - unable to revert 'Stranger', it is unknown!"));
    EXPECT_EQ(BatterySaver::GetLastPerfSetting(stranger), EPerfSetting::Count);
    // Overriding needs an earlier request under the same key; it does not create an entry for a
    // stranger.
    BatterySaver::OverrideLastPerfSetting(stranger, EPerfSetting::Low);
    EXPECT_EQ(BatterySaver::GetLastPerfSetting(stranger), EPerfSetting::Count);

    // High is already in force, so the request is logged as a duplicate. The count of 1 below is
    // the one application made at the start.
    BatterySaver::SetPerfSetting(EPerfSetting::High);
    EXPECT_TRUE(Logged("BatterySaver.SetPerfSetting() action duplication "));
    Step(2);
    EXPECT_EQ(CountLogged("BatterySaver.ApplyBatteryProfile()"), 1);

    // Stopping the cameras is refused for Low, yet the frame rate of 30 from the same call is
    // kept.
    BatterySaver::ConfigureBatteryProfile(EBatteryProfile::Typical, EPerfSetting::Low, 1, 30, true);
    EXPECT_FALSE(BatterySaver::GetBatteryProfile(EBatteryProfile::Typical)->GetNoCamera(EPerfSetting::Low));
    EXPECT_EQ(BatterySaver::GetBatteryProfile(EBatteryProfile::Typical)->GetFramerate(EPerfSetting::Low), 30);
    EXPECT_TRUE(Logged("BatterProfile.SetSetting() failed - noCamera is prohibited with: Low"));
}

}  // namespace
}  // namespace Testing
