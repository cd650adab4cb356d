/*
 * Keeps one loader object for the process and forwards package, scene and asset requests to the
 * component installed in it. The static methods reach that component through Loader(), which
 * creates the object on first use. Awake records the instance and installs the default loader, so
 * a request needs no setup. Copies are made here, after the component has delivered the asset
 * itself.
 */
#include "framework/assets/AssetLoader.h"

#include <fmt/format.h>

#include "engine/core/object/ProcessState.h"
#include "engine/scene/Scenes.h"
#include "framework/assets/AssetResourcesLoader.h"
#include "framework/assets/NamedCopy.h"

namespace ZADidaz {
namespace {

const Engine::Registered<AssetLoader> c_AssetLoaderType;

struct FrontEnd {
    Engine::Ref<AssetLoader> Instance;
};

}  // namespace

// The new component is not stored here, because its Awake records it.
Engine::Ref<AssetLoader> AssetLoader::Instance() {
    const Engine::Ref<AssetLoader> instance = Engine::ProcessState<FrontEnd>().Instance;
    return instance ? instance : Engine::GameObject::Create("AssetLoader")->AddComponent<AssetLoader>();
}

void AssetLoader::Awake() {
    QBBehaviour::Awake();
    Engine::Ref<AssetLoader>& instance = Engine::ProcessState<FrontEnd>().Instance;
    if (instance) {
        // The duplicate leaves without installing a loader, so its m_SubAssetLoader stays null;
        // requests must go through Instance().
        Engine::Destroy(GetGameObject());
        return;
    }
    instance = this;
    Engine::DontDestroyOnLoad(GetGameObject());
    InstallLoader<AssetResourcesLoader>();
}

bool AssetLoader::IsAssetPackageLoaded(const ReferenceKey& reference) {
    return Loader()->IsAssetPackageLoaded(reference);
}

void AssetLoader::LoadAssetPackageAsync(const ReferenceKey& reference, ResultCallback callback, bool persistent) {
    Loader()->LoadAssetPackageAsync(reference, std::move(callback), persistent);
}

void AssetLoader::LoadSceneAsync(const ReferenceKey& reference, ResultCallback callback) {
    // Key and callback are captured by value, as the answer may come after this call has returned.
    // Loader() is looked up again at that point, so a loader installed in the meantime gets the
    // scene request. A loader that never answers the package request also stops the scene from
    // loading.
    LoadAssetPackageAsync(reference, [reference, callback](bool) { Loader()->LoadSceneAsync(reference, callback); });
}

void AssetLoader::UnloadAssetPackage(const ReferenceKey& reference, bool unloadAllLoadedObjects) {
    Loader()->UnloadAssetPackage(reference, unloadAllLoadedObjects);
}

void AssetLoader::UnloadAssetPackages(bool unloadAllLoadedObjects) {
    Loader()->UnloadAssetPackages(unloadAllLoadedObjects);
}

// Package "ui" with asset "Icon" gives "Assets/BundleSources/ui/Icon".
std::string AssetLoader::FormatAssetUri(const ReferenceKey& bundleReference, std::string_view assetName) {
    return fmt::format("Assets/BundleSources/{}/{}", bundleReference.ToString(), assetName);
}

Engine::Ref<Engine::Object> AssetLoader::LoadAsset(const Engine::TypeInfo& type, const ReferenceKey& bundleReference,
                                                   std::string_view assetName, bool instantiate, bool logError,
                                                   bool versionSpecific) {
    const auto asset = Loader()->LoadAsset(type, bundleReference, assetName, logError, versionSpecific);
    return instantiate ? NamedCopy(asset) : asset;
}

void AssetLoader::RequestAsset(const Engine::TypeInfo& type, const ReferenceKey& bundleReference,
                               std::string_view assetName, AssetLoaderComponent::AssetCallback callback,
                               bool instantiate, bool logError) {
    // The callback is called without a test, so it must be set; LoadAssetAsync ensures this by
    // passing its own wrapper, which checks the caller's function.
    const auto deliver = [callback = std::move(callback), instantiate](Engine::Ref<Engine::Object> asset) {
        callback(instantiate ? NamedCopy(asset) : asset);
    };
    Loader()->LoadAssetAsync(type, bundleReference, assetName, deliver, logError);
}

}  // namespace ZADidaz
