#include "tools/gallery/app/toolkit/ToolkitScene.h"

#include "app/template/sound/AudioManager.h"
#include "app/toolkit/setup/ToolkitSetup.h"
#include "engine/core/object/Edition.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/assets/AssetResourcesLoader.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/ui/UIWrapper.h"

namespace Gallery {
namespace {

const Engine::Registered<ToolkitScene> c_ToolkitSceneType;

}  // namespace

void ToolkitScene::Describe(Engine::TypeBuilder<ToolkitScene>& type) {
    type.Method("ActivateCheats", &ToolkitScene::ActivateCheats);
}

void ToolkitScene::ActivateCheats() {
    ZADidaz::GameGeneric::Cheat::CheatActivator::Activate();
}

void ToolkitScene::Awake() {
    QBBehaviour::Awake();
    QBGame::InstallToolkit();
    // As the app's edition switch does, so that the scene's edition finds its own layouts and managers.
    Engine::SetActiveEdition(GetEdition());
    ZADidaz::AssetResourcesLoader::SetPrefabPrefix(std::string(Engine::EditionName(GetEdition())));
    // The app makes its sound players at start-up; a scene of the gallery makes them here.
    QBGame::Sound::AudioManager::Instance(GetEdition());
    // What the application's main object answers for the touch input of a level.
    using Engine::EventSystem;
    using ZADidaz::UIWrapper;
    UIWrapper::CurrentEventSystemIsNull().Subscribe(this, [] { return !EventSystem::Current(); });
    UIWrapper::IsPointerOverSceneObject().Subscribe(this,
                                                    [] { return EventSystem::Current()->IsPointerOverGameObject(); });
    UIWrapper::IsPointerOverSceneObjectWithParam().Subscribe(
        this, [](int finger) { return EventSystem::Current()->IsPointerOverGameObject(finger); });
}

}  // namespace Gallery
