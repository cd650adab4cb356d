/*
 * Drives Uninput with raw fingers, mouse buttons, keys and device changes, and checks the touches,
 * gestures and events that come out. Input is fed first and takes effect at the next step, which
 * advances the clock and then updates Uninput. Gestures are collected through its event, while
 * phases are read from the touch list frame by frame. The last tests use sequences of finger
 * counts to unlock the cheat mode and check the settings behind it.
 */
#include <gmock/gmock.h>

#include "engine/content/ContentFiles.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/text/Utf16.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/FrameLoop.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/crypto/Crypto.h"
#include "framework/input/DeviceOrientationFaker.h"
#include "framework/input/Uninput.h"
#include "framework/ui/UIWrapper.h"
#include "tests/support/base/BaseFixture.h"

namespace ZADidaz {
namespace {

using Engine::InputFeed;
using GameGeneric::Cheat::CheatActivator;
using testing::ElementsAre;
using EGesture = Uninput::EFiringGesture;

constexpr Engine::Vector2 c_Middle(500.0f, 1000.0f);

class UninputTest : public Testing::BaseFixture {
protected:
    UninputTest() {
        // Stands in for the UI. An event system is reported as present, and the finger in
        // m_FingerOverUI is the one over an element; the form without an id answers for finger 0.
        UIWrapper::CurrentEventSystemIsNull().Subscribe(nullptr, [] { return false; });
        UIWrapper::IsPointerOverSceneObject().Subscribe(nullptr, [this] { return m_FingerOverUI == 0; });
        UIWrapper::IsPointerOverSceneObjectWithParam().Subscribe(nullptr,
                                                                 [this](int id) { return m_FingerOverUI == id; });
        Uninput::OnGestureRecognized().Subscribe(
            nullptr, [this](EGesture gesture, const Value&) { m_Gestures.push_back(gesture); });
        Engine::FrameLoop::Step(0.25);
    }

    /// Frames of a hundredth of a second.
    static void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            Engine::FrameLoop::Step(0.01);
            Uninput::Instance()->Update();
        }
    }

    // Advances one frame before reading, so the order and number of calls is part of a test.
    static Uninput::EPhase NextPhase(int index = 0) {
        Step();
        return Uninput::Touches().at(index).Phase;
    }

    // Takes eight frames: four with the finger down and four after its release.
    static void Tap(Engine::Vector2 position) {
        InputFeed::FingerDown(0, position);
        Step(4);
        InputFeed::FingerUp(0, position);
        Step(4);
    }

    // Reaches each count in turn by adding fingers at the end or lifting the highest numbered
    // ones, which keeps the numbers running from 0.
    static void ChangeFingerCounts(std::initializer_list<int> counts) {
        for (const int count : counts) {
            for (int finger = Uninput::TouchCount(); finger < count; ++finger) {
                InputFeed::FingerDown(finger, c_Middle);
            }
            for (int finger = count; finger < Uninput::TouchCount(); ++finger) {
                InputFeed::FingerUp(finger, c_Middle);
            }
            // A lifted finger stays in the list for its leaving frame, so a second frame is needed
            // before the touch count is right for the next change.
            Step(2);
        }
    }

    // Empties the record as it returns it, so each round of a loop sees just its own gestures.
    std::vector<EGesture> TakeGestures() { return std::exchange(m_Gestures, {}); }

    // -1 matches no finger, so by default nothing is over the UI.
    int m_FingerOverUI = -1;
    std::vector<EGesture> m_Gestures;
};

TEST_F(UninputTest, ADragThatPausesStillEndsAsMoved) {
    InputFeed::FingerDown(0, c_Middle);
    EXPECT_EQ(NextPhase(), Uninput::EPhase::Began);
    // Travel of 33 pixels each way still counts as holding still; one more pixel makes it a move.
    InputFeed::FingerMove(0, c_Middle + Engine::Vector2(33, 33));
    EXPECT_EQ(NextPhase(), Uninput::EPhase::Stationary);
    InputFeed::FingerMove(0, c_Middle + Engine::Vector2(34, 33));
    EXPECT_EQ(NextPhase(), Uninput::EPhase::Moved);
    EXPECT_EQ(NextPhase(), Uninput::EPhase::Stationary);
    InputFeed::FingerUp(0, c_Middle + Engine::Vector2(34, 33));
    EXPECT_EQ(NextPhase(), Uninput::EPhase::Leave);
    // The phase went back to Stationary during the pause, so the flag is what tells at the end
    // that this was a drag.
    EXPECT_TRUE(Uninput::Touches()[0].Moved);
    EXPECT_EQ(Uninput::Touches()[0].BeganPosition, c_Middle);
    Step();
    EXPECT_EQ(Uninput::TouchCount(), 0);
}

TEST_F(UninputTest, ATouchOnTheUIStaysInvalidWhenItsPlaceInTheListChanges) {
    m_FingerOverUI = 1;
    ChangeFingerCounts({1, 2});
    // Lifting finger 0 moves finger 1 to the front of the list a frame later. The invalid mark has
    // to follow the finger, not the place.
    InputFeed::FingerUp(0, c_Middle);
    Step();
    EXPECT_EQ(NextPhase(), Uninput::EPhase::Invalid);
    EXPECT_EQ(Uninput::LastTouchCount(), 2);
    EXPECT_FALSE(Uninput::AreTouchesValid());
    InputFeed::FingerUp(1, c_Middle);
    EXPECT_EQ(NextPhase(), Uninput::EPhase::InvalidLeave);
    // Cancelling turns the invalid leave into a plain one within the same frame.
    Uninput::CancelTouchInvalidation(0);
    EXPECT_EQ(Uninput::Touches()[0].Phase, Uninput::EPhase::Leave);
}

TEST_F(UninputTest, OnADesktopTheMouseButtonsAreTheTouches) {
    Engine::Device::Profile().Platform = Engine::RuntimePlatform::WindowsPlayer;
    InputFeed::MouseMove(c_Middle);
    InputFeed::MouseButton(1, true);
    EXPECT_EQ(NextPhase(), Uninput::EPhase::Began);
    // The touch carries the number of its button, here the right one, though it is first in the
    // list.
    EXPECT_EQ(Uninput::Touches()[0].FingerID, 1);
    // Five pixels are enough for the mouse, where a finger needed far more.
    InputFeed::MouseMove(c_Middle + Engine::Vector2(5, 0));
    EXPECT_EQ(NextPhase(), Uninput::EPhase::Moved);
    // The mark outlasts the frame it was set in and turns the release into an invalid one.
    Uninput::InvalidateTouch(0);
    EXPECT_EQ(NextPhase(), Uninput::EPhase::Invalid);
    InputFeed::MouseButton(1, false);
    EXPECT_EQ(NextPhase(), Uninput::EPhase::InvalidLeave);
}

TEST_F(UninputTest, TapsAreCountedOnceTheirDelayHasPassed) {
    Tap(c_Middle);
    // Together with the four frames in Tap(), 15 have passed since the release, too few to rule
    // out a second tap. At 18 the single tap is announced.
    Step(11);
    EXPECT_TRUE(m_Gestures.empty());
    Step(3);
    EXPECT_THAT(TakeGestures(), ElementsAre(EGesture::SingleTap));

    // Each list holds the offsets of quick taps in a row. Ten pixels apart still makes a double
    // tap, 300 yields one single tap, and four taps make no gesture.
    const std::vector<std::pair<std::vector<float>, std::vector<EGesture>>> cases{
        {{0, 10}, {EGesture::DoubleTap}},
        {{0, 300}, {EGesture::SingleTap}},
        {{0, 0, 0}, {EGesture::TripleTap}},
        {{0, 0, 0, 0}, {}},
    };
    for (const auto& [offsets, gestures] : cases) {
        for (const float offset : offsets) {
            Tap(c_Middle + offset);
        }
        // Lets the delay run out, so that the taps of one case do not join those of the next.
        Step(30);
        EXPECT_EQ(TakeGestures(), gestures);
    }
}

TEST_F(UninputTest, AStillFingerIsAnnouncedAndThenFiresOnce) {
    InputFeed::FingerDown(0, c_Middle);
    // Just under a second: the coming long tap is announced through the gesture info, but the
    // event has not fired.
    Step(98);
    EXPECT_EQ(Uninput::GestureInfo(), Uninput::EGestureInfos::LongTapStart);
    EXPECT_TRUE(m_Gestures.empty());
    // The finger stays down long after the long tap, and the event must not fire again.
    Step(150);
    EXPECT_THAT(m_Gestures, ElementsAre(EGesture::LongTap));
}

TEST_F(UninputTest, SwipesNeedDistanceAndADirection) {
    // Travel must exceed 40 pixels, so 41 counts and 40 does not. An even diagonal is long enough
    // but has no clear direction.
    const std::vector<std::pair<Engine::Vector2, std::vector<EGesture>>> cases{
        {{-41, 0}, {EGesture::LeftMove}}, {{0, 41}, {EGesture::UpMove}}, {{-40, 0}, {}}, {{90, 90}, {}}};
    for (const auto& [travel, gestures] : cases) {
        InputFeed::FingerDown(0, c_Middle);
        Step(3);
        InputFeed::FingerMove(0, c_Middle + travel);
        Step(3);
        // Checked before the finger lifts: a swipe fires during the drag, not at its end.
        EXPECT_EQ(m_Gestures, gestures);
        InputFeed::FingerUp(0, c_Middle + travel);
        // Waits out whatever the release itself may yield and discards it, so that the next case
        // starts clean.
        Step(30);
        m_Gestures.clear();
    }
}

TEST_F(UninputTest, TwoFingersPinch) {
    // The fingers start 100 pixels apart and the second moves alone: to 130 for spreading, to 80
    // for closing in.
    for (const auto& [gap, gesture] : {std::pair(130.0f, EGesture::PinchOut), std::pair(80.0f, EGesture::PinchIn)}) {
        InputFeed::FingerDown(0, c_Middle);
        InputFeed::FingerDown(1, c_Middle + Engine::Vector2(100, 0));
        Step(3);
        InputFeed::FingerMove(1, c_Middle + Engine::Vector2(gap, 0));
        Step(3);
        EXPECT_THAT(TakeGestures(), ElementsAre(gesture));
        ChangeFingerCounts({0});
    }
}

TEST_F(UninputTest, ResizingRaisesBothCallbacksTheDetailedOneFirst) {
    std::vector<std::string> calls;
    Uninput::OnScreenResolutionChanged().Subscribe(nullptr, [&] { calls.emplace_back("plain"); });
    Uninput::OnScreenResolutionChangedDetailed().Subscribe(
        nullptr, [&](int oldWidth, int, int width, int) { calls.push_back(fmt::format("{} to {}", oldWidth, width)); });
    // The first update already counts as a change, from a width of -1 that stands for no size seen
    // yet.
    Step(2);
    Engine::Device::Profile().ScreenSize = {720, 1560};
    Step(2);
    EXPECT_THAT(calls, ElementsAre("-1 to 1080", "plain", "1080 to 720", "plain"));
}

TEST_F(UninputTest, TheUIKeepsItsOrientationWhileTheDeviceLiesFlat) {
    using enum Engine::DeviceOrientation;
    std::vector<Engine::DeviceOrientation> turns;
    Uninput::OnDeviceOrientationGUIChanged().Subscribe(nullptr, [&](auto, auto to) { turns.push_back(to); });
    Step();
    // Lying flat changes the device's orientation but says nothing about which way is up, so the
    // UI's stays at Portrait and no turn is raised.
    Engine::Device::Profile().PhysicalOrientation = FaceUp;
    Step();
    EXPECT_EQ(Uninput::DeviceOrientation(), FaceUp);
    EXPECT_EQ(Uninput::DeviceOrientationGUI(), Portrait);
    // Setting it by hand raises a turn, and the device lying flat does not undo it in the frames
    // that follow.
    Uninput::SetDeviceOrientationGUI(LandscapeRight);
    Step(2);

    Uninput::Instance()->AddQBComponent<DeviceOrientationFaker>();
    InputFeed::Key(Engine::KeyCode::LeftShift, true);
    InputFeed::Key(Engine::KeyCode::LeftArrow, true);
    Step(2);
    EXPECT_THAT(turns, ElementsAre(LandscapeRight, PortraitUpsideDown));
    // The arrow comes first although Shift was pressed before it: the list is not in order of
    // pressing.
    EXPECT_THAT(Uninput::PressedKeys(), ElementsAre(Engine::KeyCode::LeftArrow, Engine::KeyCode::LeftShift));
}

TEST_F(UninputTest, GestureVectorsTurnWithTheScreen) {
    using enum Engine::ScreenOrientation;
    // Upside down negates both parts, landscape left maps (x, y) to (-y, x), and landscape right
    // maps it to (y, -x).
    const std::pair<Engine::ScreenOrientation, Engine::Vector2> turned[] = {
        {Portrait, {1, 2}}, {PortraitUpsideDown, {-1, -2}}, {LandscapeLeft, {-2, 1}}, {LandscapeRight, {2, -1}}};
    for (const auto& [orientation, vector] : turned) {
        Engine::Device::Profile().Orientation = orientation;
        Step();
        EXPECT_EQ(Uninput::Instance()->TransformWithOrientation({1, 2}), vector);
    }
}

TEST_F(UninputTest, TheConfiguredSequenceUnlocksTheCheatModeOnce) {
    // The override lasts as long as this object, so it needs a name and must live to the end of
    // the test.
    const Engine::SettingOverride sequence("cheat.sequence", "0,1,2,1,2,3,2,1,2,0");
    int activations = 0;
    CheatActivator::OnCheatActivated().Subscribe(nullptr, [&] { ++activations; });
    EXPECT_FALSE(CheatActivator::CheatEnabled());
    // This ends in the same eight counts as the sequence but differs before them, so a partial
    // match must not unlock.
    ChangeFingerCounts({1, 2, 3, 2, 1, 2, 3, 2, 1, 2, 0});
    EXPECT_EQ(activations, 0);
    // The sequence starts at 0 fingers, which the list already shows at the start of each round.
    // The second round finds the mode on and raises no second event.
    for (int round = 0; round < 2; ++round) {
        ChangeFingerCounts({1, 2, 1, 2, 3, 2, 1, 2, 0});
    }
    EXPECT_EQ(activations, 1);
    CheatActivator::Deactivate();
    // Switching the mode off does not erase that it was used.
    EXPECT_TRUE(CheatActivator::HasCheated());
    // After a deactivation the same sequence unlocks the mode again.
    ChangeFingerCounts({1, 2, 1, 2, 3, 2, 1, 2, 0});
    EXPECT_TRUE(CheatActivator::CheatEnabled());
    Restart();
    EXPECT_FALSE(CheatActivator::CheatEnabled());
}

TEST_F(UninputTest, TheCheatModeStartsFromTheEncipheredSetting) {
    const Engine::SettingOverride key("cheat.key", "(!");
    // The setting holds "1" enciphered with the key set just above; both must be in place before
    // the mode is first asked for.
    const Engine::SettingOverride start("cheat.start", Crypto::EncodeVigenere("1", "(!"));
    EXPECT_TRUE(CheatActivator::CheatEnabled());
    // A mode that is on from the start does not count as having cheated.
    EXPECT_FALSE(CheatActivator::HasCheated());
}

TEST_F(UninputTest, TheShippedDeveloperSettingsStartOffAndUnlockWithTheirSequence) {
    const std::optional<std::filesystem::path> file = Engine::ContentFiles::Find("Settings/Developer.settings");
    ASSERT_TRUE(file);
    Engine::Settings::LoadFile(*file);
    // An absent setting becomes an empty string, which then fails the length check below instead
    // of throwing.
    const std::string key = Engine::Settings::Find("cheat.key").value_or("");
    EXPECT_EQ(Engine::Utf16::Length(key), 256);
    // The deciphered "0" means that the mode starts off, as "1" means on in the test above.
    EXPECT_EQ(Crypto::DecodeVigenere(Engine::Settings::Find("cheat.start").value_or(""), key), "0");

    int activations = 0;
    CheatActivator::OnCheatActivated().Subscribe(nullptr, [&] { ++activations; });
    EXPECT_FALSE(CheatActivator::CheatEnabled());
    ChangeFingerCounts({1, 2, 3, 2, 3, 2, 1, 2, 0});
    EXPECT_EQ(activations, 1);
    // Settings loaded from a file are not undone by leaving the scope, as an override is, so they
    // are removed by hand to keep them out of later tests.
    for (const char* name : {"cheat.sequence", "cheat.start", "cheat.key"}) {
        Engine::Settings::Unset(name);
    }
}

}  // namespace
}  // namespace ZADidaz
