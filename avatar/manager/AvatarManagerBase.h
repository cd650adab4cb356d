#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "online/save/SaveStates.h"

namespace Quorvel {

struct AvatarSavedData;

/// A known saved avatar: the look itself (shared with the save) and whether it is selected.
struct AvatarDataEntry {
    std::shared_ptr<AvatarSavedData> avatarSavedData;
    bool selected = false;
};

/// The 2025 avatar manager's part that follows the player's save: on every load it rebuilds the known avatars,
/// by id, from the save's "saveavatars" list (adding the default look when the list is empty) and then tells the
/// backend manager that the save is loaded. Slots, bodies, previews and lights come with the rest of the manager.
/// One for the process, reached through `Instance`. Main thread only.
class AvatarManagerBase : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarManagerBase>& type);

    /// Null until one exists.
    static AvatarManagerBase* Instance();

    /// Null for an id that no saved avatar has.
    std::shared_ptr<AvatarSavedData> GetAvatarSavedData(std::int32_t avatarId) const;
    bool HasAvatar(std::int32_t avatarId) const { return _avatarEntryByAvatarID.contains(avatarId); }
    const std::map<std::int32_t, AvatarDataEntry>& Entries() const { return _avatarEntryByAvatarID; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void GameSaveManager_OnGameLoaded(LoadReturnCode ret);
    void LoadAvatars();

    std::map<std::int32_t, AvatarDataEntry> _avatarEntryByAvatarID;
};

}  // namespace Quorvel
