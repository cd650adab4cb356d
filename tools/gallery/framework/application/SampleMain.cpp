/*
 * Sets up a small application around a state machine: it answers the UI wrapper's questions from
 * the engine's event system, switches on the machine's log, and starts in the home state. The
 * pop-up and the faulty state are entered from outside, through the same machine. The pop-up takes
 * its text from the exchange table, so the text has to be written before the state is set.
 */
#include "tools/gallery/framework/application/SampleMain.h"

#include <stdexcept>

#include "engine/content/Assets.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Text.h"
#include "framework/assets/NamedCopy.h"
#include "framework/fsm/FSMState.h"
#include "framework/log/QBLog.h"
#include "framework/ui/UIWrapper.h"

namespace Gallery {
namespace {

using ZADidaz::MakeQBObject;
using ZADidaz::AdvancedFSM::FSM;
using ZADidaz::AdvancedFSM::FSMState;

const Engine::Registered<SampleMain> c_SampleMainType;

// Makes a new inner machine each time it is entered, so the home state shows up with a state
// nested in it.
class SampleHomeState : public FSMState {
public:
    SampleHomeState() : FSMState(SampleMain::EState::Home) {}

    void Enter() override {
        FSMState::Enter();
        const auto inner = MakeQBObject<FSM>("Inner");
        PushSubFsm(inner);
        // Registered before it is set. The base class is enough here, as Clock adds no behaviour
        // of its own.
        inner->RegisterState(MakeQBObject<FSMState>(SampleMain::EState::Clock));
        inner->SetState(SampleMain::EState::Clock);
    }
};

class SamplePopUpState : public FSMState {
public:
    SamplePopUpState() : FSMState(SampleMain::EState::PopUp) {}

    void Enter() override {
        FSMState::Enter();
        // The state owns this copy: Exit destroys it, and IsOver counts the state as finished once
        // it is gone.
        m_GuiPrefab = ZADidaz::NamedCopy(Engine::Assets::Load<Engine::GameObject>("gallery/framework/SamplePopUp"));
        if (Engine::Ref<Engine::Text> message; FindComponent(message, "Message")) {
            // The second argument stands in when no message was written before the state was
            // entered.
            message->SetText(ReadValue<std::string>(SampleMain::EExchange::Message, ""));
        }
        if (Engine::Ref<Engine::Button> close; FindComponent(close, "Close")) {
            close->OnClick.Subscribe(this, [this] { EndState(); });
        }
    }

    void Exit() override {
        // The copy goes before the base leaves, the reverse of Enter, where the base comes first.
        Engine::Destroy(m_GuiPrefab);
        FSMState::Exit();
    }

    // Leaving the scene takes the pop-up with it.
    bool IsOver() override { return FSMState::IsOver() || !m_GuiPrefab; }
};

class SampleFaultyState : public FSMState {
public:
    SampleFaultyState() : FSMState(SampleMain::EState::Faulty) {}

    // Throws without calling the base, so none of the base's entry work is done for this state.
    void Enter() override { throw std::runtime_error("This state fails on purpose"); }
};

}  // namespace

void SampleMain::OnAwake() {
    using Engine::EventSystem;
    using ZADidaz::UIWrapper;
    UIWrapper::CurrentEventSystemIsNull().Subscribe(this, [] { return !EventSystem::Current(); });
    // This answer and the next use the current event system without a test, so a caller has to ask
    // CurrentEventSystemIsNull first.
    UIWrapper::IsPointerOverSceneObject().Subscribe(this,
                                                    [] { return EventSystem::Current()->IsPointerOverGameObject(); });
    UIWrapper::IsPointerOverSceneObjectWithParam().Subscribe(
        this, [](int finger) { return EventSystem::Current()->IsPointerOverGameObject(finger); });
}

void SampleMain::InitializeLogger() {
    // The base goes first, so that its setup cannot overwrite the project name and log type set
    // here.
    MobileMain::InitializeLogger();
    ZADidaz::QBLog::SetProjectName("QBGame");
    ZADidaz::QBLog::EnableLogType(FSMState::c_Tag, true);
}

void SampleMain::StartApplication() {
    m_Application->SetDefaultLogical(FSM::ELogical::Pool);
    // The states have to be registered before Home is set. Clock is missing here because it
    // belongs to the inner machine that the home state makes.
    m_Application->RegisterState(MakeQBObject<SampleHomeState>());
    m_Application->RegisterState(MakeQBObject<SamplePopUpState>());
    m_Application->RegisterState(MakeQBObject<SampleFaultyState>());
    m_Application->SetState(EState::Home);
}

}  // namespace Gallery
