#pragma once

#include <string>
#include <string_view>

#include "framework/assets/AssetLoaderComponent.h"

namespace ZADidaz {

/// Serves the packaged content, in which every package is always loaded. For package UI and name Menu/Home:
///
///     common        Common/UI/Menu/Home
///     2025 edition  ZR2025/UI/Menu/Home
///     2024 edition  ZR2024/UI/Menu/ZR2024_Home
///
/// A name that contains "ChooseVersion" is always common. Whoever sets the engine's active edition sets the prefix too.
class AssetResourcesLoader : public AssetLoaderComponent {
public:
    /// The edition's folder; "ZR2025" at first.
    static const std::string& PrefabPrefix();
    static void SetPrefabPrefix(std::string prefix);
    /// Puts the prefix and "_" before the name's last element.
    static std::string AddPrefix(std::string_view assetName);

    bool IsAssetPackageLoaded(const ReferenceKey&) override { return true; }
    /// Calls back before it returns.
    void LoadAssetPackageAsync(const ReferenceKey& reference, ResultCallback callback, bool persistent) override;
    void LoadSceneAsync(const ReferenceKey& reference, ResultCallback callback) override;
    void UnloadAssetPackage(const ReferenceKey&, bool) override {}
    void UnloadAssetPackages(bool unloadAllLoadedObjects) override;
    std::string FormatAssetUri(const ReferenceKey& reference, std::string_view assetName) const override;
    Engine::Ref<Engine::Object> LoadAsset(const Engine::TypeInfo& type, const ReferenceKey& reference,
                                          std::string_view assetName, bool logError, bool versionSpecific) override;

private:
    std::string ResourcePath(const ReferenceKey& reference, std::string_view assetName, bool versionSpecific) const;
};

}  // namespace ZADidaz
