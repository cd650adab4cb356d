/*
 * Runs the life of a scene: Awake records the scene's name and whether an application state
 * machine exists, Start makes the level and announces it, and OnDestroy takes the record back. The
 * results live in per-edition statics, so other code can read them without holding a manager. A
 * reload can come from the cheat key or from a successful pull, and both end in ReloadScene.
 */
#include "app/template/scenes/BaseSceneManager.h"

#include "app/template/host/TemplateHost.h"
#include "engine/core/object/ProcessState.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/input/Uninput.h"
#include "framework/log/QBLog.h"
#include "framework/sheets/RSD.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<BaseSceneManager> c_BaseSceneManagerType;

struct SceneStatics {
    std::optional<std::string> Map;
    bool LevelLoaded = false;
    bool StandaloneScene = false;
    Engine::Event<> OnLevelCreated;
};

SceneStatics& Statics(Engine::Edition edition) {
    return Engine::ProcessState<Engine::PerEdition<SceneStatics>>()[edition];
}

}  // namespace

void BaseSceneManager::Describe(Engine::TypeBuilder<BaseSceneManager>& type) {
    type.Field("m_LogsToEnableAsStandaloneScene", &BaseSceneManager::m_LogsToEnableAsStandaloneScene);
}

// The reference points into the statics and its content is reset when a manager is destroyed, so
// copy the name to keep it across a scene change.
const std::optional<std::string>& BaseSceneManager::Map(Engine::Edition edition) {
    return Statics(edition).Map;
}

bool BaseSceneManager::LevelLoaded(Engine::Edition edition) {
    return Statics(edition).LevelLoaded;
}

Engine::Event<>& BaseSceneManager::OnLevelCreated(Engine::Edition edition) {
    return Statics(edition).OnLevelCreated;
}

bool BaseSceneManager::StandaloneScene(Engine::Edition edition) {
    return Statics(edition).StandaloneScene;
}

void BaseSceneManager::ReloadScene(Engine::Edition edition) {
    // The host goes first; a true result means that it took over the reload, and loading the scene
    // here as well would do it twice.
    if (Host::ReloadThroughGameState(edition)) {
        return;
    }
    // Without a live manager there is no scene to name: loading nothing beats loading a guess.
    if (const std::optional<std::string>& map = Statics(edition).Map) {
        Engine::Scenes::LoadAsync(*map);
    }
}

void BaseSceneManager::Awake() {
    ZADidaz::QBBehaviour::Awake();
    SceneStatics& statics = Statics(GetEdition());
    statics.StandaloneScene = Host::ApplicationFsm() == nullptr;
    if (statics.StandaloneScene) {
        for (const std::string& type : m_LogsToEnableAsStandaloneScene) {
            ZADidaz::QBLog::EnableLogType(type, true);
        }
    }
    ZADidaz::RSD::RegisterOnPullSuccess(this, &BaseSceneManager::OnPullSuccess, false);
    statics.Map = Engine::Scenes::Active()->Name();
}

void BaseSceneManager::Start() {
    ZADidaz::QBBehaviour::Start();
    CreateLevel();
}

void BaseSceneManager::Update() {
    ZADidaz::QBBehaviour::Update();
    ZADidaz::Uninput::Instance()->Update();
    if (Host::CanCheatGame()) {
        UpdateCheatCodes();
    }
}

// Undoes what Awake and Start recorded, but leaves OnLevelCreated alone so that its subscribers
// hear of the next level.
void BaseSceneManager::OnDestroy() {
    ZADidaz::QBBehaviour::OnDestroy();
    SceneStatics& statics = Statics(GetEdition());
    statics.Map.reset();
    statics.LevelLoaded = false;
    m_SubModules.clear();
    ZADidaz::RSD::UnregisterOnPullSuccess(this, &BaseSceneManager::OnPullSuccess);
}

// An override that does not call this one must call SendOnLevelCreatedEvent itself once its level
// is ready, or LevelLoaded stays false and no subscriber is told.
void BaseSceneManager::CreateLevel() {
    SendOnLevelCreatedEvent();
}

void BaseSceneManager::SendOnLevelCreatedEvent() {
    // Set before the event is raised, so that a handler reading LevelLoaded already sees true.
    Statics(GetEdition()).LevelLoaded = true;
    Statics(GetEdition()).OnLevelCreated.Raise();
}

void BaseSceneManager::UpdateCheatCodes() {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::R)) {
        ReloadScene(GetEdition());
    }
}

void BaseSceneManager::OnPullSuccess() {
    if (Host::ReloadSceneAfterPull()) {
        ReloadScene(GetEdition());
    }
}

}  // namespace QBGame::Gameplay
