#include "avatar/manager/AvatarManagerBase.h"

#include "avatar/model/AvatarSavedData.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarManagerBase> c_AvatarManagerBaseType;

Engine::Ref<AvatarManagerBase>& TheInstance() {
    return Engine::ProcessState<Engine::Ref<AvatarManagerBase>>();
}

}  // namespace

void AvatarManagerBase::Describe(Engine::TypeBuilder<AvatarManagerBase>& /*type*/) {}

AvatarManagerBase* AvatarManagerBase::Instance() {
    return TheInstance().Get();
}

void AvatarManagerBase::Awake() {
    TheInstance() = this;
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025)
        .Subscribe(this, &AvatarManagerBase::GameSaveManager_OnGameLoaded);
}

void AvatarManagerBase::OnDestroy() {
    GameSaveManager::OnGameLoaded(Engine::Edition::ZR2025).UnsubscribeAll(this);
}

std::shared_ptr<AvatarSavedData> AvatarManagerBase::GetAvatarSavedData(std::int32_t avatarId) const {
    const auto entry = _avatarEntryByAvatarID.find(avatarId);
    return entry == _avatarEntryByAvatarID.end() ? nullptr : entry->second.avatarSavedData;
}

void AvatarManagerBase::GameSaveManager_OnGameLoaded(LoadReturnCode /*ret*/) {
    LoadAvatars();
}

void AvatarManagerBase::LoadAvatars() {
    _avatarEntryByAvatarID.clear();
    std::vector<std::shared_ptr<AvatarSavedData>>& avatars = CurrentSave().saveAvatars.avatarsData;
    if (avatars.empty()) {
        avatars.push_back(std::make_shared<AvatarSavedData>(0));
    }
    // A later avatar with the same id replaces the entry of an earlier one.
    for (const std::shared_ptr<AvatarSavedData>& avatar : avatars) {
        if (avatar) {
            _avatarEntryByAvatarID[avatar->id] = AvatarDataEntry{avatar, false};
        }
    }
    SaveOutcome::Of(Engine::Edition::ZR2025).OnSaveLoaded.Raise();
}

}  // namespace Quorvel
