#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/object/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "game/assets/AsyncOperationResult.h"

namespace Quorvel {

/// The game side's one way into catalogued content: scenes by name, instances of templates, typed assets by address
/// or through an `AssetReference`, which keeps its one load operation. An asset loaded through a reference stays
/// loaded, and shared, until `ReleaseAssetRef` on that reference. Class-wide; main thread only.
class AddressablesQv {
public:
    using SceneCallback = std::function<void(const std::shared_ptr<Engine::SceneOperation>&)>;

    /// Adds the scene to `LoadInstances` when it loaded; the callback gets the operation either way.
    static void LoadSceneAsync(const std::string& sceneName, Engine::LoadSceneMode mode, SceneCallback callback);
    static Engine::Routine LoadSceneAsyncCoroutine(
        std::string sceneName, Engine::LoadSceneMode mode,
        std::shared_ptr<AsyncResultReference<Engine::Ref<Engine::Scene>>> result);
    /// A scene that `LoadSceneAsync` did not load is unloaded by name, and the callback is not called.
    static void UnloadSceneAsync(const std::string& sceneName, std::function<void(bool)> callback);
    /// The scenes that `LoadSceneAsync` loaded and `UnloadSceneAsync` has not yet unloaded, by name.
    static const std::map<std::string, std::shared_ptr<Engine::SceneOperation>>& LoadInstances();

    /// Blocks until the instance exists.
    static Engine::Ref<Engine::GameObject> InstantiateAsset(const Engine::AssetReference& reference,
                                                            Engine::Transform* parent);
    static void InstantiateAssetAsync(const Engine::AssetReference& reference, Engine::Transform* parent,
                                      std::function<void(Engine::Ref<Engine::GameObject>)> callback);
    /// `parent` is used only while it exists; `reference` must outlive the routine.
    static Engine::Routine InstantiateAssetAsync(
        const Engine::AssetReference& reference, Engine::Ref<Engine::Transform> parent,
        std::shared_ptr<AsyncResultReference<Engine::Ref<Engine::GameObject>>> result);
    static void DestroyAsset(const Engine::AssetReference& reference, Engine::GameObject* instance);

    /// The held load's result, or a load that blocks; none when the asset is not a `T`.
    template <class T>
    static Engine::Ref<T> GetAsset(Engine::AssetReference& reference) {
        if (const std::shared_ptr<Engine::AssetOperation> held = reference.Operation()) {
            return held->Result().template As<T>();
        }
        return reference.LoadAsync<T>()->WaitForCompletion().template As<T>();
    }

    /// Blocks. Only `ReleaseAsset` releases what it loaded.
    template <class T>
    static Engine::Ref<T> LoadAsset(const std::string& address) {
        return Engine::AssetOperation::Load(address, Engine::TypeOf<T>())->WaitForCompletion().template As<T>();
    }

    /// Calls back on completion; a reference that already holds a load answers at once with its present status.
    template <class T>
    static void LoadAssetAsync(Engine::AssetReference& reference, AsyncOperationEvent<Engine::Ref<T>> onAssetLoaded) {
        if (const std::shared_ptr<Engine::AssetOperation> held = reference.Operation()) {
            if (onAssetLoaded) {
                onAssetLoaded({held->Status(), held->Result().template As<T>()});
            }
            return;
        }
        const std::shared_ptr<Engine::AssetOperation> operation = reference.LoadAsync<T>();
        operation->OnCompleted(nullptr, [operation, onAssetLoaded = std::move(onAssetLoaded)] {
            if (onAssetLoaded) {
                onAssetLoaded({operation->Status(), operation->Result().template As<T>()});
            }
        });
    }

    template <class T>
    static void LoadAssetAsync(const std::string& address, AsyncOperationEvent<Engine::Ref<T>> onAssetLoaded) {
        auto reference = std::make_shared<Engine::AssetReference>(address);
        LoadAssetAsync<T>(*reference, [reference, onAssetLoaded = std::move(onAssetLoaded)](auto result) {
            if (onAssetLoaded) {
                onAssetLoaded(std::move(result));
            }
        });
    }

    /// Ends at once when the reference already holds a load. `reference` must outlive the routine.
    template <class T>
    static Engine::Routine LoadAsset(Engine::AssetReference& reference) {
        if (!reference.Operation()) {
            co_await std::static_pointer_cast<Engine::AsyncOperation>(reference.LoadAsync<T>());
        }
    }

    /// As above, and leaves the status and the asset in `result`. A held load gives its own status, which may not
    /// be a success yet.
    template <class T>
    static Engine::Routine LoadAsset(Engine::AssetReference& reference,
                                     std::shared_ptr<AsyncResultReference<Engine::Ref<T>>> result) {
        std::shared_ptr<Engine::AssetOperation> operation = reference.Operation();
        if (!operation) {
            operation = reference.LoadAsync<T>();
            co_await std::static_pointer_cast<Engine::AsyncOperation>(operation);
        }
        if (result) {
            result->Result = {operation->Status(), operation->Result().template As<T>()};
        }
    }

    /// Every asset of type `T` under the label.
    template <class T>
    static void LoadAssetsAsync(const std::string& label,
                                std::function<void(const std::shared_ptr<Engine::AssetOperation>&)> callback) {
        const std::shared_ptr<Engine::AssetOperation> operation =
            Engine::AssetOperation::LoadLabel(label, Engine::TypeOf<T>());
        operation->OnCompleted(nullptr, [operation, callback = std::move(callback)] {
            if (callback) {
                callback(operation);
            }
        });
    }

    static void ReleaseAsset(Engine::Object* asset);
    /// False, releasing nothing, when the reference holds no load.
    static bool ReleaseAssetRef(Engine::AssetReference& reference);

    /// Packaged content has no dependencies to fetch: the callback gets none on the next frame.
    static void DownloadAsync(const std::string& key, std::function<void(Engine::Ref<Engine::Object>)> callback);
};

}  // namespace Quorvel
