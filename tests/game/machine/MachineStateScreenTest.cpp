/*
 * Checks the screen state machine: how states and transitions follow one another over frames, how
 * conditions choose a transition, and how a pop-up drives the same graph. Recorder and Door write
 * their hooks into one shared journal, so a test can compare the exact order of calls across
 * several objects, frame by frame. State and DoorTo build the graph, and the frame loop moves it
 * on. The last tests check separate behaviours: leaving for a scene, selecting an app button and
 * removing platform objects.
 */
#include "game/screens/machine/MachineStateScreen.h"

#include <gtest/gtest.h>

#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "game/screens/machine/CheckPlatformLocalize.h"
#include "game/screens/machine/MSSBehaviourKinds.h"
#include "game/screens/machine/MSTTConditions.h"
#include "game/screens/machine/MachineStateScreenPopUp.h"
#include "game/ui/ButtonDisplay.h"
#include "tests/support/base/BaseFixture.h"

namespace Testing {
namespace {

using namespace Quorvel::ZR2024;
namespace Variables = Quorvel::DataAssets::Variables;

// Shared by the components of the graph and kept for the life of the program, which is why the
// fixture empties it before a test.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

/// Writes its hooks into the journal under its object's name.
class Recorder : public MSSBehaviour {
public:
    void PreStartQv() override { Note("prestart"); }
    // StartQv and StopQv run the base first and then note the call. The other hooks here replace
    // the base version and do nothing but record.
    void StartQv() override {
        MSSBehaviour::StartQv();
        Note("start");
    }
    void StopQv() override {
        MSSBehaviour::StopQv();
        Note("stop");
    }
    void PostStopQv() override { Note("poststop"); }
    void PauseQv() override { Note("pause"); }
    void UpdateQv() override { Note("update"); }

private:
    void Note(const std::string& hook) { Journal().push_back(GetGameObject()->Name() + " " + hook); }
};

/// Fires while `Open` is set and ends in its first update, noting both.
class Door : public MSTransition {
public:
    // Open stays as the test sets it; firing does not clear it. A test that wants a single pass
    // has to close the door itself.
    bool TestIf() override { return Open; }
    void StartQv() override {
        MSTransition::StartQv();
        Journal().push_back("transition start");
    }
    // The note goes in before the base ends the transition, so it stands ahead of whatever that
    // ending sets off.
    void IsFinish() override {
        Journal().push_back("transition end");
        MSTransition::IsFinish();
    }

    bool Open = false;
};

/// A button display whose button the test gives.
class Tile : public Quorvel::ButtonDisplay {
public:
    void Use(Engine::Button* button) { m_Button = button; }
};

class MachineStateScreenTest : public BaseFixture {
public:
    MachineStateScreenTest() {
        Journal().clear();
        Screen = Engine::GameObject::Create("Screen")->AddComponent<MachineStateScreen>();
    }

    // The recorder sits on the state's own object, so its journal lines carry the name of the
    // state.
    Engine::Ref<MSState> State(const std::string& name) {
        const auto object = Engine::GameObject::Create(name);
        const auto state = object->AddComponent<MSState>();
        state->behaviours.push_back(object->AddComponent<Recorder>().As<MSSBehaviour>());
        return state;
    }

    // Adds the door at the end of the source state's list. The order of these calls matters, since
    // the first passing transition in the list is the one taken.
    Engine::Ref<Door> DoorTo(const Engine::Ref<MSState>& from, const Engine::Ref<MSState>& to) {
        const auto door = from->GetGameObject()->AddComponent<Door>();
        door->nextState = to;
        from->transitions.push_back(door.As<MSTransition>());
        return door;
    }

    Engine::Ref<MachineStateScreen> Screen;
};

TEST_F(MachineStateScreenTest, APlainTransitionEndsInTheFrameAfterItFires) {
    const auto a = State("A");
    const auto b = State("B");
    const auto door = DoorTo(a, b);
    Screen->firstState = a;
    // Prestarts the first state. The test then sets the current state and starts it by hand, so
    // the first frame adds nothing but the update.
    Screen->PreAwake(0);
    Screen->currentState = a;
    a->StartQv();
    Engine::FrameLoop::Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A prestart", "A start", "A update"}));

    Journal().clear();
    door->Open = true;
    Engine::FrameLoop::Step();
    // One frame stops A, starts the transition and prestarts B. A gets no update in that frame,
    // and B is not started yet. The source state's poststop also waits until the transition has
    // ended.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A stop", "transition start", "B prestart"}));
    EXPECT_EQ(Screen->currentTransition.Get(), door.Get());

    Journal().clear();
    // Closing the door now does not call the transition off: once running, it no longer depends on
    // its test.
    door->Open = false;
    Engine::FrameLoop::Step();
    // B is started in the frame that ends the transition but gets no update in it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"transition end", "A poststop", "B start"}));
    EXPECT_EQ(Screen->currentState.Get(), b.Get());
    EXPECT_FALSE(Screen->currentTransition);
}

TEST_F(MachineStateScreenTest, TheFirstPassingTransitionFiresAndPauseReachesTheStoppedState) {
    const auto a = State("A");
    const auto b = State("B");
    const auto c = State("C");
    const auto toB = DoorTo(a, b);
    const auto toC = DoorTo(a, c);
    toB->Open = true;
    toC->Open = true;
    Screen->currentState = a;
    a->StartQv();
    // Both doors are open, so the choice rests on the order in which they were added.
    EXPECT_EQ(a->GetValidateTransition().Get(), toB.Get());

    // This frame stops A and starts the transition to B. A is still the current state while the
    // transition runs, so the pause goes to A, and resuming starts A again although it had been
    // stopped.
    Engine::FrameLoop::Step();
    Journal().clear();
    Screen->PauseScene();
    Screen->ResumeScene();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A pause", "A start"}));
    EXPECT_TRUE(a->IsStarted());
}

TEST_F(MachineStateScreenTest, ConditionsCompareByTheVariablesKind) {
    const auto integer = Engine::DataAsset::CreateInstance<Variables::IntVariable>();
    const auto number = Engine::DataAsset::CreateInstance<Variables::FloatVariable>();
    const auto flag = Engine::DataAsset::CreateInstance<Variables::BooleanVariable>();
    const auto text = Engine::DataAsset::CreateInstance<Variables::StringVariable>();
    const auto color = Engine::DataAsset::CreateInstance<Variables::ColorVariable>();
    integer->SetValue(3);
    number->SetValue(2.5f);
    flag->SetValue(true);
    text->SetValue(std::string("Ada"));
    color->SetValue(Engine::Color(0, 0, 0, 1));

    // One row of the table: the variable under test, the operator number, a function that fills
    // the reference of the matching kind, and the expected result.
    struct Case {
        Engine::Ref<Engine::Object> variable;
        int mode;
        std::function<void(MSTTConditions::Condition&)> reference;
        bool passes;
    };
    // The same operator number means different things for different kinds: mode 0 fails for the
    // equal integers 3 and 3 but passes for the equal floats 2.5 and 2.5. Mode 7 fails for an
    // integer. The colour row passes with its reference left at the default, strings differ by
    // case, and a missing variable fails.
    const std::vector<Case> cases = {
        {integer, 0, [](auto& c) { c.intRef = Variables::IntReference(3); }, false},
        {integer, 2, [](auto& c) { c.intRef = Variables::IntReference(3); }, true},
        {integer, 3, [](auto& c) { c.intRef = Variables::IntReference(3); }, false},
        {integer, 1, [](auto& c) { c.intRef = Variables::IntReference(2); }, true},
        {integer, 7, [](auto& c) { c.intRef = Variables::IntReference(2); }, false},
        {number, 0, [](auto& c) { c.floatRef = Variables::FloatReference(2.5f); }, true},
        {number, 1, [](auto& c) { c.floatRef = Variables::FloatReference(2.6f); }, false},
        {flag, 0, [](auto& c) { c.booleanRef = Variables::BooleanReference(true); }, true},
        {color, 0, [](auto&) {}, true},
        {text, 0, [](auto& c) { c.stringRef = Variables::StringReference(std::string("Ada")); }, true},
        {text, 0, [](auto& c) { c.stringRef = Variables::StringReference(std::string("ada")); }, false},
        {nullptr, 0, [](auto&) {}, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // Made anew in each round, so that a reference filled by one case cannot reach the next.
        MSTTConditions::Condition condition;
        condition.variable = cases[i].variable;
        condition.modeOperator = cases[i].mode;
        condition.modeOperatorString = 1;
        cases[i].reference(condition);
        EXPECT_EQ(condition.TestIf(), cases[i].passes) << "case " << i;
    }

    const auto transition = Engine::GameObject::Create("When")->AddComponent<MSTTConditions>();
    // Without conditions the transition passes. Resizing to 1 adds a default condition with no
    // variable, which fails as in the last row above and makes the transition fail with it.
    EXPECT_TRUE(transition->TestIf());
    transition->conditions.resize(1);
    EXPECT_FALSE(transition->TestIf());
}

TEST_F(MachineStateScreenTest, APopUpPreStartsItsGraphWhenMadeAndStartsItEachTimeItStarts) {
    const auto a = State("A");
    const auto b = State("B");
    const auto door = DoorTo(a, b);
    // Inactive, so that the first state is set before the creation hook runs.
    const auto object = Engine::GameObject::Create("PopUp");
    object->SetActive(false);
    const auto popUp = object->AddComponent<MachineStateScreenPopUp>();
    popUp->firstState = a;
    object->SetActive(true);
    // Activating the object runs the creation hook, which prestarts the first state but does not
    // start it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A prestart"}));

    // Three frames follow: the first updates A, the second fires the opened door, the third ends
    // the transition and starts B. The journal is not cleared in between, so the list below covers
    // the whole run from creation on.
    popUp->StartScene();
    Engine::FrameLoop::Step();
    door->Open = true;
    Engine::FrameLoop::Step();
    door->Open = false;
    Engine::FrameLoop::Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A prestart", "A start", "A update", "A stop", "transition start",
                                                   "B prestart", "transition end", "A poststop", "B start"}));
    EXPECT_EQ(popUp->currentState.Get(), b.Get());

    Journal().clear();
    popUp->PauseScene();
    popUp->StartScene();
    // The pause reaches B, the current state. The new start goes to A without a second prestart,
    // because for the first state that belongs to creation.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"B pause", "A start"})) << "a start goes back to the first state";
}

TEST_F(MachineStateScreenTest, LeavingForTheStageSelectionEndsTheStageConnection) {
    int disconnects = 0;
    MSSBToScene::SetDisconnectFromServer([&disconnects] { ++disconnects; });
    const auto toScene = Engine::GameObject::Create("ToScene")->AddComponent<MSSBToScene>();
    // One name of the three counts: "Home" is another scene, and the lower-case spelling does not
    // match, so the comparison respects case. That makes one disconnect for three starts.
    for (const std::string name : {"Home", "FestStageSelection", "feststageselection"}) {
        toScene->NextGameScreenName = Variables::StringReference(name);
        toScene->StartQv();
    }
    EXPECT_EQ(disconnects, 1);
    EXPECT_TRUE(toScene->Started());
}

TEST_F(MachineStateScreenTest, SelectingAnAppButtonTakesTheLookOffTheFirstSelected) {
    const auto controller = Engine::Create<Engine::AnimatorController>();
    for (const char* name : {"Normal", "Selected"}) {
        // No type is given, so the SetBool and GetBool calls below rely on the default one.
        controller->parameters.push_back({.name = name, .nameHash = Engine::AnimatorParameterId(name).hash});
    }
    // Both objects share one controller, yet their animators hold separate parameter values, which
    // lets one be selected while the other is not.
    const auto make = [&controller](const std::string& name) {
        const auto object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::Animator>()->SetController(controller.Get());
        return object;
    };
    const auto first = make("First");
    const auto chosen = make("Chosen");
    const auto button = chosen->AddComponent<Engine::Button>();
    const auto tile = chosen->AddComponent<Tile>();
    tile->Use(button.Get());
    const auto behaviour = Engine::GameObject::Create("Category")->AddComponent<MSSBehaviour>();
    behaviour->firstSelected = first;
    // Gives the first object the selected look, so that there is something to take off.
    first->GetComponent<Engine::Animator>()->SetBool("Selected", true);

    behaviour->SelectAppButton(tile.Get());
    EXPECT_TRUE(chosen->GetComponent<Engine::Animator>()->GetBool("Selected"));
    EXPECT_FALSE(chosen->GetComponent<Engine::Animator>()->GetBool("Normal"));
    EXPECT_FALSE(first->GetComponent<Engine::Animator>()->GetBool("Selected"));
    EXPECT_TRUE(first->GetComponent<Engine::Animator>()->GetBool("Normal"));
    // The button's own transition is switched off as well, which leaves the look to the two
    // animator flags.
    EXPECT_EQ(button->GetTransition(), Engine::Transition::None);
    // A null display must simply be accepted; the call has no expectation beyond returning.
    behaviour->SelectAppButton(nullptr);
}

TEST_F(MachineStateScreenTest, PlatformNamesAreRemovedEvenInsideWords) {
    // "Tips" goes as well, since it holds the letters ps: neither case nor word boundaries protect
    // a name. New objects that carry the component need names chosen with that in mind.
    const std::vector<std::pair<std::string, bool>> names = {
        {"Button_PS5", true}, {"xbox_icon", true}, {"Tips", true}, {"SwitchLabel", true}, {"Profile", false}};
    for (const auto& [name, removed] : names) {
        const auto object = Engine::GameObject::Create(name);
        object->AddComponent<CheckPlatformLocalize>();
        Engine::FrameLoop::Step();
        // After the frame a Ref to a destroyed object tests false, so !object says whether it was
        // removed.
        EXPECT_EQ(!object, removed) << name;
    }
}

}  // namespace
}  // namespace Testing
