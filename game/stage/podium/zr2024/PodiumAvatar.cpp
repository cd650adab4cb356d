/*
 * Forwards a podium place's calls to the registered avatar slots, passing its own index as the
 * slot number. Every call goes through Slots, which first tries to install the default slots and
 * then looks up whatever is registered. With nothing registered, the call does nothing beyond the
 * warning.
 */
#include "game/stage/podium/zr2024/PodiumAvatar.h"

#include "engine/animation/controllers/Animator.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/stage/podium/zr2024/IPodiumAvatarSlots.h"
#include "game/stage/podium/zr2024/PodiumAvatarSlots.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PodiumAvatar> c_PodiumAvatarType("ZR2024.Quorvel.PodiumAvatar");

std::shared_ptr<IPodiumAvatarSlots> Slots() {
    // Tried at every call, so a manager created after this component is still picked up.
    PodiumAvatarSlots::InstallIfMissing();
    std::shared_ptr<IPodiumAvatarSlots> slots = IPodiumAvatarSlots::Instance();
    if (!slots) {
        Engine::Log::Warning("[PodiumAvatar] There is no avatar manager");
    }
    return slots;
}

}  // namespace

void PodiumAvatar::Describe(Engine::TypeBuilder<PodiumAvatar>& type) {
    type.Field("avatarParent", &PodiumAvatar::avatarParent);
    type.Field("index", &PodiumAvatar::index);
}

bool PodiumAvatar::LoadAvatar(const AvatarSavedData& look) {
    if (const std::shared_ptr<IPodiumAvatarSlots> slots = Slots()) {
        slots->LoadAvatar(index, look, avatarParent.Get(), true);
    }
    // True even when no slots were found, so the result does not tell whether an avatar was built.
    return true;
}

void PodiumAvatar::UnloadAvatar() {
    if (const std::shared_ptr<IPodiumAvatarSlots> slots = Slots()) {
        slots->DisableAvatar(index);
    }
}

void PodiumAvatar::TriggerAnimation(int animationId) {
    const std::shared_ptr<IPodiumAvatarSlots> slots = Slots();
    if (!slots) {
        return;
    }
    // A slot without an avatar has no animator, and the trigger is then dropped, not kept for
    // later.
    if (const Engine::Ref<Engine::Animator> animator = slots->AnimatorOf(index)) {
        animator->SetTrigger(animationId);
    }
}

}  // namespace Quorvel::ZR2024
