/*
 * Loads the files of a group through posted calls and tells all waiting callers once, when the
 * last path is done. Some paths are loaded twice, as a plain object and as a more specific type,
 * and the results go into separate tables. One progress record per load is shared by its callbacks
 * and counts paths, not loads. Requests made during a load only join the waiting list.
 */
#include "framework/bundles/QBAddressable.h"

#include <utility>

#include "engine/content/Assets.h"
#include "engine/core/object/Frame.h"
#include "framework/log/QBLog.h"
#include "framework/object/Callback.h"

namespace ZADidaz {
namespace {

/// The type that a file is wanted as besides its own, if any.
const Engine::TypeInfo* SpecificTypeOf(std::string_view path) {
    // The comparison is case-sensitive. Null means that one load is enough for the path.
    if (path.ends_with(".fbx")) {
        return Engine::Types::Find("Engine.AnimationClip");
    }
    return path.ends_with(".png") || path.ends_with(".jpg") ? Engine::Types::Find("Engine.Sprite") : nullptr;
}

}  // namespace

void QBAddressable::LoadAssets(ResultCallback callback) {
    if (m_State == EBundleState::Loaded || m_State == EBundleState::Failed) {
        CallIfSet(std::move(callback), Loaded());
        return;
    }
    m_LoadingCallbacks.push_back(std::move(callback));
    // The first request finds Unloaded here and goes on; a later one finds Loading and just waits.
    if (std::exchange(m_State, EBundleState::Loading) == EBundleState::Loading) {
        return;
    }
    const auto progress = std::make_shared<Progress>();
    for (const std::string& path : Paths) {
        RequestPath(path, progress);
    }
    // Without paths no answer would ever arrive to end the load, so it ends here.
    if (Paths.empty()) {
        DetectEndOfLoading(0, true);
    }
}

void QBAddressable::RequestPath(const std::string& path, const std::shared_ptr<Progress>& progress) {
    const Engine::TypeInfo* specific = SpecificTypeOf(path);
    LoadAssetInternal(path, [this, path, progress, specific](Engine::Ref<Engine::Object> asset) {
        if (asset) {
            AllAssets[path] = asset;
        } else {
            progress->Success = false;
            QBLog::LogRed("Error", "QBAddressableLoadAssets failed - can't find asset at path : " + path);
        }
        // A path counts once, so with a specific type the counting is left to the second load. For
        // "a.fbx" and "b.txt" there are three loads when the clip type is found, but the count
        // ends at 2.
        if (!specific) {
            DetectEndOfLoading(++progress->Count, progress->Success);
        }
    });
    if (specific) {
        LoadSpecificType(*specific, path, [this, path, progress, specific](Engine::Ref<Engine::Object> asset) {
            // A miss is stored as null and does not fail the group; only the plain load decides
            // that.
            CastedAssets[specific][path] = asset;
            DetectEndOfLoading(++progress->Count, progress->Success);
        });
    }
}

void QBAddressable::Unload() {
    if (!Persistent) {
        CastedAssets.clear();
        m_State = EBundleState::Unloaded;
    }
}

void QBAddressable::DetectEndOfLoading(size_t count, bool result) {
    if (count != Paths.size()) {
        return;
    }
    m_State = result ? EBundleState::Loaded : EBundleState::Failed;
    // The state is set and the list emptied before the calls, so a callback that asks again is
    // answered at once and does not disturb this loop.
    for (const ResultCallback& waiting : std::exchange(m_LoadingCallbacks, {})) {
        CallIfSet(waiting, result);
    }
}

void QBAddressable::LoadAssetInternal(const std::string& path, AssetCallback callback) {
    LoadSpecificType(Engine::TypeOf<Engine::Object>(), path, std::move(callback));
}

void QBAddressable::LoadSpecificType(const Engine::TypeInfo& type, const std::string& path, AssetCallback callback) {
    // The type is captured by reference, so it must still exist when the posted call runs; the
    // path and the callback are held by the call itself.
    Engine::Frame::Post(Engine::BindToOwner(this, [&type, path, callback = std::move(callback)] {
        CallIfSet(callback, Engine::Assets::Load(path.substr(0, FindLastDot(path)), type));
    }));
}

}  // namespace ZADidaz
