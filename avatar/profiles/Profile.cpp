/*
 * Finds the favourite saved avatar of a main profile and asks the avatar manager for its look and
 * picture. Both lookups go through `FavoriteAvatarId`, so merely asking for the look or the
 * preview can rewrite the id in the saved record.
 */
#include "avatar/profiles/Profile.h"

#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/model/AvatarSavedData.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"

namespace Quorvel {

std::int32_t Profile::FavoriteAvatarId() {
    const AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (!manager || manager->AvatarIDExists(Data->favoriteAvatarId)) {
        return Data->favoriteAvatarId;
    }
    // Written into the record, so the repair goes to the backend with the next save.
    const auto& avatars = CurrentSave().saveAvatars.avatarsData;
    // With saved avatars 7 and 9, an unknown favourite 4 becomes 7; an empty list or a null first
    // entry gives 0.
    Data->favoriteAvatarId = !avatars.empty() && avatars.front() ? avatars.front()->id : 0;
    return Data->favoriteAvatarId;
}

std::shared_ptr<AvatarSavedData> Profile::GetFavoriteASD() {
    const AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (!manager) {
        return nullptr;
    }
    return manager->GetASDForAvatarID(FavoriteAvatarId());
}

Engine::Ref<Engine::Texture2D> Profile::GetFavoriteAvatarPreview() {
    const AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (!manager) {
        return nullptr;
    }
    return manager->GetPreviewForAvatarID(FavoriteAvatarId());
}

}  // namespace Quorvel
