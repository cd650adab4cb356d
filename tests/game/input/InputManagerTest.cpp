/*
 * Feeds simulated keys and gamepad axes to InputManager and checks what its queries report and
 * which UI events it sends. Most tests follow one path: the raw state is fed, a frame is run,
 * UpdateQv refreshes the input table, and the queries or the counters of the selected Target are
 * read. Press, hold and release states follow that explicit refresh, whereas axis values can be
 * read without it. The current game manager and input manager are kept per edition in static
 * instances, so the order of creation, InitQv and SetInstance matters. The last test replaces
 * Target with a real button on a built screen.
 */
#include <gtest/gtest.h>

#include "engine/input/InputFeed.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "game/input/InputManager.h"
#include "game/screens/layers/LayerHooks.h"
#include "game/screens/machine/MachineInput.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

// A GameManager that can be created as a component and only has to hold the event system. A screen
// change throws, so a test that sets one off by accident doesn't go on unnoticed.
class AppManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<AppManager>&) {}
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("not implemented"); }
};

/// Counts the UI events that reach the selection.
class Target : public Engine::Behaviour,
               public Engine::ISubmitHandler,
               public Engine::ICancelHandler,
               public Engine::IMoveHandler {
public:
    static void Describe(Engine::TypeBuilder<Target>&) {}
    void OnSubmit(Engine::BaseEventData&) override { ++submits; }
    void OnCancel(Engine::BaseEventData&) override { ++cancels; }
    void OnMove(Engine::AxisEventData& event) override { moves.push_back(event.Direction); }
    int submits = 0;
    int cancels = 0;
    std::vector<Engine::MoveDirection> moves;
};

// Constructed during static initialization, ahead of the test registrations further down, so both
// types are registered before a fixture adds them as components.
const Engine::Registered<AppManager> c_AppManagerType;
const Engine::Registered<Target> c_TargetType;

class InputManagerTest : public Testing::EngineFixture {
protected:
    InputManagerTest() {
        events = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        game = Engine::GameObject::Create("QvGameManager")->AddComponent<AppManager>();
        game->SetEventSystem(events.Get());
        GameManager::SetInstance(game.Get());
        target = Engine::GameObject::Create("Selected")->AddComponent<Target>();
        // Submit, cancel and move events go to the selected object, so the target has to be the
        // selection for its counters to mean anything.
        events->SetSelectedGameObject(target->GetGameObject());
        // Only created here. Each test calls InitQv itself, because the first one checks the state
        // before that call.
        manager = Engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
        Engine::InputFeed::GamepadName(0, "Pad");
    }

    /// Holds or lets go of keys, runs a frame and refreshes the table once.
    void Refresh(std::initializer_list<std::pair<Engine::KeyCode, bool>> keys = {}) {
        for (const auto& [key, down] : keys) {
            Engine::InputFeed::Key(key, down);
        }
        // The frame runs between feeding and refreshing, so that UpdateQv works on the keys fed
        // just above. Without arguments the keys stay as they were, which gives a plain second
        // refresh.
        Step();
        manager->UpdateQv();
    }

    /// Unblocks the layer and turns the event system's own key navigation off, so that only this layer's events
    /// reach the target.
    void Unblock() {
        // The order matters: lifting the block also switches the event system's navigation on, so
        // switching it off first would be undone here.
        manager->SetBlockInput(false, "Test");
        events->SetSendNavigationEvents(false);
    }

    // Runs the frame but leaves UpdateQv to the caller, since some tests read the axis before any
    // refresh.
    void Move(Engine::GamepadAxis axis, float value) {
        Engine::InputFeed::GamepadMove(0, axis, value);
        Step();
    }

    Engine::Ref<Engine::EventSystem> events;
    Engine::Ref<AppManager> game;
    Engine::Ref<Target> target;
    Engine::Ref<InputManager> manager;
};

TEST_F(InputManagerTest, StartsBlockedAndRegistersOnlyThroughInitQv) {
    EXPECT_FALSE(InputManager::Instance());
    manager->InitQv();
    EXPECT_EQ(InputManager::Instance(), manager);
    EXPECT_EQ(manager->QuorInputs, manager->input.QuorInputs);
    ASSERT_EQ(manager->QuorInputs->size(), 21u);
    // The navigation switch is not touched at creation.
    EXPECT_TRUE(events->SendNavigationEvents());

    // With its own navigation off, the event system can't turn Return into a submit, so the count
    // below speaks for the input manager alone.
    events->SetSendNavigationEvents(false);
    Refresh({{Engine::KeyCode::Return, true}});
    EXPECT_TRUE(manager->GetBlockInput());
    EXPECT_FALSE(manager->IsPressed(InputId::Validate));
    // The block hides the held state as well as the press edge, although the key is down.
    EXPECT_FALSE(manager->GetKey(InputId::Validate));
    EXPECT_EQ(target->submits, 0) << "a blocked layer sends no submit";
}

TEST_F(InputManagerTest, TheBlockSwitchMovesTheNavigationSwitchTooAndComesThroughTheLayerHook) {
    manager->InitQv();
    // The manager starts out blocked, so this call changes nothing in the manager itself. It shows
    // that the value is passed on to the event system even when it repeats the current one.
    manager->SetBlockInput(true, "StartScene - WaitPopUp");
    EXPECT_FALSE(events->SendNavigationEvents());
    EXPECT_TRUE(LayerHooks::CallBlockInput(Engine::Edition::ZR2025, false, "OnStateStarted - Layer"));
    EXPECT_FALSE(manager->GetBlockInput());
    EXPECT_TRUE(events->SendNavigationEvents());

    // Without a game manager the switch still changes.
    GameManager::SetInstance(nullptr);
    manager->SetBlockInput(true, "Test");
    EXPECT_TRUE(manager->GetBlockInput());
    // Still on from the unblocking above: with no game manager there is no way to the event
    // system, so the new block doesn't reach it.
    EXPECT_TRUE(events->SendNavigationEvents());
}

TEST_F(InputManagerTest, ButtonEdgesLastOneRefreshAndValidateSubmitsAndWinsOverBack) {
    manager->InitQv();
    Unblock();

    // Both keys go down in one refresh. Validate takes the press edge away from Back, but Back's
    // held state and its cancel event remain.
    Refresh({{Engine::KeyCode::Return, true}, {Engine::KeyCode::Escape, true}});
    EXPECT_TRUE(manager->IsPressed(InputId::Validate));
    EXPECT_FALSE(manager->IsPressed(InputId::Back)) << "Back in the same refresh as Validate";
    EXPECT_TRUE(manager->GetKey(InputId::Back));
    EXPECT_EQ(target->submits, 1);
    EXPECT_EQ(target->cancels, 1) << "the entry still sends its own event";

    // Nothing changes between the two refreshes, so the press edge is gone, the key is still held
    // and no second submit is sent.
    Refresh();
    EXPECT_FALSE(manager->IsPressed(InputId::Validate));
    EXPECT_TRUE(manager->GetKey(InputId::Validate));
    EXPECT_EQ(target->submits, 1);

    Refresh({{Engine::KeyCode::Return, false}, {Engine::KeyCode::Escape, false}});
    EXPECT_TRUE(manager->GetKeyUp(InputId::Validate));
    EXPECT_FALSE(manager->GetKey(InputId::Validate));

    // A joystick button is bound too; a key of another input is not.
    Refresh({{Engine::KeyCode::JoystickButton1, true}, {Engine::KeyCode::I, true}});
    // Back is pressed through the joystick button this time, without Validate beside it, so its
    // edge is reported and the cancel count goes from 1 to 2.
    EXPECT_TRUE(manager->IsPressed(InputId::Back));
    EXPECT_TRUE(manager->IsPressed(InputId::Triangle));
    EXPECT_FALSE(manager->IsPressed(InputId::Square));
    EXPECT_EQ(target->cancels, 2);
}

TEST_F(InputManagerTest, ATriggerPressesAtItsUpperThresholdAndLetsGoBelowItsLowerOne) {
    manager->InitQv();
    manager->SetBlockInput(false, "Test");
    // Inside this test the name hides the fixture's Step(), so frames are run through Move.
    struct Step {
        float value;
        bool down, held, up;
    };
    // The rows build on each other. 0.79 is too little to press and 0.8 presses; 0.5 then keeps
    // the input held, although it would not have pressed it; 0.49 lets go. In any other order the
    // expected values would differ.
    const Step steps[] = {
        {0.0f, false, false, false}, {0.79f, false, false, false}, {0.8f, true, true, false},
        {0.5f, false, true, false},  {0.49f, false, false, true},
    };
    for (const Step& step : steps) {
        Move(Engine::GamepadAxis::RightTrigger, step.value);
        manager->UpdateQv();
        // Adds the trigger value to a failure message, as the three checks are the same for each
        // row.
        SCOPED_TRACE(step.value);
        EXPECT_EQ(manager->IsPressed(InputId::R2), step.down);
        EXPECT_EQ(manager->GetKey(InputId::R2), step.held);
        EXPECT_EQ(manager->GetKeyUp(InputId::R2), step.up);
    }
}

TEST_F(InputManagerTest, AxesReadLiveAndIgnoreTheBlock) {
    manager->InitQv();
    // Neither a refresh nor an unblocking has happened yet, so the values below come straight from
    // the gamepad.
    Move(Engine::GamepadAxis::LeftX, -1.0f);
    // The two directions split the signed axis into amounts of zero or more: -1 on the stick is 1
    // for Left, 0 for Right and -1 for Horizontal.
    EXPECT_FLOAT_EQ(manager->GetAxis(InputId::Left), 1.0f);
    EXPECT_FLOAT_EQ(manager->GetAxis(InputId::Right), 0.0f);
    EXPECT_FLOAT_EQ(manager->GetAxis(Axis::Horizontal), -1.0f);
    // A number that is no axis reads as 0 instead of failing, and further down it counts as not
    // pressed.
    EXPECT_FLOAT_EQ(manager->GetAxis(static_cast<Axis>(9)), 0.0f);
    manager->UpdateQv();
    EXPECT_FLOAT_EQ(manager->GetAxis(Axis::Horizontal), -1.0f) << "the same after a refresh";
    EXPECT_FALSE(manager->IsPressed(Axis::Horizontal)) << "the axis press is muted by the block";

    manager->SetBlockInput(false, "Test");
    Move(Engine::GamepadAxis::LeftX, 0.0f);
    manager->UpdateQv();
    // The press itself was muted, yet its release is reported. The refresh during the block
    // therefore still has to record the axis; skipping it while blocked would lose this edge.
    EXPECT_TRUE(manager->GetKeyUp(Axis::Horizontal));
    Move(Engine::GamepadAxis::RightY, 0.5f);
    manager->UpdateQv();
    EXPECT_TRUE(manager->IsPressed(Axis::VerticalR));
    EXPECT_FALSE(manager->IsPressed(static_cast<Axis>(9)));
}

TEST_F(InputManagerTest, R2IsTheLargerOfItsKeyAndItsTriggerOnceRefreshed) {
    manager->InitQv();
    Move(Engine::GamepadAxis::RightTrigger, 0.3f);
    // T is a key of R2. A key counts as 1.0 once refreshed, so the larger of 1.0 and 0.3 wins, and
    // the block, still on here, doesn't matter.
    Engine::InputFeed::Key(Engine::KeyCode::T, true);
    Step();
    EXPECT_FLOAT_EQ(manager->GetAxis(InputId::R2), 0.3f) << "without a refresh only the trigger counts";
    manager->UpdateQv();
    EXPECT_FLOAT_EQ(manager->GetAxis(InputId::R2), 1.0f);
}

TEST_F(InputManagerTest, AsShippedNothingIsEverPressed) {
    manager->InitQv();
    Unblock();
    Engine::InputFeed::Key(Engine::KeyCode::Return, true);
    Engine::InputFeed::Key(Engine::KeyCode::S, true);
    Move(Engine::GamepadAxis::RightTrigger, 1.0f);
    // Three frames pass with keys and trigger held, but the manager doesn't refresh its table on
    // its own. Without UpdateQv no state changes and no event is sent.
    Step(3);
    // Goes through the inputs by number from 0 to U, so an input added after U would not be
    // covered.
    for (int id = 0; id <= static_cast<int>(InputId::U); ++id) {
        const auto input = static_cast<InputId>(id);
        EXPECT_FALSE(manager->IsPressed(input) || manager->GetKey(input) || manager->GetKeyUp(input)) << id;
    }
    EXPECT_EQ(target->submits, 0);
}

TEST_F(InputManagerTest, MoveEventsAreSpacedForAllEntries) {
    manager->InitQv();
    Unblock();
    Move(Engine::GamepadAxis::LeftX, 1.0f);
    manager->UpdateQv();
    // The entries are taken from the table so that their events can be triggered one by one,
    // without refreshing the others.
    const auto& table = *manager->QuorInputs;
    const auto right = std::ranges::find_if(table, [](const auto& entry) { return entry->Id == InputId::Right; });
    const auto up = std::ranges::find_if(table, [](const auto& entry) { return entry->Id == InputId::Up; });
    Wait(0.5);
    (*right)->TriggerEventsAxis();
    EXPECT_EQ(target->moves, std::vector{Engine::MoveDirection::Right});
    // The time of the last move event is kept per edition and not per entry. Up is therefore
    // turned down 0.1 seconds after Right's call and let through 0.3 seconds after it.
    const float sent = QuorInput::lastEventAxis(Engine::Edition::ZR2025);
    EXPECT_GT(sent, 0.0f);
    Wait(0.1);
    (*up)->TriggerEventsAxis();
    EXPECT_EQ(QuorInput::lastEventAxis(Engine::Edition::ZR2025), sent) << "within the shared delay";
    Wait(0.2);
    (*up)->TriggerEventsAxis();
    EXPECT_GT(QuorInput::lastEventAxis(Engine::Edition::ZR2025), sent) << "taken even though Up is not held";
    // Up moved the shared time forward but sent nothing, because the stick is not pushed up. An
    // idle entry can thus use up the turn of another.
    EXPECT_EQ(target->moves.size(), 1u);
}

TEST_F(InputManagerTest, The2024LayerAnswersTheStateGraphsAndItsOwnEventSystem) {
    // Has to be in place before the objects below are created and initialised, so that they belong
    // to the 2024 edition. The fixture's own objects were made before it.
    const Engine::EditionScope edition(Engine::Edition::ZR2024);
    const auto events2024 = Engine::GameObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    const auto game2024 = Engine::GameObject::Create("QvGameManager")->AddComponent<ZR2024::GameManager>();
    game2024->SetEventSystem(events2024.Get());
    ZR2024::GameManager::SetInstance(game2024.Get());
    const auto manager2024 = Engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    // Asked before any manager is registered, the state graphs get a plain no.
    EXPECT_FALSE(ZR2024::MachineInput::IsHeld(InputId::Validate));
    manager2024->InitQv();
    EXPECT_EQ(InputManager::Instance(Engine::Edition::ZR2024), manager2024);
    // The fixture's manager exists but its InitQv was never called, so the 2025 instance has to
    // stay empty.
    EXPECT_FALSE(InputManager::Instance(Engine::Edition::ZR2025)) << "each edition has its own";

    EXPECT_TRUE(LayerHooks::CallBlockInput(Engine::Edition::ZR2024, false, "Test"));
    EXPECT_TRUE(events2024->SendNavigationEvents());
    EXPECT_TRUE(LayerHooks::CallBlockInput(Engine::Edition::ZR2024, true, "Test"));
    EXPECT_FALSE(events2024->SendNavigationEvents());
    EXPECT_TRUE(events->SendNavigationEvents()) << "the 2025 event system is left alone";

    manager2024->SetBlockInput(false, "Test");
    Engine::InputFeed::Key(Engine::KeyCode::Return, true);
    // Written out because Refresh would update the fixture's manager and not this one.
    Step();
    manager2024->UpdateQv();
    EXPECT_TRUE(ZR2024::MachineInput::IsPressed(InputId::Validate));
    EXPECT_TRUE(ZR2024::MachineInput::IsHeld(InputId::Validate));
    EXPECT_FALSE(ZR2024::MachineInput::IsHeld(InputId::Back));
}

// Starts without the selected target and the managers of the other fixture, as its test works on a
// screen of its own.
class BlockedInputTest : public Testing::EngineFixture {};

TEST_F(BlockedInputTest, StopsKeyNavigationButNotTaps) {
    Build(R"(
RectTransform: {anchor: stretch}
children:
  - {name: Play, RectTransform: {pos: [0, 0], size: [300, 200]}, Image: {}, Button: {}}
)");
    const auto game = Engine::GameObject::Create("QvGameManager")->AddComponent<AppManager>();
    // The manager must get the event system that serves the built screen, or the block would
    // switch off navigation somewhere else.
    game->SetEventSystem(Engine::EventSystem::Current().Get());
    GameManager::SetInstance(game.Get());
    const auto manager = Engine::GameObject::Create("InputManager")->AddComponent<InputManager>();
    manager->InitQv();
    int clicks = 0;
    Get<Engine::Button>("Play")->OnClick.Subscribe(nullptr, [&clicks] { ++clicks; });

    LayerHooks::CallBlockInput(Engine::Edition::ZR2025, true, "StartScene - WaitPopUp");
    // Return goes to the selection, so without this line the button would stay unclicked for the
    // wrong reason.
    Engine::EventSystem::Current()->SetSelectedGameObject(Find("Play").Get());
    PressKey(Engine::KeyCode::Return);
    Step();
    EXPECT_EQ(clicks, 0) << "no submit from the keyboard while blocked";
    Tap("Play");
    EXPECT_EQ(clicks, 1);

    LayerHooks::CallBlockInput(Engine::Edition::ZR2025, false, "OnStateStarted - Layer");
    // Selected again so that the result doesn't depend on what the tap did to the selection.
    Engine::EventSystem::Current()->SetSelectedGameObject(Find("Play").Get());
    PressKey(Engine::KeyCode::Return);
    Step();
    // One click from the tap and one from the keyboard.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Quorvel
