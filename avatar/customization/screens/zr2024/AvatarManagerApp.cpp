/*
 * Loads the 2024 avatar manager, keeps a single instance of it and switches its guide object on
 * and off. The static show and hide calls both go through `FindGuide`, which fills a process-wide
 * cached reference from the current manager instance. Without a manager or a guide they log a
 * warning and change nothing.
 */
#include "avatar/customization/screens/zr2024/AvatarManagerApp.h"

#include "app/states/AppStateKeys.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "framework/assets/AssetLoader.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<AvatarManagerApp> c_AvatarManagerApp2024Type("ZR2024.Quorvel.AvatarManagerApp");

struct AvatarGuideStatics {
    Engine::Ref<Engine::Transform> guide;
};

/// The guide that the cached reference names, looked up below the manager the first time.
Engine::GameObject* FindGuide() {
    // Taken by reference, so the assignment below fills the shared cache itself. A failed lookup
    // leaves it empty and the next call tries again.
    Engine::Ref<Engine::Transform>& guide = AvatarManagerApp::s_AvatarGuide();
    if (!guide) {
        AvatarManagerBase* manager = AvatarManagerBase::Instance();
        if (manager != nullptr) {
            guide = manager->GetTransform()->Find("QvAvatarGuide");
        }
    }
    return guide ? guide->GetGameObject() : nullptr;
}

}  // namespace

void AvatarManagerApp::Describe(Engine::TypeBuilder<AvatarManagerApp>& /*type*/) {}

Engine::Ref<Engine::Transform>& AvatarManagerApp::s_AvatarGuide() {
    return Engine::ProcessState<AvatarGuideStatics>().guide;
}

void AvatarManagerApp::Init() {
    const Engine::Ref<Engine::GameObject> manager =
        ZADidaz::AssetLoader::LoadAsset<Engine::GameObject>(QBGame::EBundle::Common, "QvAvatarManager", true, true);
    // A failed load leaves nothing to keep; otherwise the object survives scene changes.
    if (manager) {
        Engine::DontDestroyOnLoad(manager.Get());
    }
}

void AvatarManagerApp::SetAvatarRender() {
    Engine::GameObject* guide = FindGuide();
    if (guide == nullptr) {
        Engine::Log::Warning("avatar guide not found");
        return;
    }
    // Off and on again: enabling the guide is what asks the manager for a body.
    if (guide->ActiveSelf()) {
        guide->SetActive(false);
    }
    guide->SetActive(true);
}

void AvatarManagerApp::StopAvatarRender() {
    Engine::GameObject* guide = FindGuide();
    if (guide == nullptr) {
        Engine::Log::Warning("avatar guide not found");
        return;
    }
    guide->SetActive(false);
}

void AvatarManagerApp::Awake() {
    // The instance may already be this object, which must not destroy itself. A duplicate returns
    // before the base `Awake`, so it never runs the manager's own start-up.
    AvatarManagerBase* existing = AvatarManagerBase::Instance();
    if (existing != nullptr && existing != this) {
        Engine::Destroy(GetGameObject());
        return;
    }
    AvatarManager::Awake();
}

}  // namespace Quorvel::ZR2024
