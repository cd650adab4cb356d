#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/bundles/QBBundle.h"

namespace ZADidaz {

/// The record of a group of assets that are loaded together.
class QBAddressable : public QBObject {
public:
    using ResultCallback = AssetLoaderComponent::ResultCallback;
    using AssetCallback = AssetLoaderComponent::AssetCallback;
    using AssetsByPath = std::map<std::string, Engine::Ref<Engine::Object>, std::less<>>;

    bool Loaded() const { return m_State == EBundleState::Loaded; }
    /// Loads every path, a model also as an animation clip and a picture also as a sprite. One missing path fails the
    /// group for good.
    void LoadAssets(ResultCallback callback);
    void Unload();

    /// Ends the load once `count` has reached the number of paths.
    void DetectEndOfLoading(size_t count, bool result);
    /// Both answer on the next frame, with null for a miss.
    void LoadAssetInternal(const std::string& path, AssetCallback callback);
    void LoadSpecificType(const Engine::TypeInfo& type, const std::string& path, AssetCallback callback);
    static size_t FindLastDot(std::string_view uri) { return FindExtension(uri); }

    ReferenceKey Reference;
    bool Persistent = false;
    /// With their extensions.
    std::vector<std::string> Paths;
    AssetsByPath AllAssets;
    std::map<const Engine::TypeInfo*, AssetsByPath> CastedAssets;

private:
    struct Progress {
        size_t Count = 0;
        bool Success = true;
    };

    void RequestPath(const std::string& path, const std::shared_ptr<Progress>& progress);

    EBundleState m_State = EBundleState::Unloaded;
    std::vector<ResultCallback> m_LoadingCallbacks;
};

}  // namespace ZADidaz
