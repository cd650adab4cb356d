#pragma once

#include "framework/bundles/QBBundle.h"

namespace ZADidaz {

enum class EBundleLoading { WebRequest, File, Memory };

/// Serves packages from the bundles in "Bundles" of the streaming folder. A read ends on a later frame, and requests
/// that come meanwhile share it. Web requests go to the setting "bundles.url" in place of that folder when it is set.
class AssetBundleLoader : public BundleRecordLoader {
public:
    static EBundleLoading BundleLoading();
    static void SetBundleLoading(EBundleLoading loading);

    void LoadAssetPackageAsync(const ReferenceKey& reference, ResultCallback callback, bool persistent) override;
    /// The scene is the package's entry of the package's own name.
    void LoadSceneAsync(const ReferenceKey& reference, ResultCallback callback) override;
    Engine::Ref<Engine::Object> LoadAsset(const Engine::TypeInfo& type, const ReferenceKey& reference,
                                          std::string_view assetName, bool logError, bool versionSpecific) override;
};

}  // namespace ZADidaz
