/*
 * Turns a package reference and an asset name into a path in the packaged content and loads it
 * through the engine. LoadAsset gets the path from ResourcePath, which picks the common folder,
 * the bare path or the edition's folder from the prefix and the active edition. The prefix is
 * process-wide state, so it must be set before the loads that depend on it.
 */
#include "framework/assets/AssetResourcesLoader.h"

#include <fmt/format.h>

#include "engine/content/Assets.h"
#include "engine/core/object/ProcessState.h"
#include "framework/log/QBLog.h"
#include "framework/object/Callback.h"

namespace ZADidaz {
namespace {

struct ResourcePrefix {
    std::string Text = "ZR2025";
};

}  // namespace

const std::string& AssetResourcesLoader::PrefabPrefix() {
    return Engine::ProcessState<ResourcePrefix>().Text;
}

void AssetResourcesLoader::SetPrefabPrefix(std::string prefix) {
    Engine::ProcessState<ResourcePrefix>().Text = std::move(prefix);
}

// Without a slash the prefix goes to the front: with "ZR2024", "Home" becomes "ZR2024_Home".
std::string AssetResourcesLoader::AddPrefix(std::string_view assetName) {
    const size_t slash = assetName.rfind('/');
    return std::string(assetName).insert(slash == std::string_view::npos ? 0 : slash + 1, PrefabPrefix() + "_");
}

void AssetResourcesLoader::LoadAssetPackageAsync(const ReferenceKey&, ResultCallback callback, bool) {
    CallIfSet(std::move(callback), true);
}

void AssetResourcesLoader::LoadSceneAsync(const ReferenceKey& reference, ResultCallback callback) {
    LoadScene(reference.ToString(), std::move(callback));
}

// The flag is ignored: unused content is released whatever the caller asks.
void AssetResourcesLoader::UnloadAssetPackages(bool) {
    Engine::Assets::UnloadUnused();
}

std::string AssetResourcesLoader::FormatAssetUri(const ReferenceKey& reference, std::string_view assetName) const {
    return FormatShortUri(reference, assetName);
}

std::string AssetResourcesLoader::ResourcePath(const ReferenceKey& reference, std::string_view assetName,
                                               bool versionSpecific) const {
    if (!versionSpecific || assetName.find("ChooseVersion") != std::string_view::npos) {
        return "Common/" + FormatAssetUri(reference, assetName);
    }
    // Tested before AddPrefix can run, since an empty prefix would give a leading "/" and names
    // such as "_Home".
    if (PrefabPrefix().empty()) {
        return FormatAssetUri(reference, assetName);
    }
    const bool prefixesFiles = Engine::ActiveEdition() == Engine::Edition::ZR2024;
    return PrefabPrefix() + "/" + FormatAssetUri(reference, prefixesFiles ? AddPrefix(assetName) : assetName);
}

Engine::Ref<Engine::Object> AssetResourcesLoader::LoadAsset(const Engine::TypeInfo& type, const ReferenceKey& reference,
                                                            std::string_view assetName, bool logError,
                                                            bool versionSpecific) {
    const std::string path = ResourcePath(reference, assetName, versionSpecific);
    const Engine::Ref<Engine::Object> asset = Engine::Assets::Load(path, type);
    // A miss gives null either way; logError decides only whether the path tried is logged.
    if (!asset && logError) {
        QBLog::LogRed("Error",
                      fmt::format("AssetResourcesLoader.LoadAsset('{}') failed {}", reference.ToString(), path));
    }
    return asset;
}

}  // namespace ZADidaz
