#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/content/AssetReference.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"

namespace Quorvel::ZR2024 {

/// The 2024 edition's smaller entry to catalogued content: scenes by name, and template instances that the avatar
/// manager makes and drops, with a log line for each. Its scene table is its own. Class-wide; main thread only.
class AddressablesQv {
public:
    using SceneCallback = std::function<void(const std::shared_ptr<Engine::SceneOperation>&)>;

    static void LoadSceneAsync(const std::string& sceneName, Engine::LoadSceneMode mode, SceneCallback callback);
    /// A name that `LoadSceneAsync` did not load is only logged.
    static void UnloadSceneAsync(const std::string& sceneName, std::function<void(bool)> callback);
    static const std::map<std::string, std::shared_ptr<Engine::SceneOperation>>& LoadInstances();

    /// These two do nothing.
    static void LoadAssetAsync(const std::string& assetName, Engine::Transform* parent,
                               std::function<void(Engine::Ref<Engine::GameObject>)> callback);
    static void UnloadAssetAsync(const Engine::AssetReference& assetref, Engine::Transform* parent,
                                 std::function<void(Engine::Ref<Engine::GameObject>)> callback);

    /// `parent` is used only while it exists; `callback` is required.
    static void InstantiateAssetAsync(const Engine::AssetReference& assetref, Engine::Ref<Engine::Transform> parent,
                                      std::function<void(Engine::Ref<Engine::GameObject>)> callback);
    static void DestroyAsset(const Engine::AssetReference& assetRef, Engine::GameObject* instance);
};

}  // namespace Quorvel::ZR2024
