#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/bundles/QBBundle.h"

namespace ZADidaz {

/// The development loader: it takes assets straight from the bundles' sources in the content, trying one extension
/// after the other. A package request succeeds a frame later without ever counting as loaded; scenes are not served.
class AssetDatabaseLoader : public BundleRecordLoader {
public:
    void Initialize() override;

    void LoadAssetPackageAsync(const ReferenceKey& reference, ResultCallback callback, bool persistent) override;
    void LoadSceneAsync(const ReferenceKey&, ResultCallback) override {}
    /// Reports each missing asset once.
    Engine::Ref<Engine::Object> LoadAsset(const Engine::TypeInfo& type, const ReferenceKey& reference,
                                          std::string_view assetName, bool logError, bool versionSpecific) override;

    /// In the order in which they are tried; those that serve often move to the front.
    const std::vector<std::string>& SupportedExtensions() const { return m_SupportedExtensions; }

private:
    void SortExtensionByFrequency(size_t position);

    std::vector<std::string> m_SupportedExtensions{".fbx",  ".prefab", ".asset", ".xml", ".wav",  ".ogg",   ".mp3",
                                                   ".yaml", ".mat",    ".png",   ".jpg", ".json", ".mixer", ".txt"};
    std::map<std::string, int> m_ExtensionToCount;
    std::set<std::string> m_FailedAttempts;
};

}  // namespace ZADidaz
