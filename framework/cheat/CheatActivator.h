#pragma once

#include <vector>

#include "framework/managers/QBManager.h"

namespace ZADidaz::GameGeneric::Cheat {

/// The hidden developer mode. A sequence of touch counts switches it on, and nothing of it is saved. The sequence and
/// the enciphered start value come from the settings "cheat.*"; without them the mode starts off and stays locked.
/// Touches are followed from the first request of the instance on.
class CheatActivator : public QBManager<CheatActivator> {
public:
    CheatActivator();

    static Engine::Event<>& OnCheatActivated();
    static Engine::Event<>& OnCheatDeactivated();

    static bool CheatEnabled() { return Instance()->m_CheatEnabled != 0; }
    /// Whether the mode was switched on in this process, rather than from its start.
    static bool HasCheated() { return Instance()->m_HasCheated; }
    static void Activate();
    /// The sequence works again afterwards.
    static void Deactivate();
    /// Fewer than two counts never unlock.
    static void ConfigureSequence(std::vector<int> touchCounts);

    void Initialize() override;
    void Shutdown() override;

private:
    static constexpr int c_NotTracking = -1;

    void OnTouchCountChanged(int from, int to);

    int m_CheatEnabled;
    int m_CheatSequenceIdx = 0;
    bool m_HasCheated = false;
};

}  // namespace ZADidaz::GameGeneric::Cheat
