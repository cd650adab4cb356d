#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bundles/QBAddressable.h"

namespace ZADidaz {

/// Serves packages as groups of assets, from a table that all its instances share. The app declares no group. A loaded
/// group's assets are reached through the typed look-ups: LoadAsset finds nothing, and scenes are not served.
class AssetAddessableLoader : public AssetLoaderComponent {
public:
    /// Declares a group, or replaces it. The paths carry their extensions.
    static void SetupGroupToQBAddressable(const ReferenceKey& reference, std::vector<std::string> paths);

    bool IsAssetPackageLoaded(const ReferenceKey& reference) override;
    void LoadAssetPackageAsync(const ReferenceKey& reference, ResultCallback callback, bool persistent) override;
    void LoadSceneAsync(const ReferenceKey&, ResultCallback) override {}
    void UnloadAssetPackage(const ReferenceKey& reference, bool unloadAllLoadedObjects) override;
    void UnloadAssetPackages(bool unloadAllLoadedObjects) override;
    std::string FormatAssetUri(const ReferenceKey& reference, std::string_view assetName) const override;

    /// The asset as it was loaded for exactly that type.
    static Engine::Ref<Engine::Object> GetAssetFromType(const QBAddressable& group, std::string_view path,
                                                        const Engine::TypeInfo& type);
    /// The asset when it is of that type, or its component of that type.
    static Engine::Ref<Engine::Object> GetAsset(const Engine::TypeInfo& type, const QBAddressable& group,
                                                std::string_view path, bool logError);

    /// Tries the one and then the other.
    template <class T>
    static bool LoadAssetInternal(Engine::Ref<T>& asset, const std::string& group, std::string_view path,
                                  bool logError) {
        asset = LookUp(Engine::TypeOf<T>(), group, path, logError).template As<T>();
        return asset.Get() != nullptr;
    }

private:
    static Engine::Ref<Engine::Object> LookUp(const Engine::TypeInfo& type, const std::string& group,
                                              std::string_view path, bool logError);
};

}  // namespace ZADidaz
