#pragma once

#include <memory>
#include <vector>

#include "app/states/ProjectAppState.h"

namespace QBGame {

/// The state of a chosen edition on the application machine. It owns the edition's screen sub-machine: it registers
/// the edition's screens and flow states there (from StateRegistry, in a fixed order), starts it in the loading state
/// and keeps it as the machine that other parts address. It leaves only once its sub-machines are shut down: a
/// sub-machine that runs out of screens gets its Home back instead. One per edition; main thread only.
class GameAppState : public ProjectAppState {
public:
    GameAppState();

    /// The entered game state of the edition, or null.
    static GameAppState* ActiveInstance(Engine::Edition edition);
    /// The edition's screen sub-machine, or null.
    static FSM* ActiveSubFsm(Engine::Edition edition);
    /// Fades and reloads the top screen of the edition's sub-machine.
    static void ReloadCurrentState(Engine::Edition edition, Action done);
    /// The reload through the sub-machine: its unloading and then its loading state. False without one. Screens
    /// reload through the template's scene manager, which falls back on loading its scene again.
    static bool ReloadThroughGameState(Engine::Edition edition);

    /// The plain keys of the sub-machine's states, in the order they are registered.
    static const std::vector<ZADidaz::ReferenceKey>& SubFsmStateKeys();

    void Initialize() override;
    void Enter() override;
    void Exit() override;
    bool CanMoveTo(FSMState* nextState) override;
    /// Over only once its lines are shut down on purpose; a line that ran out of screens is not.
    bool IsOver() override;
    void Update() override;
    void FrontUpdate() override;
    bool OnUIButton(Engine::Button& button) override;

    FSM* GetGameFsm(int index) const;
    template <class T>
    T* GetGameFsmState(const ZADidaz::ReferenceKey& stateKey, int index) const {
        FSM* machine = GetGameFsm(index);
        return machine ? dynamic_cast<T*>(machine->GetState(stateKey)) : nullptr;
    }
    /// Requests on this state's machine the screen that the exchange value `appStateKey` names (`defaultValue`, stored,
    /// when it is missing); with `resetAppState` the value becomes Count. False, and nothing requested, for Count.
    bool ReadAppState(EStateExchange appStateKey, EAppState defaultValue, bool resetAppState);
    void BackToMenu();
    void BackToMenu(ZADidaz::AdvancedFSM::FSMState* state, bool disconnect);
    /// Back to the edition chooser.
    void ChangeAppVersion();

protected:
    void OnPrefabLoaded(const std::string& name) override;

private:
    void CreateSubFsm();
    void ShutdownGameFsms();
    /// Requests Home on every line that has no screen left and none coming.
    void BringHomeBackToDryLines();

    std::vector<std::shared_ptr<FSM>> m_GameFsms;
};

}  // namespace QBGame
