/*
 * Gives a state its default behaviour and ties nested machines to it. A machine drives the state
 * through Enter, the update steps and Exit, and the state passes updates and drawing on to the
 * machines in its sub-machine list. Whether it is in front depends on the whole chain of enclosing
 * states, which is climbed through each machine's parent. The stack index set by the machine
 * triggers the front and back notices, and an exchange table shared by all states carries values
 * between them.
 */
#include "framework/fsm/FSMState.h"

#include <fmt/format.h>

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "framework/checks/Parsing.h"
#include "framework/checks/Validity.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::AdvancedFSM {
namespace {

struct StateExchange {
    Hashtable Table;
};

FSMState* EnclosingState(const FSMState& state) {
    // The way up is state, machine, owner; it ends in null for a state without a machine or in a
    // root machine.
    return state.Fsm() ? state.Fsm()->Parent() : nullptr;
}

std::string_view NameOrNull(const FSMState* state) {
    return state ? std::string_view(state->Name()) : "null";
}

}  // namespace

FSMState::FSMState(ReferenceKey reference) : m_Reference(std::move(reference)) {
    EngineExtensions::IsValid(m_Reference, "FSMState must have a non null reference identifier");
}

template <class Visit>
void FSMState::ForEachSubFsm(Visit visit) {
    // A visit may add or remove sub-machines, hence the index and the owning copy.
    for (size_t i = 0; i < m_SubFsmList.size(); ++i) {
        const std::shared_ptr<FSM> fsm = m_SubFsmList[i];
        visit(*fsm);
    }
}

void FSMState::Initialize() {
    QBObject::Initialize();
    if (EngineExtensions::IsValid(m_Reference, "FSMState.Reference")) {
        m_Name =
            fmt::format("{} - {}.{}", GetFullTypeName(), PlainKey(m_Reference).FullTypeName(), m_Reference.ToString());
    }
}

void FSMState::Shutdown() {
    // Sub-machines go first, while m_Fsm may still lead their states to the enclosing ones.
    ClearSubFsms(true);
    m_Fsm = nullptr;
    QBObject::Shutdown();
    QBLog::LB(c_Tag, "Shutdown: ", m_Name);
}

void FSMState::Reset() {
    QBObject::Reset();
    QBLog::LB(c_Tag, "Reset: ", m_Name);
}

void FSMState::Update() {
    QBObject::Update();
    // Time is added before the step runs and in the background too; MarkEntered sets it back to
    // zero.
    m_StateTime += Engine::Time::Delta();
    RunUpdate(&FSMState::FrontUpdate, &FSMState::BackgroundUpdate, &FSM::Update);
}

void FSMState::FixedUpdate() {
    QBObject::FixedUpdate();
    RunUpdate(&FSMState::FrontFixedUpdate, &FSMState::BackgroundFixedUpdate, &FSM::FixedUpdate);
}

void FSMState::LateUpdate() {
    QBObject::LateUpdate();
    RunUpdate(&FSMState::FrontLateUpdate, &FSMState::BackgroundLateUpdate, &FSM::LateUpdate);
}

void FSMState::RunUpdate(StateStep front, StateStep background, MachineStep subMachineStep) {
    // The answer is taken once, before the state's own step. If that step changes the stack, the
    // sub-machines are still treated by the old answer in this round.
    const bool inFront = IsTopStateInHierarchy();
    (this->*(inFront ? front : background))();
    ForEachSubFsm([&](FSM& fsm) {
        if (fsm.QBActive() && (inFront || fsm.ExecuteBackgroundUpdates())) {
            (fsm.*subMachineStep)();
        }
    });
}

void FSMState::OnGUI() {
    QBObject::OnGUI();
    ForEachSubFsm([](FSM& fsm) { fsm.OnGUI(); });
}

void FSMState::OnDrawGizmos() {
    QBObject::OnDrawGizmos();
    ForEachSubFsm([](FSM& fsm) { fsm.OnDrawGizmos(); });
}

void FSMState::Enter() {
    QBLog::LB(c_Tag, "Enter: ", m_Name);
    LoadDataFromExchangeTable();
}

void FSMState::Exit() {
    QBLog::LB(c_Tag, "Exit: ", m_Name);
    UnloadDataFromExchangeTable();
}

void FSMState::AskForExit(FSMState* nextState) {
    QBLog::LB(c_Tag, "AskForExit: ", m_Name, "\nnextState: ", NameOrNull(nextState));
    // This is merely a wish, which MarkExited clears. The state stays on the stack until IsDead()
    // or IsOver() is true.
    m_NeedToExit = true;
}

void FSMState::FrontToBack() {
    QBLog::LB(c_Tag, "FrontToBack: ", m_Name);
}

void FSMState::BackToFront() {
    QBLog::LB(c_Tag, "BackToFront: ", m_Name);
}

void FSMState::FrontToBackPostFadeIn() {
    QBLog::LB(c_Tag, "FrontToBackPostFadeIn: ", m_Name);
}

void FSMState::BackToFrontPreFadeOut() {
    QBLog::LB(c_Tag, "BackToFrontPreFadeOut: ", m_Name);
}

void FSMState::OnTopStateChanged(FSMState* topState) {
    QBLog::LB(c_Tag, "OnTopStateChanged: ", m_Name, "\ntopState: ", NameOrNull(topState));
}

void FSMState::OnSubStateChanged(FSMState* topState) {
    // The change climbs to the outermost state unless an override stops it; topState remains the
    // nested machine's new top.
    if (FSMState* enclosing = EnclosingState(*this)) {
        enclosing->OnSubStateChanged(topState);
    }
}

bool FSMState::IsTopStateInHierarchy() const {
    for (const FSMState* state = this; state; state = EnclosingState(*state)) {
        // One covered link is enough: a state on top of its own machine is not in front if the
        // state owning that machine is covered.
        if (!state->IsTopStateSelf()) {
            return false;
        }
    }
    return true;
}

void FSMState::MarkEntered() {
    // The flags of an earlier stay are reset, so the same object can be entered again.
    m_IsDead = false;
    m_StateTime = 0.0f;
    m_Active = true;
    m_IsOver = false;
}

void FSMState::MarkExited() {
    m_Active = false;
    m_NeedToExit = false;
    // -1 means off the stack, so the next entry at index 0 does not count as coming back to the
    // front.
    m_StackIndex = -1;
}

void FSMState::SetStackIndex(int index) {
    if (index == m_StackIndex) {
        return;
    }
    // From 0 to 1 gives FrontToBack and from 2 to 0 BackToFront. Entering, from -1 to 0, and moves
    // such as 1 to 2 give neither.
    if (m_StackIndex == 0 && index != -1) {
        WalkTopStates(&FSMState::FrontToBack);
    } else if (index == 0 && m_StackIndex != -1) {
        WalkTopStates(&FSMState::BackToFront);
    }
    // The index is stored after the walk, so the notices still see the old one.
    m_StackIndex = index;
}

void FSMState::WalkTopStates(StateStep step) {
    const auto self = KeepAlive();
    (this->*step)();
    // Just the top of each sub-machine is told, and so on downwards; states covered there do not
    // change places.
    ForEachSubFsm([step](FSM& fsm) {
        if (FSMState* top = fsm.TopState()) {
            top->WalkTopStates(step);
        }
    });
}

void FSMState::WalkFade(StateStep step, MachineStep subMachineStep) {
    const auto self = KeepAlive();
    (this->*step)();
    // Unlike WalkTopStates, this leaves the choice to the machine, which picks the state under its
    // top.
    ForEachSubFsm([subMachineStep](FSM& fsm) { (fsm.*subMachineStep)(); });
}

void FSMState::PushSubFsm(std::shared_ptr<FSM> fsm, bool initialize) {
    if (!EngineExtensions::IsValid(fsm, "AdvancedFSMState.PushSubFsm() - fsm")) {
        return;
    }
    // The insertion doubles as the duplicate test; a machine whose key is taken is left untouched.
    if (!m_SubFsm.emplace(fsm->Reference(), fsm).second) {
        QBLog::LogRed("Error",
                      "AdvancedFSMState.PushSubFsm() failed - key already in use: " + fsm->Reference().ToString());
        return;
    }
    // The parent is set before Initialize, and the machine joins the list last, so it gets no
    // updates until it is initialized.
    fsm->SetParent(this);
    if (initialize) {
        fsm->Initialize();
    }
    m_SubFsmList.push_back(std::move(fsm));
}

std::shared_ptr<FSM> FSMState::RemoveSubFsm(const ReferenceKey& identifier, bool shutdown) {
    if (!EngineExtensions::IsValid(identifier, "FSMState.RemoveSubFsm.identifier")) {
        return nullptr;
    }
    const auto entry = m_SubFsm.find(identifier);
    if (entry == m_SubFsm.end()) {
        return nullptr;
    }
    std::shared_ptr<FSM> fsm = entry->second;
    if (shutdown) {
        fsm->Shutdown();
    }
    // Erasing by key rather than through the iterator matters, because Shutdown may have changed
    // the map in between.
    m_SubFsm.erase(identifier);
    std::erase(m_SubFsmList, fsm);
    return fsm;
}

void FSMState::ClearSubFsms(bool shutdown) {
    // Without shutdown the machines are just released, and another owner may go on using them.
    if (shutdown) {
        ForEachSubFsm([](FSM& fsm) { fsm.Shutdown(); });
    }
    m_SubFsm.clear();
    m_SubFsmList.clear();
    QBLog::LB(c_Tag, "ClearSubFsms: ", m_Name);
}

std::string FSMState::FormatSubStatesList(int indentLevel) const {
    std::string text;
    if (!m_Reference.IsNull()) {
        text = EngineExtensions::IndentLine(m_Reference.ToString(), indentLevel);
    }
    for (const auto& fsm : m_SubFsmList) {
        text += fsm->FormatSubStatesList(indentLevel + 1);
    }
    return text;
}

bool FSMState::FindSceneObject(Engine::Ref<Engine::GameObject>& result, std::string_view objectName,
                               std::optional<bool> setActive, Engine::GameObject* root, bool logError) const {
    // Without a root, the search starts at m_GuiPrefab.
    return Finder::FindSceneObject(result, root ? root : m_GuiPrefab.Get(), objectName, setActive, logError);
}

Hashtable& FSMState::ExchangeTable() {
    return Engine::ProcessState<StateExchange>().Table;
}

void FSMState::WriteValue(const ReferenceKey& key, Value value) {
    SystemExtensions::WriteValue(ExchangeTable(), key, std::move(value));
}

Value FSMState::ReadValueSimple(const ReferenceKey& key, const Value& defaultValue, bool addIfMissing) {
    return SystemExtensions::ReadValueSimple(ExchangeTable(), key, defaultValue, addIfMissing);
}

void FSMState::ClearExchangeTable() {
    // The table is common to all states, so this also discards values that others have left there.
    ExchangeTable().Clear();
}

}  // namespace ZADidaz::AdvancedFSM
