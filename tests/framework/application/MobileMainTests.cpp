/*
 * Loads a small start scene with a counting subclass of the application's main object and checks
 * what survives reloads, which events reach subscribers and how screenshots are numbered. The
 * scene's YAML supplies the settings, so the tests also cover reading them. A load is followed by
 * one stepped frame, on which the timing check depends.
 */
#include <gmock/gmock.h>

#include "engine/content/ContentFiles.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/core/time/DateTime.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/FrameLoop.h"
#include "framework/application/MobileMain.h"
#include "framework/fsm/FSMState.h"
#include "framework/input/Uninput.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz::GameGeneric {

// Counts the two hooks, which lets a test tell a first start from a later reload of the same
// scene.
struct CountingMain : MobileMain {
    void OnReloadScene() override { ++Reloads; }

    void StartApplication() override {
        ++Starts;
        Uninput::SetDetectMouseOverUI(false);
        // The machine needs a registered state before it can be set; the reload test later reads
        // this state's running time.
        m_Application->RegisterState(MakeQBObject<AdvancedFSM::FSMState>("Home"));
        m_Application->SetState("Home");
    }

    int Starts = 0;
    int Reloads = 0;
};

namespace {

// Registration lets the scene text name CountingMain as a component.
const Engine::Registered<CountingMain> c_CountingMainType;

class MobileMainTest : public Testing::BaseFixture {
protected:
    // Repeated calls rewrite the same scene file and load it again, which is how the tests produce
    // reloads.
    void LoadStartScene() {
        WriteFile("content/Scenes/CountingStart.yaml", R"(
objects:
  - name: Main
    CountingMain: {screenshotBaseName: Shot, takeScreenKey: F12, forceLanguage: French, toDeactiveAtStart: [~Splash]}
  - name: Splash
)");
        Engine::ContentFiles::AddRoot(TempFolder() / "content");
        Engine::Scenes::Load("CountingStart");
        Engine::FrameLoop::Step();
    }
};

TEST_F(MobileMainTest, ItStartsOnceAndOutlivesReloadsWithItsManagers) {
    EXPECT_EQ(MobileMain::ForcedLanguage(), Engine::SystemLanguage::English);
    LoadStartScene();
    const auto first = MobileMain::InstanceIfAny().As<CountingMain>();
    EXPECT_FALSE(Engine::GameObject::Find("Splash"));
    EXPECT_EQ(MobileMain::ForcedLanguage(), Engine::SystemLanguage::French);
    LoadStartScene();
    LoadStartScene();

    EXPECT_EQ(Engine::FindObjectsOfType<MobileMain>().size(), 1U);
    EXPECT_EQ(first->Starts, 1);
    EXPECT_EQ(first->Reloads, 2);
    for (const char* path : {"/CoreSystems/Main", "/CoreSystems/AssetManager", "/CoreSystems/Uninput"}) {
        EXPECT_TRUE(Engine::GameObject::Find(path)) << path;
    }
    // Three loads step one frame apiece, so the state has run for 3/60 = 0.05 seconds. A restart
    // of the state on reload would give less.
    EXPECT_NEAR(MobileMain::Fsm()->TopState()->StateTime(), 3.0f / 60.0f, 0.001f);
    EXPECT_THAT(LogLines(), testing::IsEmpty());
}

TEST_F(MobileMainTest, PauseFocusAndQuitReachTheirListeners) {
    LoadStartScene();
    std::string calls;
    // A wrong argument adds a question mark, so the single string comparison covers the values as
    // well as the order of the calls.
    MobileMain::OnApplicationPauseCB().Subscribe(nullptr, [&](bool paused) { calls += paused ? "paused " : "? "; });
    MobileMain::OnApplicationFocusCB().Subscribe(nullptr, [&](bool focused) { calls += focused ? "? " : "blurred "; });
    MobileMain::OnApplicationQuitCB().Subscribe(nullptr, [&] { calls += "quit"; });
    Engine::FrameLoop::SendPause(true);
    Engine::FrameLoop::SendFocus(false);
    Engine::FrameLoop::SendQuit();
    EXPECT_EQ(calls, "paused blurred quit");
}

TEST_F(MobileMainTest, TheScreenshotKeyWritesPicturesThatAreNumberedAcrossRestarts) {
    // Both passes use the same date. The second run finds picture 000 on disk and must continue
    // with 001.
    for (const char* name : {"2024_03_03_Shot_000.png", "2024_03_03_Shot_001.png"}) {
        Engine::WallClock::Set(Engine::DateTime(2024, 3, 3, 12));
        // A zero offset keeps the local date on 3 March, which the expected file names contain.
        Engine::WallClock::SetUtcOffset({});
        Engine::Device::Profile().ScreenSize = {108, 234};
        LoadStartScene();
        Engine::InputFeed::Key(Engine::KeyCode::F12, true);
        Engine::FrameLoop::Step();
        // An unreadable file becomes an empty string, which fails the match on the PNG signature
        // instead of dereferencing an empty result.
        EXPECT_THAT(Engine::Files::ReadText(Engine::DataFolders::Persistent() / name).value_or(""),
                    testing::StartsWith("\x89PNG"));
        Restart();
    }
}

}  // namespace
}  // namespace ZADidaz::GameGeneric
