#include "avatar/manager/AvatarManager.h"

#include <fmt/format.h>

#include "avatar/bake/TextureBaker.h"
#include "avatar/controllers/ActorAvatarController.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/loaders/ActorAvatarLoaders.h"
#include "avatar/loaders/PlayerAvatarLoaders.h"
#include "avatar/view/BaseAvatarView.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/career/Actor.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarManager> c_AvatarManagerType;

}  // namespace

void AvatarManager::Describe(Engine::TypeBuilder<AvatarManager>& type) {
    type.Field("PlayerAvatarLoader", &AvatarManager::m_PlayerAvatarLoader);
    type.Field("ActorAvatarLoaders", &AvatarManager::m_ActorAvatarLoaders);
}

std::shared_ptr<PlayerAvatarController> AvatarManager::LoadPlayerAvatar(Engine::Transform* guide,
                                                                        std::shared_ptr<AvatarSavedData> asd,
                                                                        int avatarIndex, bool isPicture) {
    if (!asd || !IsSlot(avatarIndex)) {
        return nullptr;
    }
    ApplyGuide(guide, avatarIndex);
    if (std::shared_ptr<PlayerAvatarController> controller = GetPlayerAvatarController(avatarIndex)) {
        if (const Engine::Ref<PlayerAvatarView> view = controller->View()) {
            view->Enable();
            // Disabling the view hid its base; a body that is shown again needs it back.
            view->ShowBase(true);
        }
        controller->LoadFromASD(*asd);
        FinishPlayerLoad(*controller, avatarIndex, isPicture);
        return controller;
    }
    UnloadAvatar(avatarIndex);
    if (!m_PlayerAvatarLoader) {
        return nullptr;
    }
    std::shared_ptr<PlayerAvatarController> controller =
        m_PlayerAvatarLoader->LoadAvatar(*asd, SlotTransform(avatarIndex), m_TextureBaker.Get());
    AvatarControllers[static_cast<std::size_t>(avatarIndex)] = controller;
    if (!controller) {
        return nullptr;
    }
    controller->LoadFromASD(*asd);
    FinishPlayerLoad(*controller, avatarIndex, isPicture);
    return controller;
}

void AvatarManager::LoadActor(Engine::Transform* guide, Actor* actor, int avatarIndex) {
    if (!actor || !IsSlot(avatarIndex)) {
        return;
    }
    ApplyGuide(guide, avatarIndex);
    if (const std::shared_ptr<ActorAvatarController> current = GetActorAvatarController(avatarIndex);
        current && current->Id() == actor->Id()) {
        if (const Engine::Ref<BaseAvatarView> view = current->BaseAvatarController::View()) {
            view->Enable();
        }
        UpdateAnimator(avatarIndex);
        return;
    }
    UnloadAvatar(avatarIndex);

    std::shared_ptr<ActorAvatarLoader> serving;
    for (const std::shared_ptr<ActorAvatarLoader>& loader : m_ActorAvatarLoaders) {
        const Engine::Ref<Actor> served = loader && loader->Actor ? loader->Actor->Value() : nullptr;
        if (served && served->ObjectID() == actor->ObjectID()) {
            serving = loader;
            break;
        }
    }
    if (serving) {
        AvatarControllers[static_cast<std::size_t>(avatarIndex)] = serving->LoadAvatar(SlotTransform(avatarIndex));
    } else {
        Engine::Log::Error(
            fmt::format("GenerateBody AvatarType.Actor failed - Id does not exist in the list : {}", actor->Id()),
            this);
    }
    UpdateAnimator(avatarIndex);
}

Engine::Routine AvatarManager::Randomize(Engine::Transform* /*avatarGuide*/, int avatarIndex,
                                         std::shared_ptr<AvatarSavedData> asd, bool isPreview) {
    if (!asd || !IsSlot(avatarIndex)) {
        co_return;
    }
    asd->Clear();
    bool madeHere = false;
    std::shared_ptr<PlayerAvatarController> controller = GetPlayerAvatarController(avatarIndex);
    if (!controller && m_PlayerAvatarLoader) {
        controller = m_PlayerAvatarLoader->LoadAvatar(*asd, SlotTransform(avatarIndex), m_TextureBaker.Get());
        AvatarControllers[static_cast<std::size_t>(avatarIndex)] = controller;
        madeHere = controller != nullptr;
    }
    // The slot may be emptied while the routine waits; the body is then left alone.
    const std::weak_ptr<PlayerAvatarController> body = controller;
    controller = nullptr;
    co_await Engine::Frames(2);
    co_await RandomizeBody(body, madeHere, avatarIndex, std::move(asd), isPreview);
}

}  // namespace Quorvel
