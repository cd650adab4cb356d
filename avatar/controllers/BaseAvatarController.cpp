/*
 * Carries the life cycle that avatar controllers share: enabling and disabling keep a flag and
 * pass the change to the view while there is one, and unloading calls the derived class's hook
 * before it takes the body apart. In-game animations are looked up in the avatar manager's table.
 */
#include "avatar/controllers/BaseAvatarController.h"

#include "avatar/animation/IAvatarAnimations.h"
#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/view/BaseAvatarView.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "game/assets/AddressablesQv.h"
#include "game/screens/stack/GameManager.h"
#include "game/songs/GameSong.h"

namespace Quorvel {

BaseAvatarController::BaseAvatarController(Engine::Ref<BaseAvatarView> view, AvatarType type)
    : m_Type(type), m_View(view) {}

BaseAvatarController::BaseAvatarController(Engine::AssetReference reference, Engine::Ref<BaseAvatarView> view,
                                           AvatarType type)
    : m_AssetReference(std::move(reference)), m_Type(type), m_View(view) {}

void BaseAvatarController::Enable() {
    m_IsEnabled = true;
    if (m_View) {
        m_View->Enable();
    }
}

void BaseAvatarController::Disable() {
    m_IsEnabled = false;
    if (m_View) {
        m_View->Disable();
    }
}

void BaseAvatarController::Unload() {
    // Runs while the view still exists, because PlayerAvatarController releases its view in this
    // hook.
    OnUnload();
    m_IsEnabled = false;
    if (m_View) {
        m_View->Disable();
        Engine::GameObject* body = m_View->GetGameObject();
        // Empty when the controller was built without a reference; such a body just goes to
        // Destroy.
        if (m_AssetReference) {
            AddressablesQv::DestroyAsset(*m_AssetReference, body);
        }
        Engine::Destroy(body);
    }
    // Asked for last, once the body has been given up, and also when there was no view.
    if (const Engine::Ref<GameManager> gameManager = GameManager::Instance()) {
        gameManager->UnloadUnusedAssets();
    }
}

void BaseAvatarController::SetIngameAnimatorController(const GameSong& song) {
    AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (manager == nullptr || !m_View) {
        return;
    }
    const Engine::Ref<Engine::RuntimeAnimatorController> controller =
        manager->IngameControllers.Get(song.GetFirstThemeOrDefault());
    if (IAvatarAnimations* animations = m_View->AvatarAnimations()) {
        animations->SetIngameController(controller.Get());
    }
}

}  // namespace Quorvel
