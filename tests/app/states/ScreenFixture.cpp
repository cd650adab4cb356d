/*
 * Runs a real state machine with three small screens, whose layouts are written as YAML by the
 * fixture itself. The constructor registers the screens and adds their layouts before it
 * initializes the machine, then hands it to a driver object, so that every Step of a test also
 * updates the machine. Open only queues a request, and the frames it steps carry the change out.
 */
#include "tests/app/states/ScreenFixture.h"

#include <fmt/format.h>

#include "engine/core/reflection/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Button.h"

namespace Testing {
namespace {

/// Updates one machine every frame, as the application object does.
class MachineDriver : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MachineDriver>& /*type*/) {}

    std::shared_ptr<ZADidaz::AdvancedFSM::FSM> Machine;

protected:
    void Update() override {
        // The component exists for a moment before the fixture assigns its machine, hence the
        // check.
        if (Machine) {
            Machine->Update();
        }
    }
};

const Engine::Registered<MachineDriver> c_MachineDriverType("Testing.MachineDriver");

}  // namespace

TestScreen::TestScreen(ZADidaz::ReferenceKey reference) : ProjectAppState(std::move(reference)) {
    m_PrefabPath = "Menu/";
}

void TestScreen::Enter() {
    // The layout is shown before the base class enters, and Exit undoes this in the opposite
    // order.
    ShowPrefab();
    ProjectAppState::Enter();
    ++Entered;
}

void TestScreen::Exit() {
    ProjectAppState::Exit();
    UnloadPrefab();
}

void TestScreen::AskForExit(FSMState* nextState) {
    ProjectAppState::AskForExit(nextState);
    // Closes at once with no follow-up, so a replacing screen need not wait for a tap.
    CloseImmediate({});
}

bool TestScreen::OnUIButton(Engine::Button& button) {
    Buttons.push_back(button.GetGameObject()->Name());
    return ProjectAppState::OnUIButton(button);
}

ScreenFixture::ScreenFixture() {
    UiRoot();
    Build("name: Canvas\nextends: Kit/Layer");
    m_Machine = ZADidaz::MakeQBObject<ZADidaz::AdvancedFSM::FSM>("Screens");
    m_Machine->SetDefaultOption(ZADidaz::AdvancedFSM::FSM::EStack::Replace);
    for (const EScreen screen : {EScreen::A, EScreen::B, EScreen::C}) {
        m_Machine->RegisterState(ZADidaz::MakeQBObject<TestScreen>(screen));
        AddScreenLayout(screen, {"BackButton", "Play"});
    }
    m_Machine->Initialize();
    m_Driver = Engine::GameObject::Create("Driver");
    m_Driver->AddComponent<MachineDriver>()->Machine = m_Machine;
}

void ScreenFixture::AddScreenLayout(EScreen screen, const std::vector<std::string>& buttons) {
    std::string yaml = "extends: Kit/Screen\nCanvasGroup: {}\nchildren:\n";
    float y = 600.0f;
    for (const std::string& name : buttons) {
        // Doubled braces come out as single ones, since fmt reads a single brace as a placeholder.
        // With "BackButton" and "Play" the buttons stand at y 600 and 800, so they do not share a
        // position.
        yaml += fmt::format(
            "  - {{name: {}, extends: Kit/SecondaryButton, with: {{text: {}}}, "
            "RectTransform: {{anchor: bottom, y: {}}}}}\n",
            name, name, y);
        y += 200.0f;
    }
    AddContent("ZR2025/UI/Menu/" + Engine::EnumName(screen) + ".yaml", yaml);
}

TestScreen& ScreenFixture::Screen(EScreen screen) {
    // Holds for A, B and C, which the constructor registers; a state of another type would give a
    // null pointer here.
    return *dynamic_cast<TestScreen*>(m_Machine->GetState(screen));
}

void ScreenFixture::Open(EScreen screen, ZADidaz::AdvancedFSM::FSM::EStack stack) {
    m_Machine->SetState(screen, ZADidaz::AdvancedFSM::FSM::EQueue::Push, stack);
    Step(4);
}

bool ScreenFixture::IsTop(EScreen screen) const {
    return m_Machine->TopState() && m_Machine->TopState()->Reference() == ZADidaz::ReferenceKey(screen);
}

}  // namespace Testing
