#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object/Object.h"
#include "framework/object/QBObject.h"

namespace ZADidaz {

/// A source of packages, scenes and assets behind the AssetLoader. Callbacks may be empty.
class AssetLoaderComponent : public QBObject {
public:
    using ResultCallback = std::function<void(bool)>;
    using AssetCallback = std::function<void(Engine::Ref<Engine::Object>)>;

    virtual bool IsAssetPackageLoaded(const ReferenceKey& reference) = 0;
    /// A persistent package ignores the unloads.
    virtual void LoadAssetPackageAsync(const ReferenceKey& reference, ResultCallback callback, bool persistent) = 0;
    virtual void LoadSceneAsync(const ReferenceKey& reference, ResultCallback callback) = 0;
    virtual void UnloadAssetPackage(const ReferenceKey& reference, bool unloadAllLoadedObjects) = 0;
    virtual void UnloadAssetPackages(bool unloadAllLoadedObjects) = 0;

    /// "Assets/BundleSources/<reference>/<assetName>" unless a loader knows better.
    virtual std::string FormatAssetUri(const ReferenceKey& reference, std::string_view assetName) const;

    /// The asset itself, never a copy; null when there is none of that type. The base finds nothing.
    virtual Engine::Ref<Engine::Object> LoadAsset(const Engine::TypeInfo& type, const ReferenceKey& reference,
                                                  std::string_view assetName, bool logError, bool versionSpecific);
    /// The base never answers.
    virtual void LoadAssetAsync(const Engine::TypeInfo& type, const ReferenceKey& reference, std::string_view assetName,
                                AssetCallback callback, bool logError);

protected:
    /// "<reference>/<assetName>", or the name alone without a reference.
    static std::string FormatShortUri(const ReferenceKey& reference, std::string_view assetName);
    /// Loads the scene on the next frame, and tells whether it came.
    static void LoadScene(std::string name, ResultCallback callback);
};

}  // namespace ZADidaz
