/*
 * Runs states on a stack whose entry 0 is the top. A request becomes a record at the back of
 * m_NextStates; a pass through ProcessQueue asks stacked states to exit, takes off those that have
 * ended, and enters the front record if the rest agree. Passes start from Update, from
 * ProceedStateChanges, or from the request itself in Immediate mode. They share
 * m_ProceedingStateChanges as a lock, so a callback made during a pass can queue a request but
 * cannot start a second pass. After the stack has changed, ResetStackIndices must run, since it
 * tells states and listeners about a new top.
 */
#include "framework/fsm/FSM.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log/Log.h"
#include "engine/core/memory/Heap.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "framework/checks/Parsing.h"
#include "framework/checks/Validity.h"
#include "framework/fsm/FSMState.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::AdvancedFSM {
namespace {

struct MachineEvents {
    Engine::Event<FSMState*> OnEnterState;
    Engine::Event<FSMState*> OnExitState;
    Engine::Event<FSMState*, FSMState*> OnTopStateChanged;
    Engine::Event<const std::exception&> ExceptionThown;
};

/// Holds a machine's re-entry lock for one pass, also when an exception ends the pass.
class PassLock {
public:
    PassLock(ReferenceKey& lock, ReferenceKey value) : m_Lock(lock) {
        // TopStateReference() gives a null key for an empty stack, and a null lock reads as "no
        // pass running". ReferenceKey(true) stands in for it, so a pass over an empty stack and
        // queue is locked too.
        m_Lock = value.IsNull() ? ReferenceKey(true) : std::move(value);
    }
    // A copy would release the machine's lock when it is destroyed, while the first holder's pass
    // is still going on.
    PassLock(const PassLock&) = delete;
    PassLock& operator=(const PassLock&) = delete;
    ~PassLock() { m_Lock = {}; }

private:
    ReferenceKey& m_Lock;
};

FSMState* StateAt(const FSM::Records& records, int depth) {
    // With 2 records, depths 0 and 1 are looked up, while -1 and 2 give null. A record that has
    // already let go of its state gives null as well.
    return depth >= 0 && depth < std::ssize(records) ? records[depth]->State() : nullptr;
}

// The predicate keeps a reference to the key, so the key must outlive it. Emptied records match
// nothing.
auto HasReference(const ReferenceKey& reference) {
    return [&reference](const std::shared_ptr<FSM::CState>& record) {
        return record->State() && record->State()->Reference() == reference;
    };
}

std::string FormatRecords(const FSM::Records& records, std::string_view place) {
    std::string text;
    for (int i = 0; i < std::ssize(records); ++i) {
        if (const FSMState* state = records[i]->State()) {
            // The number is the position in the list, counting emptied records too, so with record
            // 1 emptied the lines read 0 and 2.
            text += fmt::format("{} at {} - in {}\n", state->Reference().ToString(), i, place);
        }
    }
    return text;
}

}  // namespace

Engine::Event<FSMState*>& FSM::OnEnterState() {
    return Engine::ProcessState<MachineEvents>().OnEnterState;
}

Engine::Event<FSMState*>& FSM::OnExitState() {
    return Engine::ProcessState<MachineEvents>().OnExitState;
}

Engine::Event<FSMState*, FSMState*>& FSM::OnTopStateChanged() {
    return Engine::ProcessState<MachineEvents>().OnTopStateChanged;
}

Engine::Event<const std::exception&>& FSM::ExceptionThown() {
    return Engine::ProcessState<MachineEvents>().ExceptionThown;
}

FSM::FSM(const ReferenceKey& reference) : FSM(reference, reference.ToString()) {}

FSM::FSM(ReferenceKey reference, std::string name) : m_Name(std::move(name)), m_Reference(std::move(reference)) {
    EngineExtensions::IsValid(m_Reference, "FSM must have a non null reference identifier");
}

template <class Visit>
void FSM::ForEachStacked(Visit visit) {
    // An index is used because inserting or erasing during a visit would invalidate iterators. The
    // size is read afresh on each turn, so an entry appended by a visit is reached in the same
    // walk.
    for (size_t i = 0; i < m_StateStack.size(); ++i) {
        if (const std::shared_ptr<FSMState> state = m_StateStack[i]->m_State) {
            visit(*state);
        }
    }
}

FSMState* FSM::Parent() const {
    return m_Parent.Get();
}

void FSM::SetParent(FSMState* parent) {
    m_Parent = parent;
}

void FSM::Shutdown() {
    const auto self = KeepAlive();
    QBObject::Shutdown();
    // The states exit while m_Parent is still set, so they can still reach the enclosing state
    // through their machine.
    ClearStates(true);
    m_Parent = nullptr;
}

void FSM::Update() {
    const auto self = KeepAlive();
    QBObject::Update();
    const bool inFront = !m_Parent || m_Parent->IsTopStateInHierarchy();
    // A machine in front, or one without a parent, processes its queue here. One in the background
    // needs both flags; otherwise its requests wait, though its stacked states are still updated
    // below.
    if (inFront || (m_ExecuteBackgroundUpdates && m_ProcessBackgroundStateChanges)) {
        ProcessQueue(true, true, false);
    }
    // This follows the queue, so a state entered in this call can get its first Update in the same
    // frame.
    UpdateStacked(&FSMState::Update, "Update");
}

void FSM::FixedUpdate() {
    const auto self = KeepAlive();
    QBObject::FixedUpdate();
    UpdateStacked(&FSMState::FixedUpdate, "FixedUpdate");
}

void FSM::LateUpdate() {
    const auto self = KeepAlive();
    QBObject::LateUpdate();
    UpdateStacked(&FSMState::LateUpdate, "LateUpdate");
}

void FSM::OnGUI() {
    const auto self = KeepAlive();
    QBObject::OnGUI();
    ForEachStacked([](FSMState& state) { state.OnGUI(); });
}

void FSM::OnDrawGizmos() {
    const auto self = KeepAlive();
    QBObject::OnDrawGizmos();
    ForEachStacked([](FSMState& state) { state.OnDrawGizmos(); });
}

void FSM::UpdateStacked(StateStep step, std::string_view stepName) {
    ForEachStacked([&](FSMState& state) {
        // The activity test applies to the three update steps; OnGUI and OnDrawGizmos reach
        // inactive states too.
        if (state.QBActive()) {
            RunProfiled(state, step, stepName);
        }
    });
}

void FSM::RunProfiled(FSMState& state, StateStep step, std::string_view stepName) {
    if (!m_ProfileStatesAtUpdates) {
        (state.*step)();
        return;
    }
    // The sample is named after type and step, as in "Menu.Enter" for a type Menu. The text is
    // built only when profiling is on.
    BeginProfilerSample(fmt::format("{}.{}", state.GetFullTypeName(), stepName));
    try {
        (state.*step)();
    } catch (...) {
        // Each sample begun must be ended, also when the step throws. The exception then goes on
        // to RunGuarded or to the caller.
        EndProfilerSample();
        throw;
    }
    EndProfilerSample();
}

bool FSM::RunGuarded(FSMState& state, StateStep step, std::string_view stepName) {
    try {
        RunProfiled(state, step, stepName);
        return true;
    } catch (const std::exception& error) {
        QBLog::LogRed("Error", fmt::format("{} has crashed on {}()\n{}\n{}", state.Reference().ToString(), stepName,
                                           error.what(), Engine::Log::StackTrace()));
        // The flag makes the next RemoveDeadStates take the state off the stack. It is set before
        // the event, so listeners already see a dead state.
        state.SetIsDead(true);
        ExceptionThown().Raise(error);
        return false;
    }
}

void FSM::RegisterState(std::shared_ptr<FSMState> state) {
    if (!state) {
        QBLog::Log("Error", "State is null, this is prohibited! - ");
        return;
    }
    if (state->Reference().IsNull()) {
        QBLog::Log("Error", "State reference is null, this is prohibited! - " + state->GetFullTypeName());
        return;
    }
    if (IsStateRegistered(state->Reference())) {
        QBLog::Log("Error", "State is already referenced, this is prohibited! - " + state->GetFullTypeName());
        return;
    }
    // A state already bound to this machine passes, as does one released by UnregisterState, which
    // sets its machine to null.
    if (state->Fsm() && state->Fsm() != this) {
        QBLog::Log("Error", "State is referenced on several FSM, this is prohibited! - " + state->GetFullTypeName());
        return;
    }
    state->CountInstance();
    // The machine is set first so that Initialize can use it. The registry entry comes last: if
    // Initialize throws, the key stays unregistered, and during Initialize the state cannot yet be
    // requested by its key.
    state->SetFsm(this);
    RunProfiled(*state, &FSMState::Initialize, "Initialize");
    m_States.emplace_back(state->Reference(), state);
}

void FSM::UnregisterState(const CState* record) {
    if (!record || !record->m_State) {
        return;
    }
    // This local owner keeps the state alive after the registry entry is gone. The record itself
    // keeps its state, and the callers empty it.
    const std::shared_ptr<FSMState> state = record->m_State;
    state->SetFsm(nullptr);
    RunProfiled(*state, &FSMState::Shutdown, "Shutdown");
    // The lookup comes after Shutdown, which may itself have changed the registry. A volatile
    // state whose key has no entry is just shut down.
    if (const auto entry = FindEntry(state->Reference()); entry != m_States.end()) {
        m_States.erase(entry);
    }
}

void FSM::SetState(const ReferenceKey& reference, EQueue queue, EStack stack, EExit exit, bool pushOnTop) {
    QBLog::Log(FSMState::c_Tag, "Set State " + reference.ToString());
    const auto entry = FindEntry(reference);
    if (entry == m_States.end()) {
        QBLog::LogRed("Error", "AdvancedFSM.SetState() failed - unknown state: " + reference.ToString());
        return;
    }
    if (!EngineExtensions::IsValid(entry->second, "AdvancedFSM.SetState(" + reference.ToString() + ")")) {
        LogStateTable();
        return;
    }
    // Each request gets its own record, so one state may wait in the queue several times. The
    // record shares ownership and thus keeps the state alive even if it is unregistered meanwhile.
    auto next = MakeQBObject<CState>();
    next->m_State = entry->second;
    next->Queue = queue;
    next->Stack = stack;
    next->Exit = exit;
    next->PushOnTop = pushOnTop;
    // CanMove compares this stamp with the current frame to hold the request back for one frame.
    next->FrameCount = Engine::Time::FrameCount();
    // The record must be complete by now, because in Immediate mode this call may enter the state
    // before it returns.
    AddNextState(std::move(next));
}

void FSM::SetState(const ReferenceKey& reference, EQueue queue, EStack stack, bool pushOnTop) {
    SetState(reference, queue, stack, m_DefaultChange.Exit, pushOnTop);
}

void FSM::SetState(const ReferenceKey& reference, EQueue queue, bool pushOnTop) {
    SetState(reference, queue, m_DefaultChange.Stack, m_DefaultChange.Exit, pushOnTop);
}

void FSM::SetState(const ReferenceKey& reference, EStack stack, bool pushOnTop) {
    SetState(reference, m_DefaultChange.Queue, stack, m_DefaultChange.Exit, pushOnTop);
}

void FSM::SetState(const ReferenceKey& reference, EExit exit, bool pushOnTop) {
    SetState(reference, m_DefaultChange.Queue, m_DefaultChange.Stack, exit, pushOnTop);
}

void FSM::SetState(const ReferenceKey& reference, bool pushOnTop) {
    // m_DefaultChange is a CState that serves purely as a holder of these three options; its
    // PushOnTop is not consulted.
    SetState(reference, m_DefaultChange.Queue, m_DefaultChange.Stack, m_DefaultChange.Exit, pushOnTop);
}

void FSM::SetVolatileState(std::shared_ptr<FSMState> state, EQueue queue, EStack stack, bool pushOnTop) {
    if (!EngineExtensions::IsValid(state, "AdvancedFSM.SetState(newState)")) {
        return;
    }
    state->CountInstance();
    // As in RegisterState, the machine is set before Initialize. An exception from Initialize
    // reaches the caller with nothing queued.
    state->SetFsm(this);
    state->Initialize();
    // FrameCount keeps its initial -1, which matches no running frame, so CanMove does not delay
    // the request. It still waits behind older requests when it is queued with Push.
    auto next = MakeQBObject<CState>();
    next->m_State = std::move(state);
    next->Queue = queue;
    next->Stack = stack;
    // On exit this leads through ExitState to UnregisterState, which shuts the state down.
    next->Exit = EExit::Unregister;
    next->PushOnTop = pushOnTop;
    AddNextState(std::move(next));
}

void FSM::ForceEndTopStateAndSetState(const ReferenceKey& reference) {
    if (reference.IsNull()) {
        QBLog::LogRed("Error", "FSM.ForceEndTopStateAndSetState() failed - Given reference is null");
        return;
    }
    if (FSMState* top = TopState()) {
        // The top is ended before the request is made, because in Immediate mode SetState runs the
        // pass at once and has to find the top already ended.
        top->EndState();
    }
    SetState(reference);
}

void FSM::SetDefaultLogical(ELogical logical) {
    switch (logical) {
        case ELogical::Simple:
            m_DefaultChange.Stack = EStack::Clear;
            break;
        case ELogical::Pool:
            m_DefaultChange.Stack = EStack::Push;
            break;
        case ELogical::Sequential:
            m_DefaultChange.Stack = EStack::Replace;
            break;
        default:
            // An unknown value leaves all defaults as they were. The three known ones also reset
            // Queue and Exit below, overwriting what SetDefaultOption had set.
            return;
    }
    m_DefaultChange.Queue = EQueue::Push;
    m_DefaultChange.Exit = EExit::DoNothing;
}

void FSM::AddNextState(std::shared_ptr<CState> next) {
    // Clearing must precede the push, or the new request would be dropped too. With A and B
    // waiting, C leaves just C under Clear, but A, B, C under Push.
    if (next->Queue == EQueue::Clear) {
        ClearNextStates();
    }
    m_NextStates.push_back(next);
    QBLog::LB(c_Tag, "AddNextState - next: ", next->State()->Reference(), "next.Queue: ", next->Queue,
              "next.Stack: ", next->Stack, "m_NextStates.count: ", NextStatesCount());
    // The pass takes the front of the queue, which need not be this request: if A was waiting and
    // B is added, A is handled now. During a running pass the call logs an error and the request
    // stays queued.
    if (m_StateChangeMode == EMode::Immediate) {
        ProcessQueue(true, true, false);
    }
}

void FSM::ClearNextStates() {
    // The member is emptied before any state is released. Emptying the records matters as well: a
    // running pass may still hold one, and MoveTo recognises a dropped request by its null state.
    for (const auto& record : std::exchange(m_NextStates, {})) {
        record->m_State = nullptr;
    }
}

void FSM::RemoveState(const ReferenceKey& reference, ERemoving removing) {
    if (removing != ERemoving::First && removing != ERemoving::Last && removing != ERemoving::All) {
        QBLog::LogRed("Error", fmt::format("{} is not implemented yet", static_cast<int>(removing)));
        return;
    }
    // For a queue of A, B, A and the key of A, First leaves B, A; Last leaves A, B; All leaves B.
    Records matches;
    std::ranges::copy_if(m_NextStates, std::back_inserter(matches), HasReference(reference));
    if (!matches.empty() && removing != ERemoving::All) {
        matches = {removing == ERemoving::First ? matches.front() : matches.back()};
    }
    for (const auto& record : matches) {
        // The record is erased by identity, so other requests for the same state stay.
        std::erase(m_NextStates, record);
        record->m_State = nullptr;
    }
}

void FSM::ClearStates(bool shutdown) {
    const auto self = KeepAlive();
    // States exit from the top down. The stack is cleared after the loop, so positions hold unless
    // an Exit changes it.
    for (size_t i = 0; i < m_StateStack.size(); ++i) {
        const std::shared_ptr<CState> record = m_StateStack[i];
        ExitState(*record);
        record->m_State = nullptr;
    }
    m_StateStack.clear();
    ClearNextStates();
    for (const auto& record : std::exchange(m_DeadStates, {})) {
        record->m_State = nullptr;
    }
    if (!shutdown) {
        return;
    }
    // Exits come before shutdowns. A registered state whose record asked for Unregister has left
    // the registry in ExitState and is not shut down a second time here.
    for (size_t i = 0; i < m_States.size(); ++i) {
        if (const std::shared_ptr<FSMState> state = m_States[i].second) {
            RunProfiled(*state, &FSMState::Shutdown, "Shutdown");
        }
    }
    m_States.clear();
}

void FSM::ProceedStateChanges(bool considerAskForExit, bool considerCanMoveTo) {
    // The last argument skips the one-frame wait, so a request made in frame 120 may be entered in
    // frame 120. Consent is still needed if considerCanMoveTo is set.
    ProcessQueue(considerAskForExit, considerCanMoveTo, true);
}

void FSM::RemoveEndedStates() {
    // Unlike ProcessQueue this returns quietly, since the running pass removes ended states
    // itself.
    if (!m_ProceedingStateChanges.IsNull()) {
        return;
    }
    const auto self = KeepAlive();
    const PassLock lock(m_ProceedingStateChanges, TopStateReference());
    RemoveDeadStates();
    ResetStackIndices();
}

void FSM::ProcessQueue(bool considerAskForExit, bool considerCanMoveTo, bool forceImmediate) {
    // A nested pass would change the stack under the outer one. The queue is left alone, so the
    // refused request is handled by a later pass.
    if (!m_ProceedingStateChanges.IsNull()) {
        QBLog::LBError("Error",
                       "You're trying to change the state at a forbidden time (AskForExit(), IsOver() or Exit() for "
                       "instance). The new state should be processed on next Update. ",
                       m_ProceedingStateChanges);
        return;
    }
    const auto self = KeepAlive();
    // The pass owns the record because a callback may clear the queue.
    const std::shared_ptr<CState> next = m_NextStates.empty() ? nullptr : m_NextStates.front();
    const PassLock lock(m_ProceedingStateChanges, next ? next->State()->Reference() : TopStateReference());

    // Asking is not subject to the frame delay and is repeated in each such pass while the request
    // waits. For a Clear request made and first processed in frame 10, the states are asked in
    // frame 10; if one remains, the move is possible from frame 11, but if the stack empties, it
    // happens in frame 10.
    if (considerAskForExit && next) {
        AskStackForExit(*next);
    }
    RemoveDeadStates();
    // CanMove comes first on purpose: with an empty queue it still calls CanMoveTo(nullptr) on the
    // stacked states, and testing next first would end those calls.
    if (CanMove(next.get(), considerCanMoveTo, forceImmediate) && next) {
        MoveTo(next);
    }
    ResetStackIndices();
}

void FSM::AskStackForExit(const CState& next) {
    // A state may drop the request in its answer; this copy keeps the requested state valid for
    // the states asked after it.
    const std::shared_ptr<FSMState> requested = next.m_State;
    // Nothing is removed here. A state that agrees has to end itself, and RemoveDeadStates then
    // finds it. Push asks nobody.
    if (next.Stack == EStack::Clear) {
        ForEachStacked([&](FSMState& state) { state.AskForExit(requested.get()); });
    } else if (next.Stack == EStack::Replace && TopState()) {
        const auto top = TopState()->KeepAlive();
        TopState()->AskForExit(requested.get());
    }
}

bool FSM::CanMove(const CState* next, bool considerCanMoveTo, bool forceImmediate) {
    // With no state left to wait for or to ask, the frame delay does not apply either.
    if (m_StateStack.empty()) {
        return true;
    }
    const bool waitsAFrame = !forceImmediate && m_StateChangeMode == EMode::OneFrameDelay;
    if (next && waitsAFrame && next->FrameCount == Engine::Time::FrameCount()) {
        return false;
    }
    // This comes after the frame test, so a Push needs no consent but still waits its frame.
    if ((next && next->Stack == EStack::Push) || !considerCanMoveTo) {
        return true;
    }
    const std::shared_ptr<FSMState> requested = next ? next->m_State : nullptr;
    bool agreed = true;
    // CanMoveTo stands on the left of && so that each stacked state is asked even after a refusal.
    // Answers of false, then true, give false in the end.
    ForEachStacked([&](FSMState& state) { agreed = state.CanMoveTo(requested.get()) && agreed; });
    return agreed;
}

void FSM::MoveTo(const std::shared_ptr<CState>& next) {
    // The request leaves the queue before the checks, so one that is turned down is not tried
    // again in each pass.
    std::erase(m_NextStates, next);
    // A state that was asked or exited earlier in this pass may have dropped the request.
    if (!next->State()) {
        return;
    }
    // This compares records, not keys; a second request for a state already on the stack is caught
    // by the Active test in PushStateToStack.
    if (std::ranges::find(m_StateStack, next) != m_StateStack.end()) {
        QBLog::LogRed("Error", "The State Stack already contains the next state: " + next->State()->Name());
        return;
    }
    PushStateToStack(next);
    // The new state gets its index and the new top is announced before ended states go. If the
    // state crashed in Enter, it is removed right after, and ProcessQueue renumbers the rest.
    ResetStackIndices();
    RemoveDeadStates();
}

void FSM::PushStateToStack(const std::shared_ptr<CState>& record) {
    const std::shared_ptr<FSMState> entering = record->m_State;
    // A state object has one stack index and one set of flags, so it can be on the stack just
    // once.
    if (entering->Active()) {
        QBLog::LogRed("Error",
                      fmt::format("AdvancedFSM.PushStateToStack failed ({}) - {} is already active in stack({})!",
                                  m_Reference.ToString(), entering->Reference().ToString(), entering->StackIndex()));
        LogStack();
        return;
    }
    // Ended states leave first, so they do not hear about the newcomer.
    RemoveDeadStates();
    // This runs before the insertion, so the entering state is not told of its own coming.
    // OnStateHasEntered, after the insertion, reaches it too.
    ForEachStacked([&](FSMState& state) { state.OnStateWillEnter(entering.get()); });
    // The front is the top: C added to A, B gives C, A, B, or A, B, C when PushOnTop is false.
    m_StateStack.insert(record->PushOnTop ? m_StateStack.begin() : m_StateStack.end(), record);

    // This clears the dead flag and so must come before Enter; afterwards it would wipe the mark
    // that RunGuarded leaves on a crash.
    entering->MarkEntered();
    RunGuarded(*entering, &FSMState::Enter, "Enter");
    // The notices go out even if Enter crashed, so listeners get an entry to match the exit that
    // follows.
    ForEachStacked([&](FSMState& state) { state.OnStateHasEntered(entering.get()); });
    OnEnterState().Raise(entering.get());
    // A state is a screen or a step of one: what its start freed goes back once it has settled.
    Engine::Heap::RequestSettledTrim();
}

void FSM::RemoveDeadStates() {
    // All ended records are gathered and taken off before the first Exit runs. With A, B, C
    // stacked and A and C over, B alone is told of both departures.
    for (size_t i = 0; i < m_StateStack.size(); ++i) {
        const std::shared_ptr<CState> record = m_StateStack[i];
        const std::shared_ptr<FSMState> state = record->m_State;
        if (state && (state->IsDead() || state->IsOver())) {
            m_DeadStates.push_back(record);
        }
    }
    for (const auto& record : m_DeadStates) {
        std::erase(m_StateStack, record);
    }
    // The list is a member and is cleared at the end, so if an exception cuts the loop short, the
    // next pass takes up the remaining records.
    for (size_t i = 0; i < m_DeadStates.size(); ++i) {
        const std::shared_ptr<CState> record = m_DeadStates[i];
        FinishLeaving(*record);
        record->m_State = nullptr;
    }
    m_DeadStates.clear();
}

void FSM::FinishLeaving(CState& record) {
    // The local owner keeps the state valid for the last notices, even when ExitState has
    // unregistered it.
    const std::shared_ptr<FSMState> leaving = record.m_State;
    if (!leaving || record.m_Exited) {
        return;
    }
    // The flag is set before the notices go out. If one of them throws, the next pass goes
    // straight on to Exit.
    if (!std::exchange(record.m_ExitAnnounced, true)) {
        ForEachStacked([&](FSMState& state) { state.OnStateWillExit(leaving.get()); });
    }
    ExitState(record);
    ForEachStacked([&](FSMState& state) { state.OnStateHasExited(leaving.get()); });
    OnExitState().Raise(leaving.get());
}

void FSM::ExitState(CState& record) {
    const std::shared_ptr<FSMState> state = record.m_State;
    // The mark is set before Exit runs, so Exit is called at most once per record, also when Exit
    // itself leads to ClearStates.
    if (!state || std::exchange(record.m_Exited, true)) {
        return;
    }
    // A state whose Exit failed stays marked active, and so is never entered again.
    if (RunGuarded(*state, &FSMState::Exit, "Exit")) {
        state->MarkExited();
    }
    // This happens whether or not Exit succeeded.
    if (record.Exit == EExit::Unregister) {
        UnregisterState(&record);
    }
}

void FSM::ResetStackIndices() {
    for (int i = 0; i < StateStackCount(); ++i) {
        if (const std::shared_ptr<FSMState> state = m_StateStack[i]->m_State) {
            // SetStackIndex also notifies: when C is put on top of A, C goes from -1 to 0
            // silently, while A goes from 0 to 1 and gets FrontToBack.
            state->SetStackIndex(i);
        }
    }
    FSMState* top = TopState();
    // An emptied stack is not announced, and m_TopState keeps the last top. If that same state is
    // then entered again, no top change is announced.
    if (!top || top == m_TopState.Get()) {
        return;
    }
    // The raw pointer is passed to several callbacks below, and one of them might release the
    // state.
    const auto keptTop = top->KeepAlive();
    // The new top is stored before anybody is told, so an exception from a listener does not cause
    // a second announcement. The order is the parent, then the stacked states, then the shared
    // event.
    const Engine::Ref<FSMState> former = std::exchange(m_TopState, top);
    if (m_Parent) {
        m_Parent->OnSubStateChanged(top);
    }
    ForEachStacked([top](FSMState& state) { state.OnTopStateChanged(top); });
    OnTopStateChanged().Raise(former.Get(), top);
}

FSM::Registry::const_iterator FSM::FindEntry(const ReferenceKey& reference) const {
    // The iterator holds until m_States next changes. That is why SetState copies the state into
    // its record before AddNextState, which may run a whole pass.
    return std::ranges::find_if(m_States, [&](const auto& entry) { return entry.first == reference; });
}

FSMState* FSM::GetState(const ReferenceKey& reference) const {
    const auto entry = FindEntry(reference);
    return entry == m_States.end() ? nullptr : entry->second.get();
}

bool FSM::IsStateRegistered(const ReferenceKey& reference) const {
    return FindEntry(reference) != m_States.end();
}

ReferenceKey FSM::TopStateReference() const {
    return TopState() ? TopState()->Reference() : ReferenceKey();
}

FSMState* FSM::GetStackState(int depth) const {
    return StateAt(m_StateStack, depth);
}

FSMState* FSM::GetNextState(int depth) const {
    return StateAt(m_NextStates, depth);
}

std::vector<FSMState*> FSM::GetStates() const {
    // The pointers are a snapshot from top to bottom and own nothing, so they should not be kept
    // across a stack change.
    std::vector<FSMState*> states;
    for (const auto& record : m_StateStack) {
        if (record->State()) {
            states.push_back(record->State());
        }
    }
    return states;
}

bool FSM::IsStateRunning(const ReferenceKey& reference) const {
    if (reference.IsNull()) {
        QBLog::LogRed("Error", "FSMState.IsStateRunning() failed - reference is null");
        return false;
    }
    // A state that has ended but has not yet been removed still counts as running.
    return std::ranges::any_of(m_StateStack, HasReference(reference));
}

bool FSM::IsNextState(const ReferenceKey& reference) const {
    if (reference.IsNull()) {
        QBLog::LogRed("Error", "FSMState.IsNextState() failed - reference is null");
        return false;
    }
    // MoveTo takes the record off the queue before the state enters, so during OnStateWillEnter
    // the state is neither next nor running.
    return std::ranges::any_of(m_NextStates, HasReference(reference));
}

void FSM::FrontToBackPostFadeIn() {
    if (FSMState* covered = GetStackState(1)) {
        // WalkFade calls this method again on the covered state's sub-machines, so the step
        // descends through second entries. With fewer than two entries it stops.
        covered->WalkFade(&FSMState::FrontToBackPostFadeIn, &FSM::FrontToBackPostFadeIn);
    }
}

void FSM::BackToFrontPreFadeOut() {
    if (FSMState* covered = GetStackState(1)) {
        covered->WalkFade(&FSMState::BackToFrontPreFadeOut, &FSM::BackToFrontPreFadeOut);
    }
}

void FSM::LogStack() const {
    // The check spares the formatting of all three lists when the dump is disabled.
    if (!QBLog::IsLogTypeEnabled(c_TagDump)) {
        return;
    }
    QBLog::Log(c_TagDump, FormatRecords(m_StateStack, "Stack") + FormatRecords(m_NextStates, "Next") +
                              FormatRecords(m_DeadStates, "Dead") +
                              fmt::format("FSM: {} - Name: {} \n", m_Reference.ToString(), m_Name));
}

void FSM::LogStateTable() const {
    std::string text = fmt::format("{} states\n", m_States.size());
    for (const auto& [reference, state] : m_States) {
        text += fmt::format("{}:\t\t{}\n", reference.ToString(), state ? state->GetFullTypeName() : "");
    }
    QBLog::Log(c_TagDump, text);
}

std::string FSM::FormatSubStatesList(int indentLevel) const {
    std::string text;
    if (!m_Reference.IsNull()) {
        text = EngineExtensions::IndentLine(m_Reference.ToString(), indentLevel + 1);
    }
    for (const FSMState* state : GetStates()) {
        // Starting from indent 0, the machine's key is at 1 and its states at 2; a sub-machine of
        // such a state is at 4 and its states at 5.
        text += state->FormatSubStatesList(indentLevel + 2);
    }
    return text;
}

}  // namespace ZADidaz::AdvancedFSM
