#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/assets/AssetLoaderComponent.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz {

/// Where the app loads its content by package and name. The one instance outlives the scenes and passes every request
/// to its installed loader, an AssetResourcesLoader at first. Only the text of a package's key counts. Main thread
/// only.
class AssetLoader : public QBBehaviour {
public:
    using ResultCallback = AssetLoaderComponent::ResultCallback;

    /// Made on first use.
    static Engine::Ref<AssetLoader> Instance();

    /// Replaces the installed loader.
    template <class T>
    std::shared_ptr<T> InstallLoader() {
        ComponentContainer().RemoveQBComponent(m_SubAssetLoader);
        auto loader = ComponentContainer().AddQBComponent<T>();
        m_SubAssetLoader = loader;
        return loader;
    }

    static bool IsAssetPackageLoaded(const ReferenceKey& reference);
    static void LoadAssetPackageAsync(const ReferenceKey& reference, ResultCallback callback, bool persistent = false);
    /// Asks for the package of that name and then, whatever the answer, for its scene.
    static void LoadSceneAsync(const ReferenceKey& reference, ResultCallback callback = {});
    static void UnloadAssetPackage(const ReferenceKey& reference, bool unloadAllLoadedObjects);
    static void UnloadAssetPackages(bool unloadAllLoadedObjects);
    static std::string FormatAssetUri(const ReferenceKey& bundleReference, std::string_view assetName);

    /// With `instantiate`, the result is a copy that has the asset's name. Null when nothing is found.
    static Engine::Ref<Engine::Object> LoadAsset(const Engine::TypeInfo& type, const ReferenceKey& bundleReference,
                                                 std::string_view assetName, bool instantiate, bool logError,
                                                 bool versionSpecific);

    template <class T>
    static Engine::Ref<T> LoadAsset(const ReferenceKey& bundleReference, std::string_view assetName,
                                    bool instantiate = false, bool logError = true, bool versionSpecific = true) {
        return LoadAsset(Engine::TypeOf<T>(), bundleReference, assetName, instantiate, logError, versionSpecific)
            .template As<T>();
    }

    template <class T>
    static bool LoadAsset(Engine::Ref<T>& asset, const ReferenceKey& bundleReference, std::string_view assetName,
                          bool instantiate = false, bool logError = true) {
        asset =
            LoadAsset(Engine::TypeOf<T>(), bundleReference, assetName, instantiate, logError, true).template As<T>();
        return asset.Get() != nullptr;
    }

    /// None of the framework's own loaders answers this.
    template <class T>
    static void LoadAssetAsync(const ReferenceKey& bundleReference, std::string_view assetName,
                               std::function<void(Engine::Ref<T>)> callback, bool instantiate = false,
                               bool logError = true) {
        const auto narrow = [callback = std::move(callback)](Engine::Ref<Engine::Object> asset) {
            if (callback) {
                callback(asset.As<T>());
            }
        };
        RequestAsset(Engine::TypeOf<T>(), bundleReference, assetName, narrow, instantiate, logError);
    }

protected:
    void Awake() override;

private:
    static std::shared_ptr<AssetLoaderComponent> Loader() { return Instance()->m_SubAssetLoader; }
    static void RequestAsset(const Engine::TypeInfo& type, const ReferenceKey& bundleReference,
                             std::string_view assetName, AssetLoaderComponent::AssetCallback callback, bool instantiate,
                             bool logError);

    std::shared_ptr<AssetLoaderComponent> m_SubAssetLoader;  // never null after the creation hook
};

}  // namespace ZADidaz
