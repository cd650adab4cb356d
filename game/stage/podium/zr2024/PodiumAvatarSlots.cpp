/*
 * Carries out the podium's slot calls on the 2024 avatar manager and registers itself as the slots
 * when none are present. The manager is fetched again for each call and never stored, so the slots
 * object can outlive it. Loading and disabling without a manager do nothing but warn, and
 * AnimatorOf returns null.
 */
#include "game/stage/podium/zr2024/PodiumAvatarSlots.h"

#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/renderer/zr2024/Avatar.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"

namespace Quorvel::ZR2024 {
namespace {

// Holds the owning pointer. The registry keeps only a weak one, so without this the slots would
// expire as soon as InstallIfMissing returned.
struct InstalledSlots {
    std::shared_ptr<PodiumAvatarSlots> slots;
};

AvatarManagerBase* Manager() {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (manager == nullptr) {
        Engine::Log::Warning("[PodiumAvatar] There is no avatar manager");
    }
    return manager;
}

}  // namespace

void PodiumAvatarSlots::InstallIfMissing() {
    if (IPodiumAvatarSlots::Instance() || AvatarManagerBase::Instance() == nullptr) {
        return;
    }
    auto& installed = Engine::ProcessState<InstalledSlots>().slots;
    if (!installed) {
        installed = std::make_shared<PodiumAvatarSlots>();
    }
    IPodiumAvatarSlots::SetInstance(installed);
}

void PodiumAvatarSlots::LoadAvatar(int slot, const AvatarSavedData& look, Engine::Transform* parent, bool live) {
    if (AvatarManagerBase* manager = Manager()) {
        // The manager keeps the look with the body, so it gets a copy of its own.
        manager->LoadAvatar(parent, std::make_shared<AvatarSavedData>(look), slot, !live);
    }
}

void PodiumAvatarSlots::DisableAvatar(int slot) {
    if (AvatarManagerBase* manager = Manager()) {
        manager->DisableAvatar(slot);
    }
}

Engine::Ref<Engine::Animator> PodiumAvatarSlots::AnimatorOf(int slot) {
    AvatarManagerBase* manager = Manager();
    if (manager == nullptr) {
        return nullptr;
    }
    const Avatar* avatar = manager->GetAvatar(slot);
    // An empty slot gives null, just as a missing manager does, but without a warning.
    return avatar != nullptr ? avatar->animator : nullptr;
}

}  // namespace Quorvel::ZR2024
