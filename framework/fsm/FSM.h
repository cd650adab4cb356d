#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object/Event.h"
#include "framework/object/QBObject.h"
#include "framework/object/ReferenceKey.h"

namespace ZADidaz::AdvancedFSM {

class FSMState;

/// A stack machine with a queue of requests. States are registered under a key; Update lets at most one request
/// through, normally one frame after it was made. The machine never removes a state: it asks, and the state ends
/// itself. An exception from a state's Enter or Exit is logged and kills that state; any other reaches the caller and
/// leaves the machine usable. Main thread only.
class FSM : public QBObject {
public:
    static constexpr std::string_view c_Tag = "FSM";
    static constexpr std::string_view c_TagDump = "FSMDump";

    enum class EMode { Immediate, OneFrameDelay };
    /// What a new request does to those that wait.
    enum class EQueue { Clear, Push };
    /// Who is asked to exit: every stacked state, the top one, or nobody. Only Push needs no consent.
    enum class EStack { Clear, Replace, Push };
    /// Whether the state stays registered once it has exited.
    enum class EExit { DoNothing, Unregister };
    enum class ELogical { Simple, Pool, Sequential };
    enum class ERemoving { First, Last, All };

    /// A request, and once it is entered, the state's entry on the stack.
    class CState : public QBObject {
    public:
        /// Null once the record has left the queue or the stack.
        FSMState* State() const { return m_State.get(); }

        EQueue Queue = EQueue::Push;
        EStack Stack = EStack::Clear;
        EExit Exit = EExit::DoNothing;
        bool PushOnTop = true;
        int FrameCount = -1;  // the frame in which the request was made

    private:
        friend class FSM;

        std::shared_ptr<FSMState> m_State;
        // How far the leaving has come, so that a pass cut short by an exception repeats no step.
        bool m_ExitAnnounced = false;
        bool m_Exited = false;
    };

    using Records = std::vector<std::shared_ptr<CState>>;
    /// In the order of registration.
    using Registry = std::vector<std::pair<ReferenceKey, std::shared_ptr<FSMState>>>;

    /// Shared by all machines.
    static Engine::Event<FSMState*>& OnEnterState();
    static Engine::Event<FSMState*>& OnExitState();
    /// The former top state, which may be null, and the new one.
    static Engine::Event<FSMState*, FSMState*>& OnTopStateChanged();
    static Engine::Event<const std::exception&>& ExceptionThown();

    explicit FSM(const ReferenceKey& reference);
    FSM(ReferenceKey reference, std::string name);

    void Shutdown() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnDrawGizmos() override;

    void RegisterState(std::shared_ptr<FSMState> state);
    void UnregisterState(const CState* record);

    /// Options left out come from the defaults; pushOnTop is then true.
    void SetState(const ReferenceKey& reference, EQueue queue, EStack stack, EExit exit, bool pushOnTop = true);
    void SetState(const ReferenceKey& reference, EQueue queue, EStack stack, bool pushOnTop = true);
    void SetState(const ReferenceKey& reference, EQueue queue, bool pushOnTop = true);
    void SetState(const ReferenceKey& reference, EStack stack, bool pushOnTop = true);
    void SetState(const ReferenceKey& reference, EExit exit, bool pushOnTop = true);
    void SetState(const ReferenceKey& reference, bool pushOnTop = true);
    /// Requests a state that is not registered. It does not wait a frame, and is shut down when it exits.
    void SetVolatileState(std::shared_ptr<FSMState> state, EQueue queue = EQueue::Push, EStack stack = EStack::Push,
                          bool pushOnTop = true);
    void ForceEndTopStateAndSetState(const ReferenceKey& reference);

    void SetDefaultOption(EQueue queue) { m_DefaultChange.Queue = queue; }
    void SetDefaultOption(EStack stack) { m_DefaultChange.Stack = stack; }
    void SetDefaultOption(EExit exit) { m_DefaultChange.Exit = exit; }
    void SetDefaultLogical(ELogical logical);

    /// Processes the next request now, without the one-frame delay.
    void ProceedStateChanges(bool considerAskForExit, bool considerCanMoveTo);
    /// Takes the states that have ended off the stack now rather than at the next pass, so that the state underneath
    /// comes to the front before anything new is requested. While a request is being processed, that pass does it.
    void RemoveEndedStates();
    void ClearNextStates();
    /// Drops pending requests; the state stays registered.
    void RemoveState(const ReferenceKey& reference, ERemoving removing = ERemoving::All);
    /// Exits the stacked states without telling anybody. With `shutdown`, also empties the registry.
    void ClearStates(bool shutdown);

    FSMState* GetState(const ReferenceKey& reference) const;
    bool IsStateRegistered(const ReferenceKey& reference) const;
    Registry& States() { return m_States; }
    FSMState* TopState() const { return GetStackState(0); }
    ReferenceKey TopStateReference() const;
    FSMState* GetStackState(int depth = 0) const;
    /// Entry 0 is the top.
    const Records& StateStack() const { return m_StateStack; }
    int StateStackCount() const { return static_cast<int>(m_StateStack.size()); }
    std::vector<FSMState*> GetStates() const;
    FSMState* GetNextState(int depth = 0) const;
    int NextStatesCount() const { return static_cast<int>(m_NextStates.size()); }
    bool IsStateRunning(const ReferenceKey& reference) const;
    bool IsNextState(const ReferenceKey& reference) const;
    bool IsOver() const { return m_StateStack.empty() && m_NextStates.empty(); }

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const ReferenceKey& Reference() const { return m_Reference; }
    void SetReference(ReferenceKey reference) { m_Reference = std::move(reference); }
    /// The state that owns this machine; null for a root machine.
    FSMState* Parent() const;
    void SetParent(FSMState* parent);
    EMode StateChangeMode() const { return m_StateChangeMode; }
    void SetStateChangeMode(EMode mode) { m_StateChangeMode = mode; }
    /// Whether the owner still updates this machine while it is not in front.
    bool ExecuteBackgroundUpdates() const { return m_ExecuteBackgroundUpdates; }
    void SetExecuteBackgroundUpdates(bool execute) { m_ExecuteBackgroundUpdates = execute; }
    /// Whether those background updates also process requests.
    bool ProcessBackgroundStateChanges() const { return m_ProcessBackgroundStateChanges; }
    void SetProcessBackgroundStateChanges(bool process) { m_ProcessBackgroundStateChanges = process; }
    bool ProfileStatesAtUpdates() const { return m_ProfileStatesAtUpdates; }
    void SetProfileStatesAtUpdates(bool profile) { m_ProfileStatesAtUpdates = profile; }

    /// Both go to the state right under the top.
    void FrontToBackPostFadeIn();
    void BackToFrontPreFadeOut();

    void LogStack() const;
    void LogStateTable() const;
    std::string FormatSubStatesList(int indentLevel) const;

protected:
    virtual void BeginProfilerSample(const std::string& /*name*/) {}
    virtual void EndProfilerSample() {}

private:
    using StateStep = void (FSMState::*)();

    Registry::const_iterator FindEntry(const ReferenceKey& reference) const;
    void AddNextState(std::shared_ptr<CState> next);
    void ProcessQueue(bool considerAskForExit, bool considerCanMoveTo, bool forceImmediate);
    void AskStackForExit(const CState& next);
    bool CanMove(const CState* next, bool considerCanMoveTo, bool forceImmediate);
    void MoveTo(const std::shared_ptr<CState>& next);
    void PushStateToStack(const std::shared_ptr<CState>& record);
    void RemoveDeadStates();
    void FinishLeaving(CState& record);
    void ExitState(CState& record);
    void ResetStackIndices();

    /// Re-reads the stack at every step and keeps the visited state alive: a visit may change the stack.
    template <class Visit>
    void ForEachStacked(Visit visit);
    void UpdateStacked(StateStep step, std::string_view stepName);
    void RunProfiled(FSMState& state, StateStep step, std::string_view stepName);
    /// Answers whether the step ran to its end.
    bool RunGuarded(FSMState& state, StateStep step, std::string_view stepName);

    std::string m_Name;
    ReferenceKey m_Reference;
    Engine::Ref<FSMState> m_TopState;  // as last announced; it stays when the stack empties
    CState m_DefaultChange;
    EMode m_StateChangeMode = EMode::OneFrameDelay;
    Registry m_States;
    Records m_StateStack;
    Records m_DeadStates;
    Records m_NextStates;
    bool m_ExecuteBackgroundUpdates = false;
    bool m_ProcessBackgroundStateChanges = true;
    bool m_ProfileStatesAtUpdates = false;
    Engine::Ref<FSMState> m_Parent;
    ReferenceKey m_ProceedingStateChanges;  // the re-entry lock: not null during a pass
};

}  // namespace ZADidaz::AdvancedFSM
