#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "app/template/scenes/BaseModule.h"
#include "engine/core/object/Event.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Gameplay {

/// The manager of a scene with logic of its own. It records the active scene, tells when the scene's level is made
/// (before the scene's first frame), reloads the scene for the whole app, runs the scene on its own when there is no
/// application, and holds sub-modules by type. The statics are per edition and outlive the managers. Main thread only.
class BaseSceneManager : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<BaseSceneManager>& type);

    /// The active scene when the latest manager was made; none once a manager is destroyed.
    static const std::optional<std::string>& Map(Engine::Edition edition = Engine::CreationEdition());
    static bool LevelLoaded(Engine::Edition edition = Engine::CreationEdition());
    /// Keeps its subscribers across scenes until they leave; one that comes after the notice must read LevelLoaded.
    static Engine::Event<>& OnLevelCreated(Engine::Edition edition = Engine::CreationEdition());
    /// Whether the latest manager found no application state machine.
    static bool StandaloneScene(Engine::Edition edition = Engine::CreationEdition());

    /// Through the edition's game sub-machine when there is one, else by loading the scene named Map again.
    static void ReloadScene(Engine::Edition edition = Engine::CreationEdition());

    /// Adds the module as an active child and records it under its type; a type that has one gets that one back.
    template <std::derived_from<BaseModule> T>
    std::shared_ptr<T> CreateModule() {
        if (auto known = GetModule<T>()) {
            return known;
        }
        auto module = ComponentContainer().AddQBComponent<T>(true, GetEdition());
        m_SubModules[typeid(T)] = module;
        return module;
    }

    template <std::derived_from<BaseModule> T>
    std::shared_ptr<T> GetModule() const {
        const auto found = m_SubModules.find(typeid(T));
        return found == m_SubModules.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void CreateLevel();
    void SendOnLevelCreatedEvent();
    /// Called only while cheats are allowed: R reloads the scene.
    virtual void UpdateCheatCodes();

    void OnPullSuccess();

private:
    std::map<std::type_index, std::shared_ptr<BaseModule>> m_SubModules;
    std::vector<std::string> m_LogsToEnableAsStandaloneScene;
};

}  // namespace QBGame::Gameplay
