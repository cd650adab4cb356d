/*
 * Loads and unloads scenes by name and makes and releases template instances, logging the
 * outcomes. A scene enters the table when its load completes with a scene, and leaves it when the
 * unload that UnloadSceneAsync started completes. Callers hear of results through completion
 * callbacks, which hold load and instance operations weakly and do nothing if the operation is
 * already gone.
 */
#include "game/assets/zr2024/AddressablesQv.h"

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "game/assets/AsyncOperationResult.h"

namespace Quorvel::ZR2024 {
namespace {

// One table for the process, with no split by edition, since this class serves a single one.
struct LoadedScenes2024 {
    std::map<std::string, std::shared_ptr<Engine::SceneOperation>> table;
};

std::map<std::string, std::shared_ptr<Engine::SceneOperation>>& Table2024() {
    return Engine::ProcessState<LoadedScenes2024>().table;
}

}  // namespace

void AddressablesQv::LoadSceneAsync(const std::string& sceneName, Engine::LoadSceneMode mode, SceneCallback callback) {
    const std::shared_ptr<Engine::SceneOperation> operation = Engine::Scenes::LoadAsync(sceneName, mode);
    // Held weakly: an operation that held itself through its callback would outlive a load that never ends.
    const std::weak_ptr<Engine::SceneOperation> weak = operation;
    operation->OnCompleted(nullptr, [weak, sceneName, callback = std::move(callback)] {
        const std::shared_ptr<Engine::SceneOperation> operation = weak.lock();
        if (!operation) {
            return;
        }
        // A null scene marks a failed load, which adds no entry to the table.
        if (operation->scene) {
            Table2024()[sceneName] = operation;
        } else {
            Engine::Log::Error("[AddressablesQv] LoadSceneAsync " + StatusName(Engine::AssetStatus::Failed) + " : " +
                               sceneName);
        }
        // Reached after a failure as well, so the callback must check the operation's scene.
        if (callback) {
            callback(operation);
        }
    });
}

void AddressablesQv::UnloadSceneAsync(const std::string& sceneName, std::function<void(bool)> callback) {
    const auto loaded = Table2024().find(sceneName);
    if (loaded == Table2024().end()) {
        // The callback stays silent on this path; only a completed unload calls it.
        Engine::Log::Error("[AddressablesQv] UnloadSceneAsync : " + sceneName + " has not been Loaded");
        return;
    }
    const std::shared_ptr<Engine::AsyncOperation> unload = Engine::Scenes::UnloadAsync(loaded->second->scene.Get());
    // The name is copied because the caller's string may be gone by then, and the entry is erased
    // by key instead of through the iterator, which could have been invalidated in between.
    unload->OnCompleted(nullptr, [sceneName, callback = std::move(callback)] {
        Table2024().erase(sceneName);
        if (callback) {
            callback(true);
        }
    });
}

const std::map<std::string, std::shared_ptr<Engine::SceneOperation>>& AddressablesQv::LoadInstances() {
    return Table2024();
}

void AddressablesQv::LoadAssetAsync(const std::string& /*assetName*/, Engine::Transform* /*parent*/,
                                    std::function<void(Engine::Ref<Engine::GameObject>)> /*callback*/) {}

void AddressablesQv::UnloadAssetAsync(const Engine::AssetReference& /*assetref*/, Engine::Transform* /*parent*/,
                                      std::function<void(Engine::Ref<Engine::GameObject>)> /*callback*/) {}

void AddressablesQv::InstantiateAssetAsync(const Engine::AssetReference& assetref,
                                           Engine::Ref<Engine::Transform> parent,
                                           std::function<void(Engine::Ref<Engine::GameObject>)> callback) {
    const std::shared_ptr<Engine::AssetOperation> operation = assetref.InstantiateAsync(parent.Get());
    // Read now, since the callback may run after the reference has gone.
    const std::string debugName = assetref.Path();
    const std::weak_ptr<Engine::AssetOperation> weak = operation;
    operation->OnCompleted(nullptr, [weak, debugName, callback = std::move(callback)] {
        const std::shared_ptr<Engine::AssetOperation> operation = weak.lock();
        if (!operation) {
            return;
        }
        if (operation->Status() == Engine::AssetStatus::Succeeded) {
            Engine::Log::Info("[AddressablesQv] InstantiateAssetAsync Success Loaded asset : " + debugName);
        } else {
            Engine::Log::Error("[AddressablesQv] InstantiateAssetAsync failed to load asset : " + debugName);
        }
        // Runs after a failure too. It is not tested first, so an empty callback throws
        // std::bad_function_call.
        callback(operation->Result().As<Engine::GameObject>());
    });
}

void AddressablesQv::DestroyAsset(const Engine::AssetReference& assetRef, Engine::GameObject* instance) {
    // Copied before the release, after which the instance may no longer exist. A null instance
    // logs an empty name.
    const std::string name = instance != nullptr ? instance->Name() : std::string();
    assetRef.ReleaseInstance(instance);
    Engine::Log::Info("[AddressablesQv] DestroyAsset Success asset : " + name);
}

}  // namespace Quorvel::ZR2024
