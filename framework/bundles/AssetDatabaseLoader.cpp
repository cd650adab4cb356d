/*
 * Serves assets from their source files by trying known extensions on a path without one. Package
 * requests use the shared record only to deliver a callback a frame later, and the asset look-up
 * does not consult the record at all. Each hit feeds a count that reorders the extension list, so
 * the cost of later look-ups depends on what was loaded before. Initialize has to run first, as it
 * also sets up the base class.
 */
#include "framework/bundles/AssetDatabaseLoader.h"

#include <fmt/format.h>

#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/text/Strings.h"
#include "framework/assets/AssetLoader.h"
#include "framework/log/QBLog.h"

namespace ZADidaz {
namespace {

Engine::Routine SucceedNextFrame(std::shared_ptr<QBBundle> record, QBBundle::ResultCallback callback) {
    co_await Engine::NextFrame();
    // Ending the load without SetState leaves the record Unloaded, so the next request for the
    // package takes this same route.
    record->EndLoading(true, std::move(callback));
}

Engine::Ref<Engine::Object> ProbeSource(const std::string& basePath, const std::string& extension,
                                        const Engine::TypeInfo& type) {
    // The extension only decides whether a source exists; the engine then loads by the path
    // without it.
    return Engine::ContentFiles::Find(basePath + extension) ? Engine::Assets::Load(basePath, type) : nullptr;
}

}  // namespace

void AssetDatabaseLoader::Initialize() {
    BundleRecordLoader::Initialize();
    for (const std::string& extension : m_SupportedExtensions) {
        m_ExtensionToCount[extension] = 0;
    }
}

void AssetDatabaseLoader::LoadAssetPackageAsync(const ReferenceKey& reference, ResultCallback callback,
                                                bool persistent) {
    const std::shared_ptr<QBBundle> record = GetBundle(reference);
    if (!record->TakeRequest(callback)) {
        record->Persistent = persistent;
        AssetLoader::Instance()->StartRoutine(SucceedNextFrame(record, std::move(callback)));
    }
}

Engine::Ref<Engine::Object> AssetDatabaseLoader::LoadAsset(const Engine::TypeInfo& type, const ReferenceKey& reference,
                                                           std::string_view assetName, bool logError, bool) {
    const std::string basePath = FormatAssetUri(reference, assetName);
    for (size_t i = 0; i < m_SupportedExtensions.size(); ++i) {
        if (const auto asset = ProbeSource(basePath, m_SupportedExtensions[i], type)) {
            // The swap changes the list being walked, which is harmless only because the loop is
            // left right after it.
            SortExtensionByFrequency(i);
            return asset;
        }
    }
    // A miss with logError off is not noted, so it does not use up the one report. The key is the
    // path alone: a miss of the same path for another type stays silent.
    if (logError && m_FailedAttempts.insert(basePath).second) {
        QBLog::LogRed("Error", fmt::format("AssetLoader.LoadAsset('{} - {}') unknown extension (see "
                                           "AssetLoader.m_SupportedExtensions)? - baseAssetUri: {}\n"
                                           "Supported Extensions: {} - ",
                                           reference.ToString(), assetName, basePath,
                                           Engine::Strings::Join(m_SupportedExtensions, " - ")));
    }
    return nullptr;
}

// An extension moves up one place per hit at most, and only when its count is strictly higher.
// With both at 0, a first hit on ".prefab" puts it ahead of ".fbx", which then needs 2 hits to
// pass it again.
void AssetDatabaseLoader::SortExtensionByFrequency(size_t position) {
    const int count = ++m_ExtensionToCount[m_SupportedExtensions[position]];
    if (position > 0 && count > m_ExtensionToCount[m_SupportedExtensions[position - 1]]) {
        std::swap(m_SupportedExtensions[position], m_SupportedExtensions[position - 1]);
    }
}

}  // namespace ZADidaz
