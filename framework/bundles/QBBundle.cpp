/*
 * Keeps one record per package, with its state, its waiting callbacks and a table from short asset
 * names to bundle entries. A loader first offers a request to TakeRequest and starts a read only
 * when that declines; SetState later settles the record and answers those waiting. The table
 * exists only while the package is loaded, and both it and the bundle go when the record is
 * unloaded. Records are created on first mention and shared by all later calls.
 */
#include "framework/bundles/QBBundle.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/log/Log.h"
#include "engine/core/text/Strings.h"
#include "framework/assets/AssetLoader.h"
#include "framework/log/QBLog.h"
#include "framework/object/Callback.h"

namespace ZADidaz {

void QBBundle::SetState(EBundleState state, ResultCallback callback) {
    // Setting the state the record already has does nothing, and a callback passed with it is not
    // called.
    if (std::exchange(m_State, state) == state) {
        return;
    }
    if (state == EBundleState::Loading) {
        OnEndLoading.push_back(std::move(callback));
    } else if (state == EBundleState::Loaded) {
        // The names come first because the callbacks may load assets as soon as they run.
        CompileNamesToUris();
        EndLoading(true, std::move(callback));
    } else if (state == EBundleState::Failed) {
        EndLoading(false, std::move(callback));
    }
}

void QBBundle::EndLoading(bool result, ResultCallback callback) {
    OnEndLoading.push_back(std::move(callback));
    // The list is taken out before the calls, so a callback that queues a new request adds to a
    // fresh list and not to the one being walked.
    for (const ResultCallback& waiting : std::exchange(OnEndLoading, {})) {
        CallIfSet(waiting, result);
    }
}

// True means that the request is dealt with, either queued or answered on the spot. A failed
// package answers false here, without a new attempt.
bool QBBundle::TakeRequest(const ResultCallback& callback) {
    if (m_State == EBundleState::Unloaded) {
        return false;
    }
    if (m_State == EBundleState::Loading) {
        OnEndLoading.push_back(callback);
    } else {
        CallIfSet(callback, m_State == EBundleState::Loaded);
    }
    return true;
}

void QBBundle::Unload(bool unloadAllLoadedObjects) {
    if (Persistent) {
        return;
    }
    // A load under way is only reported and runs on to its end. A Failed record matches neither
    // branch and stays Failed.
    if (m_State == EBundleState::Loading) {
        Engine::Log::Error("'" + Reference.ToString() + "' is still loading, something must be wrong in the workflow");
    } else if (m_State == EBundleState::Loaded) {
        if (Bundle) {
            std::exchange(Bundle, nullptr)->Unload(unloadAllLoadedObjects);
        }
        m_NameToUri.clear();
        SetState(EBundleState::Unloaded);
    }
}

Engine::Ref<Engine::Object> QBBundle::LoadAsset(const Engine::TypeInfo& type, std::string_view assetName,
                                                bool logError) {
    if (!Bundle) {
        return nullptr;
    }
    const std::string key = Engine::Strings::ToLower(assetName);
    if (const auto entry = m_NameToUri.find(key); entry != m_NameToUri.end()) {
        return Bundle->LoadAsset(entry->second, type);
    }
    if (logError) {
        QBLog::LogRed("Error", fmt::format("CBundle.LoadAsset() failed - Reference: {} - assetName: {} - T: {}",
                                           Reference.ToString(), key, type.Name()));
    }
    return nullptr;
}

// Names are relative to the package's folder and lose their extension. If the folder is
// "assets/bundlesources/ui/", 24 characters long, then "assets/bundlesources/ui/icons/ok.png" is
// found as "icons/ok". When two entries give the same name, emplace keeps the first; entries come
// in path order, so "ok.json" wins over "ok.png".
void QBBundle::CompileNamesToUris() {
    if (!Bundle) {
        return;
    }
    const size_t folderLength = AssetLoader::FormatAssetUri(Reference, "").size();
    for (const std::string& uri : Bundle->EntryPaths()) {
        if (const size_t end = FindLastPoint(uri); end > folderLength) {
            m_NameToUri.emplace(uri.substr(folderLength, end - folderLength), uri);
        }
    }
}

std::shared_ptr<QBBundle> BundleRecordLoader::GetBundle(const ReferenceKey& reference) {
    // The reference to the map's slot lets the new record be stored by plain assignment. Even a
    // mere question about a package's state creates its record.
    std::shared_ptr<QBBundle>& record = m_ReferenceToBundle[reference];
    if (!record) {
        record = AddQBComponent<QBBundle>();
        record->Reference = reference;
    }
    return record;
}

bool BundleRecordLoader::IsAssetPackageLoaded(const ReferenceKey& reference) {
    return GetBundle(reference)->State() == EBundleState::Loaded;
}

void BundleRecordLoader::UnloadAssetPackage(const ReferenceKey& reference, bool unloadAllLoadedObjects) {
    GetBundle(reference)->Unload(unloadAllLoadedObjects);
}

void BundleRecordLoader::UnloadAssetPackages(bool unloadAllLoadedObjects) {
    for (const auto& record : GetQBComponents<QBBundle>()) {
        record->Unload(unloadAllLoadedObjects);
    }
}

}  // namespace ZADidaz
