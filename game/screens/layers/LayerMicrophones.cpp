/*
 * Turns a microphone event into up to two independent actions, picked by the layer's flag bits:
 * starting or stopping the device, and changing its player assignment in the edition's manager.
 * The start or stop comes first, so it still happens when the assignment step returns early.
 */
#include "game/screens/layers/LayerMicrophones.h"

#include <algorithm>

#include "app/globals/GameGlobals.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "game/sound/microphone/Microphone.h"
#include "game/sound/microphone/MicrophoneManager.h"

namespace Quorvel {
namespace {

// A bit test, so StartAndAssign (3) passes for both Start (1) and Assign (2), and None (0) for
// neither.
bool Has(LayerMicrophones::Flags flags, LayerMicrophones::Flags bit) {
    return (static_cast<int>(flags) & static_cast<int>(bit)) != 0;
}

int NumTotalPlayers(Engine::Edition edition) {
    return edition == Engine::Edition::ZR2024 ? ::ZR2024::QBGame::GameGlobals::NumTotalPlayers()
                                              : QBGame::GameGlobals::NumTotalPlayers();
}

// Instance() takes no edition, so the scope must be alive during the lookup.
MicrophoneManager* ManagerOf(Engine::Edition edition) {
    const Engine::EditionScope scope(edition);
    return MicrophoneManager::Instance();
}

}  // namespace

void LayerMicrophones::OnConnect(Engine::Edition edition, Flags flags, const std::shared_ptr<Microphone>& microphone) {
    if (!microphone) {
        return;
    }
    if (Has(flags, Flags::Start)) {
        microphone->Start();
    }
    MicrophoneManager* manager = ManagerOf(edition);
    if (!Has(flags, Flags::Assign) || !manager) {
        return;
    }
    // With 2 players and 2 entries, a third microphone stays unassigned and no free player is
    // asked for.
    if (static_cast<int>(manager->MicrophonesAssigned.size()) < NumTotalPlayers(edition)) {
        manager->AssignMicrophone(manager->GetFirstAvailablePlayer(), microphone);
    }
}

void LayerMicrophones::OnDisconnect(Engine::Edition edition, Flags flags,
                                    const std::shared_ptr<Microphone>& microphone) {
    if (!microphone) {
        return;
    }
    if (Has(flags, Flags::Start)) {
        microphone->Stop();
    }
    MicrophoneManager* manager = ManagerOf(edition);
    if (!Has(flags, Flags::Assign) || !manager) {
        return;
    }
    // A microphone that connected while all players were taken has no entry here and is left
    // alone.
    const bool assigned = std::ranges::any_of(manager->MicrophonesAssigned,
                                              [&microphone](const auto& entry) { return entry.second == microphone; });
    if (assigned) {
        manager->UnassignMicrophone(microphone);
    }
}

}  // namespace Quorvel
