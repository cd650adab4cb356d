#pragma once

#include <functional>
#include <memory>

#include "engine/content/AssetReference.h"
#include "engine/core/object/Routine.h"
#include "game/assets/AsyncOperationResult.h"

namespace Quorvel {

/// The few ways of loading by reference that the catalogue uses. A reference keeps at most one load, which stays
/// until it is released; a failed load stays too, so it keeps answering `Failed`. Main thread only.
namespace AssetLoads {

/// The current result of a started load (null while it is in flight or of another class); otherwise the load is
/// started and finished on the spot.
template <class T>
Engine::Ref<T> GetAsset(Engine::AssetReference& reference) {
    if (const auto operation = reference.Operation()) {
        return operation->Result().template As<T>();
    }
    if (!reference.IsSet()) {
        return nullptr;
    }
    return reference.LoadAsync<T>()->WaitForCompletion().template As<T>();
}

/// A load's status and its asset, as the catalogue's callbacks receive them.
template <class T>
AsyncOperationResult<Engine::Ref<T>> ResultOf(const Engine::AssetOperation& operation) {
    return {operation.Status(), operation.Result().template As<T>()};
}

/// A new load calls back when it completes; a started one calls back at once with its current state.
template <class T>
void LoadAssetAsync(Engine::AssetReference& reference,
                    std::function<void(const AsyncOperationResult<Engine::Ref<T>>&)> callback) {
    if (const auto started = reference.Operation()) {
        if (callback) {
            callback(ResultOf<T>(*started));
        }
        return;
    }
    const auto operation = reference.LoadAsync<T>();
    if (callback) {
        // Held weakly: an operation whose callback held it would keep itself alive if it never completed.
        const std::weak_ptr<Engine::AssetOperation> weak = operation;
        operation->OnCompleted(nullptr, [weak, callback] {
            if (const auto completed = weak.lock()) {
                callback(ResultOf<T>(*completed));
            }
        });
    }
}

/// Releases a started load: true; false when none was started.
inline bool ReleaseAssetRef(Engine::AssetReference& reference) {
    if (!reference.Operation()) {
        return false;
    }
    reference.ReleaseAsset();
    return true;
}

}  // namespace AssetLoads

}  // namespace Quorvel
