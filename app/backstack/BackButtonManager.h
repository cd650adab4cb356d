#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/backstack/RegisteredState.h"
#include "framework/managers/QBBehaviourPersistantSingleton.h"

namespace QBGame {

class GenericAppState;

/// The back stack of one edition: the screens that were left or covered, across the app's machines. It cuts the stack
/// back when a screen is entered again, goes back one step on the same level, and goes back to a screen of another
/// level through a reload. Screens drive it (GenericAppState); the loading state restores a level's screens after a
/// back reload. Each edition has its own, made on first use and surviving scene changes. Main thread only.
class BackButtonManager : public ZADidaz::QBBehaviourPersistantSingleton<BackButtonManager> {
public:
    static constexpr bool c_PerEdition = true;
    static constexpr std::string_view c_Tag = "BackButton";

    using Entry = std::shared_ptr<RegisteredState>;
    using Done = std::function<void()>;

    static void Describe(Engine::TypeBuilder<BackButtonManager>& type);

    /// The level the edition is on; every new entry records it.
    static int CurrentLevelIndex(Engine::Edition edition);
    static void SetCurrentLevelIndex(Engine::Edition edition, int levelIndex);

    static void RegisterState(const Entry& entry, Engine::Edition edition);
    static void OnBackButton(GenericAppState* current, Done done);
    static void ResolveBackTrackingLoop(const Entry& entry, Engine::Edition edition);
    static Entry GetLastState(Engine::Edition edition);
    static bool IsRegisteredStatesEmpty(Engine::Edition edition);
    static void ClearRegisteredStates(Engine::Edition edition);
    static void LoadLevelStates(Engine::Edition edition);
    static void LogRegisteredStates(Engine::Edition edition);

    void AddState(const Entry& entry);
    Entry RemoveLastState();
    void SetLastState(GenericAppState& current, Done done);
    void SetPreviousStates(const Entry& entry, bool canReload, Done done);
    /// 1 for the top entry; 0 when no entry has that key.
    int GetStateToPopCount(const ZADidaz::ReferenceKey& reference) const;
    static bool IsStateInStack(const ZADidaz::AdvancedFSM::FSM& fsm, const ZADidaz::ReferenceKey& reference);
    bool IsEmpty() const { return m_RegisteredStates.empty(); }
    int Count() const { return static_cast<int>(m_RegisteredStates.size()); }
    void ClearStack();
    void LoadStates();
    void WriteListing() const;

protected:
    void Update() override;

private:
    /// The stack's top is the back of the vector.
    std::vector<Entry> m_RegisteredStates;
};

}  // namespace QBGame
