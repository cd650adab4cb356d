/*
 * Loads, unloads and instantiates catalogued content on top of the engine's asynchronous
 * operations. Scenes loaded with a callback are recorded in a per-edition table when they
 * complete, and unloading looks them up there to find the scene to release. Callbacks attached to
 * scene loads and instances hold their operation weakly, while the coroutine forms keep it alive
 * in their frame and leave the outcome in a shared result. Instances and assets are not recorded
 * here; their release goes straight to the reference or the engine.
 */
#include "game/assets/AddressablesQv.h"

#include <fmt/format.h>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

// Keeps the finished load operations apart by edition, so that the same scene name can be loaded
// in two editions without one replacing the other.
struct LoadedScenes {
    Engine::PerEdition<std::map<std::string, std::shared_ptr<Engine::SceneOperation>>> byEdition;
};

// Picks the table of the edition active at the moment of the call, which is why the completion
// callbacks index by a captured edition instead.
std::map<std::string, std::shared_ptr<Engine::SceneOperation>>& Table() {
    return Engine::ProcessState<LoadedScenes>().byEdition[Engine::ActiveEdition()];
}

Engine::AssetStatus SceneStatus(const Engine::SceneOperation& operation) {
    return operation.scene ? Engine::AssetStatus::Succeeded : Engine::AssetStatus::Failed;
}

// Takes the callback by value, so the coroutine frame owns it across the wait for the next frame.
Engine::Routine CallNextFrame(std::function<void(Engine::Ref<Engine::Object>)> callback) {
    co_await Engine::NextFrame();
    callback(nullptr);
}

}  // namespace

void AddressablesQv::LoadSceneAsync(const std::string& sceneName, Engine::LoadSceneMode mode, SceneCallback callback) {
    if (sceneName.empty()) {
        Engine::Log::Error("[LoadSceneAsync] sceneName is null");
        return;
    }
    const std::shared_ptr<Engine::SceneOperation> operation = Engine::Scenes::LoadAsync(sceneName, mode);
    // Fixed when the load starts: the active edition may differ by completion, and the scene must
    // be filed under the one that asked for it.
    const Engine::Edition edition = Engine::ActiveEdition();
    // Held weakly: an operation that held itself through its callback would outlive a load that never ends.
    const std::weak_ptr<Engine::SceneOperation> weak = operation;
    operation->OnCompleted(nullptr, [weak, sceneName, edition, callback = std::move(callback)] {
        const std::shared_ptr<Engine::SceneOperation> operation = weak.lock();
        if (!operation) {
            return;
        }
        const Engine::AssetStatus status = SceneStatus(*operation);
        if (status == Engine::AssetStatus::Succeeded) {
            // A repeated load of the same name replaces the earlier entry.
            Engine::ProcessState<LoadedScenes>().byEdition[edition][sceneName] = operation;
        } else {
            Engine::Log::Error(fmt::format("[AddressablesQv] LoadSceneAsync {0} : {1}", StatusName(status), sceneName));
        }
        if (callback) {
            callback(operation);
        }
    });
}

// Does not enter the scene in the table, so UnloadSceneAsync treats a scene loaded this way as
// unknown and goes through its lookup by name. The name is taken by value because the coroutine
// must not depend on a caller's temporary.
Engine::Routine AddressablesQv::LoadSceneAsyncCoroutine(
    std::string sceneName, Engine::LoadSceneMode mode,
    std::shared_ptr<AsyncResultReference<Engine::Ref<Engine::Scene>>> result) {
    if (sceneName.empty()) {
        Engine::Log::Error("[LoadSceneAsyncCoroutine] sceneName is null");
        // The result keeps what it held, which is status None if it was fresh.
        co_return;
    }
    const std::shared_ptr<Engine::SceneOperation> operation = Engine::Scenes::LoadAsync(sceneName, mode);
    co_await std::static_pointer_cast<Engine::AsyncOperation>(operation);
    if (result) {
        result->Result = {SceneStatus(*operation), operation->scene};
    }
}

void AddressablesQv::UnloadSceneAsync(const std::string& sceneName, std::function<void(bool)> callback) {
    if (sceneName.empty()) {
        Engine::Log::Error("[UnloadSceneAsync] sceneName is null");
        if (callback) {
            callback(false);
        }
        return;
    }
    auto& table = Table();
    const auto loaded = table.find(sceneName);
    if (loaded == table.end()) {
        Engine::Log::Error(
            fmt::format("[AddressablesQv] UnloadSceneAsync : {} has not been Loaded; unloading it "
                        "through the scene manager instead",
                        sceneName));
        // Finds scenes loaded by other means, such as the coroutine; a name that matches nothing
        // ends here without further effect.
        if (const Engine::Ref<Engine::Scene> scene = Engine::Scenes::Find(sceneName)) {
            Engine::Scenes::UnloadAsync(scene.Get());
        }
        return;
    }
    // The entry stays until the unload completes, so LoadInstances lists the scene meanwhile.
    const std::shared_ptr<Engine::AsyncOperation> unload = Engine::Scenes::UnloadAsync(loaded->second->scene.Get());
    const Engine::Edition edition = Engine::ActiveEdition();
    unload->OnCompleted(nullptr, [sceneName, edition, callback = std::move(callback)] {
        Engine::ProcessState<LoadedScenes>().byEdition[edition].erase(sceneName);
        if (callback) {
            // The unload's handle is still held here; it is let go once the callbacks have run.
            callback(true);
        }
    });
}

const std::map<std::string, std::shared_ptr<Engine::SceneOperation>>& AddressablesQv::LoadInstances() {
    return Table();
}

Engine::Ref<Engine::GameObject> AddressablesQv::InstantiateAsset(const Engine::AssetReference& reference,
                                                                 Engine::Transform* parent) {
    return reference.InstantiateAsync(parent)->WaitForCompletion().As<Engine::GameObject>();
}

void AddressablesQv::InstantiateAssetAsync(const Engine::AssetReference& reference, Engine::Transform* parent,
                                           std::function<void(Engine::Ref<Engine::GameObject>)> callback) {
    const std::shared_ptr<Engine::AssetOperation> operation = reference.InstantiateAsync(parent);
    // The instance is still requested; there is just nobody to tell.
    if (!callback) {
        return;
    }
    const std::weak_ptr<Engine::AssetOperation> weak = operation;
    operation->OnCompleted(nullptr, [weak, callback = std::move(callback)] {
        if (const std::shared_ptr<Engine::AssetOperation> completed = weak.lock()) {
            callback(completed->Result().As<Engine::GameObject>());
        }
    });
}

Engine::Routine AddressablesQv::InstantiateAssetAsync(
    const Engine::AssetReference& reference, Engine::Ref<Engine::Transform> parent,
    std::shared_ptr<AsyncResultReference<Engine::Ref<Engine::GameObject>>> result) {
    const std::shared_ptr<Engine::AssetOperation> operation = reference.InstantiateAsync(parent.Get());
    co_await std::static_pointer_cast<Engine::AsyncOperation>(operation);
    if (result) {
        result->Result = {operation->Status(), operation->Result().As<Engine::GameObject>()};
    }
}

void AddressablesQv::DestroyAsset(const Engine::AssetReference& reference, Engine::GameObject* instance) {
    reference.ReleaseInstance(instance);
}

void AddressablesQv::ReleaseAsset(Engine::Object* asset) {
    Engine::AssetOperation::ReleaseResult(asset);
}

bool AddressablesQv::ReleaseAssetRef(Engine::AssetReference& reference) {
    if (!reference.Operation()) {
        return false;
    }
    reference.ReleaseAsset();
    return true;
}

void AddressablesQv::DownloadAsync(const std::string& /*key*/,
                                   std::function<void(Engine::Ref<Engine::Object>)> callback) {
    // The callback goes through a routine rather than being called directly, so the caller's own
    // code finishes first.
    if (callback) {
        Engine::Routines::Start(nullptr, CallNextFrame(std::move(callback)));
    }
}

}  // namespace Quorvel
