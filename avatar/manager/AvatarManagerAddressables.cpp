#include "avatar/manager/AvatarManagerAddressables.h"

#include "avatar/animation/PlayerAvatarAnimations.h"
#include "avatar/bake/TextureBaker.h"
#include "avatar/controllers/ActorAvatarController.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/loaders/ActorAvatarLoaders.h"
#include "avatar/loaders/PlayerAvatarLoaders.h"
#include "avatar/view/BaseAvatarView.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/career/Actor.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarManagerAddressables> c_AvatarManagerAddressablesType;

}  // namespace

void AvatarManagerAddressables::Describe(Engine::TypeBuilder<AvatarManagerAddressables>& type) {
    type.Field("PlayerAvatarLoader", &AvatarManagerAddressables::m_PlayerAvatarLoader);
    type.Field("ActorAvatarLoaders", &AvatarManagerAddressables::m_ActorAvatarLoaders);
}

void AvatarManagerAddressables::LoadPlayerAvatarAsync(
    Engine::Transform* guide, std::shared_ptr<AvatarSavedData> asd, int avatarIndex, bool isPicture,
    std::function<void(std::shared_ptr<PlayerAvatarController>)> callback) {
    if (!asd || !IsSlot(avatarIndex)) {
        return;
    }
    ApplyGuide(guide, avatarIndex);
    if (const std::shared_ptr<BaseAvatarController> current = GetAvatarController(avatarIndex);
        current && current->Type() != BaseAvatarController::AvatarType::Actor) {
        if (auto player = std::dynamic_pointer_cast<PlayerAvatarController>(current)) {
            OnAvatarGenerated(std::move(player), asd, avatarIndex, isPicture, std::move(callback));
        }
        return;
    }
    if (_loadingAvatarIndexes.contains(avatarIndex) || !m_PlayerAvatarLoader) {
        return;
    }
    _loadingAvatarIndexes.insert(avatarIndex);
    UnloadAvatar(avatarIndex);
    const Engine::Ref<AvatarManagerAddressables> self(this);
    m_PlayerAvatarLoader->LoadAvatarAsync(
        asd, SlotTransform(avatarIndex), m_TextureBaker,
        [self, asd, avatarIndex, isPicture, callback](std::shared_ptr<PlayerAvatarController> controller) {
            if (!self) {
                return;
            }
            self->_loadingAvatarIndexes.erase(avatarIndex);
            if (!controller) {
                if (callback) {
                    callback(nullptr);
                }
                return;
            }
            self->AvatarControllers[static_cast<std::size_t>(avatarIndex)] = controller;
            self->OnAvatarGenerated(std::move(controller), asd, avatarIndex, isPicture, callback);
        });
}

void AvatarManagerAddressables::OnAvatarGenerated(
    std::shared_ptr<PlayerAvatarController> controller, std::shared_ptr<AvatarSavedData> asd, int avatarIndex,
    bool isPicture, std::function<void(std::shared_ptr<PlayerAvatarController>)> onComplete) {
    if (!controller) {
        return;
    }
    const Engine::Ref<AvatarManagerAddressables> self(this);
    const std::weak_ptr<PlayerAvatarController> body = controller;
    controller->LoadFromASDAsync(*asd, [self, body, avatarIndex, isPicture, onComplete] {
        const std::shared_ptr<PlayerAvatarController> loaded = body.lock();
        if (!self || !loaded) {
            return;
        }
        if (isPicture) {
            if (auto* animations = dynamic_cast<PlayerAvatarAnimations*>(loaded->View()->AvatarAnimations())) {
                animations->SetState(PlayerAvatarAnimations::State::Picture);
            }
        }
        self->UpdateAnimator(avatarIndex);
        loaded->View()->SetupAvatarFeedback();
        if (onComplete) {
            onComplete(loaded);
        }
    });
}

Engine::Routine AvatarManagerAddressables::LoadPlayerAvatarAsyncCoroutine(Engine::Transform* guide,
                                                                          std::shared_ptr<AvatarSavedData> asd,
                                                                          int avatarIndex, bool isPicture) {
    if (!asd || !IsSlot(avatarIndex)) {
        co_return;
    }
    ApplyGuide(guide, avatarIndex);
    if (const std::shared_ptr<BaseAvatarController> current = GetAvatarController(avatarIndex);
        current && current->Type() != BaseAvatarController::AvatarType::Actor) {
        if (auto player = std::dynamic_pointer_cast<PlayerAvatarController>(current)) {
            co_await OnAvatarGeneratedAsync(std::move(player), asd, avatarIndex, isPicture);
        }
        co_return;
    }
    if (_loadingAvatarIndexes.contains(avatarIndex) || !m_PlayerAvatarLoader) {
        co_return;
    }
    _loadingAvatarIndexes.insert(avatarIndex);
    UnloadAvatar(avatarIndex);
    const std::shared_ptr<PlayerAvatarReferenceLoader> loader = m_PlayerAvatarLoader;
    co_await loader->LoadAvatarAsync(asd, SlotTransform(avatarIndex), m_TextureBaker);
    std::shared_ptr<PlayerAvatarController> controller = loader->Controller();
    AvatarControllers[static_cast<std::size_t>(avatarIndex)] = controller;
    _loadingAvatarIndexes.erase(avatarIndex);
    co_await OnAvatarGeneratedAsync(std::move(controller), asd, avatarIndex, isPicture);
}

Engine::Routine AvatarManagerAddressables::OnAvatarGeneratedAsync(std::shared_ptr<PlayerAvatarController> controller,
                                                                  std::shared_ptr<AvatarSavedData> asd, int avatarIndex,
                                                                  bool isPicture) {
    if (!controller) {
        co_return;
    }
    const std::weak_ptr<PlayerAvatarController> body = controller;
    // The model takes the look here; the routine only loads its assets and rebuilds the body.
    co_await controller->LoadFromASDAsync(*asd);
    controller = body.lock();
    if (!controller) {
        co_return;
    }
    if (isPicture) {
        if (auto* animations = dynamic_cast<PlayerAvatarAnimations*>(controller->View()->AvatarAnimations())) {
            animations->SetState(PlayerAvatarAnimations::State::Picture);
        }
    } else {
        UpdateAnimator(avatarIndex);
    }
    controller->View()->SetupAvatarFeedback();
}

void AvatarManagerAddressables::LoadActorAsync(Engine::Transform* guide, Actor* actor, int avatarIndex,
                                               std::function<void(bool)> callback) {
    const auto report = [&callback](bool instantiated) {
        if (callback) {
            callback(instantiated);
        }
    };
    if (!actor || !IsSlot(avatarIndex)) {
        report(false);
        return;
    }
    ApplyGuide(guide, avatarIndex);
    if (const std::shared_ptr<BaseAvatarController> current = GetAvatarController(avatarIndex)) {
        const auto currentActor = std::dynamic_pointer_cast<ActorAvatarController>(current);
        if (currentActor && currentActor->Id() == actor->Id()) {
            currentActor->Enable();
            UpdateAnimator(avatarIndex);
            report(false);
            return;
        }
        UnloadAvatar(avatarIndex);
    }
    std::shared_ptr<ActorAvatarReferenceLoader> serving;
    for (const std::shared_ptr<ActorAvatarReferenceLoader>& loader : m_ActorAvatarLoaders) {
        const Engine::Ref<Actor> served = loader && loader->Actor ? loader->Actor->Value() : nullptr;
        if (served && served->ObjectID() == actor->ObjectID()) {
            serving = loader;
            break;
        }
    }
    if (!serving) {
        report(false);
        return;
    }
    const Engine::Ref<AvatarManagerAddressables> self(this);
    serving->LoadAvatarAsync(SlotTransform(avatarIndex),
                             [self, avatarIndex, callback](std::shared_ptr<ActorAvatarController> controller) {
                                 const bool instantiated = self && controller;
                                 if (instantiated) {
                                     self->AvatarControllers[static_cast<std::size_t>(avatarIndex)] = controller;
                                     const Engine::Ref<BaseAvatarView> view = controller->BaseAvatarController::View();
                                     if (view) {
                                         view->Enable();
                                     }
                                 }
                                 if (callback) {
                                     callback(instantiated);
                                 }
                             });
}

Engine::Routine AvatarManagerAddressables::Randomize(Engine::Transform* /*avatarGuide*/, int avatarIndex,
                                                     std::shared_ptr<AvatarSavedData> asd, bool isPreview) {
    if (!asd || !IsSlot(avatarIndex)) {
        co_return;
    }
    asd->Clear();
    bool madeHere = false;
    std::shared_ptr<PlayerAvatarController> controller = GetPlayerAvatarController(avatarIndex);
    if (!controller && m_PlayerAvatarLoader) {
        const std::shared_ptr<PlayerAvatarReferenceLoader> loader = m_PlayerAvatarLoader;
        co_await loader->LoadAvatarAsync(asd, SlotTransform(avatarIndex), m_TextureBaker);
        controller = loader->Controller();
        AvatarControllers[static_cast<std::size_t>(avatarIndex)] = controller;
        madeHere = controller != nullptr;
    }
    const std::weak_ptr<PlayerAvatarController> body = controller;
    controller = nullptr;
    co_await RandomizeBody(body, madeHere, avatarIndex, std::move(asd), isPreview);
}

}  // namespace Quorvel
