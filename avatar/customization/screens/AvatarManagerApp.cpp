/*
 * Keeps a single avatar manager alive: Init loads one that survives scene changes, and Awake
 * destroys the object of a latecomer.
 */
#include "avatar/customization/screens/AvatarManagerApp.h"

#include "app/states/AppStateKeys.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "framework/assets/AssetLoader.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarManagerApp> c_AvatarManagerAppType("ZR2025.Quorvel.AvatarManagerApp");

}  // namespace

void AvatarManagerApp::Describe(Engine::TypeBuilder<AvatarManagerApp>& /*type*/) {}

void AvatarManagerApp::Init() {
    const Engine::Ref<Engine::GameObject> manager =
        ZADidaz::AssetLoader::LoadAsset<Engine::GameObject>(QBGame::EBundle::Common, "QvAvatarManager", true, true);
    // A failed load is passed over quietly, leaving no manager from this call.
    if (manager) {
        Engine::DontDestroyOnLoad(manager.Get());
    }
}

void AvatarManagerApp::Awake() {
    AvatarManagerBase* existing = AvatarManagerBase::Instance();
    // The instance may already be this very object, which must not destroy itself. For a real
    // duplicate the early return matters too: the base Awake must not run for it.
    if (existing != nullptr && existing != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    AvatarManager::Awake();
}

}  // namespace Quorvel
