#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/checks/TableReads.h"
#include "framework/fsm/FSM.h"
#include "framework/object/QBObject.h"
#include "framework/object/ReferenceKey.h"
#include "framework/scene/Finder.h"

namespace ZADidaz::AdvancedFSM {

/// The base of every screen, game state and pop-up. Its machine enters it, updates it and asks it to leave; it leaves
/// only by ending itself. A state may own sub-machines, and hands values to later states through the exchange table.
/// Make states with MakeQBObject. Main thread only.
class FSMState : public QBObject {
public:
    static constexpr std::string_view c_Tag = "FSMState";

    using SubFsmTable = std::unordered_map<ReferenceKey, std::shared_ptr<FSM>>;

    explicit FSMState(ReferenceKey reference);

    void Initialize() override;
    void Shutdown() override;
    void Reset() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnDrawGizmos() override;

    virtual void Enter();
    virtual void Exit();
    virtual void OnStateWillEnter(FSMState* /*state*/) {}
    virtual void OnStateHasEntered(FSMState* /*state*/) {}
    virtual void OnStateWillExit(FSMState* /*state*/) {}
    virtual void OnStateHasExited(FSMState* /*state*/) {}
    /// Repeated on every pass while the request waits. `nextState` may be null.
    virtual void AskForExit(FSMState* nextState);
    /// Also asked, with null, on passes without a request.
    virtual bool CanMoveTo(FSMState* nextState) { return nextState != nullptr; }
    virtual bool IsOver() { return m_IsOver; }
    virtual void FrontUpdate() {}
    virtual void FrontFixedUpdate() {}
    virtual void FrontLateUpdate() {}
    virtual void BackgroundUpdate() {}
    virtual void BackgroundFixedUpdate() {}
    virtual void BackgroundLateUpdate() {}
    /// A machine somewhere below this state has a new top state. The base passes it on towards the root.
    virtual void OnSubStateChanged(FSMState* topState);

    const std::string& Name() const { return m_Name; }
    const ReferenceKey& Reference() const { return m_Reference; }
    void SetReference(ReferenceKey reference) { m_Reference = std::move(reference); }
    FSM* Fsm() const { return m_Fsm.Get(); }
    void SetFsm(FSM* fsm) { m_Fsm = fsm; }
    const SubFsmTable& SubFsms() const { return m_SubFsm; }
    const std::vector<std::shared_ptr<FSM>>& SubFsmsList() const { return m_SubFsmList; }
    Engine::Ref<Engine::GameObject> GuiPrefab() const { return m_GuiPrefab; }

    /// 0 on top, -1 when not stacked.
    int StackIndex() const { return m_StackIndex; }
    bool IsTopStateSelf() const { return m_StackIndex == 0; }
    /// Whether the state is in front: on top of its machine, like every state that encloses it.
    bool IsTopStateInHierarchy() const;
    /// Entered and not yet exited. QBActive, which gates the updates, is another flag.
    bool Active() const { return m_Active; }
    bool NeedToExit() const { return m_NeedToExit; }
    /// Scaled seconds of updates since the last entry.
    float StateTime() const { return m_StateTime; }
    bool IsDead() const { return m_IsDead; }
    void SetIsDead(bool isDead) { m_IsDead = isDead; }
    /// The machine removes the state on its next pass.
    void EndState() { m_IsOver = true; }

    void PushSubFsm(std::shared_ptr<FSM> fsm, bool initialize = true);
    std::shared_ptr<FSM> RemoveSubFsm(const ReferenceKey& identifier, bool shutdown = true);
    void ClearSubFsms(bool shutdown);
    std::string FormatSubStatesList(int indentLevel) const;

    /// Searches below `root`, by default the state's UI object.
    bool FindSceneObject(Engine::Ref<Engine::GameObject>& result, std::string_view objectName,
                         std::optional<bool> setActive = {}, Engine::GameObject* root = nullptr,
                         bool logError = true) const;

    template <class T>
    bool FindComponent(Engine::Ref<T>& component, std::string_view objectName, std::optional<bool> setActive = {},
                       Engine::GameObject* root = nullptr, bool logError = true) const {
        return Finder::FindComponent(component, root ? root : m_GuiPrefab.Get(), objectName, setActive, false,
                                     logError);
    }

    /// The exchange table is shared by all states for the life of the process.
    static void WriteValue(const ReferenceKey& key, Value value);

    template <class T>
    static T ReadValue(const ReferenceKey& key, T defaultValue, bool addIfMissing = true) {
        return SystemExtensions::ReadValue<T>(ExchangeTable(), key, std::move(defaultValue), addIfMissing);
    }

    template <class T>
    static std::shared_ptr<T> ReadQBValue(const ReferenceKey& key, std::shared_ptr<T> defaultValue,
                                          bool addIfMissing = true) {
        return SystemExtensions::ReadQBValue<T>(ExchangeTable(), key, std::move(defaultValue), addIfMissing);
    }

    static Value ReadValueSimple(const ReferenceKey& key, const Value& defaultValue, bool addIfMissing = true);
    static void ClearExchangeTable();

protected:
    /// The state still reports its old stack index during these two.
    virtual void FrontToBack();
    virtual void BackToFront();
    virtual void FrontToBackPostFadeIn();
    virtual void BackToFrontPreFadeOut();
    virtual void OnTopStateChanged(FSMState* topState);
    virtual void LoadDataFromExchangeTable() {}
    virtual void UnloadDataFromExchangeTable() {}

    std::string m_Name;
    bool m_IsOver = true;
    bool m_NeedToExit = false;
    Engine::Ref<Engine::GameObject> m_GuiPrefab;

private:
    friend class FSM;

    using StateStep = void (FSMState::*)();
    using MachineStep = void (FSM::*)();

    static Hashtable& ExchangeTable();

    void MarkEntered();
    void MarkExited();
    void SetStackIndex(int index);
    void WalkTopStates(StateStep step);
    void WalkFade(StateStep step, MachineStep subMachineStep);
    void RunUpdate(StateStep front, StateStep background, MachineStep subMachineStep);
    template <class Visit>
    void ForEachSubFsm(Visit visit);

    ReferenceKey m_Reference;
    int m_StackIndex = -1;
    bool m_Active = false;
    Engine::Ref<FSM> m_Fsm;
    SubFsmTable m_SubFsm;
    std::vector<std::shared_ptr<FSM>> m_SubFsmList;
    float m_StateTime = 0.0f;
    bool m_IsDead = false;
};

}  // namespace ZADidaz::AdvancedFSM
