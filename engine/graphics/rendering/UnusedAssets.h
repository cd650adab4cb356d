#pragma once

#include <utility>

#include "engine/core/object/Object.h"
#include "engine/core/object/Ref.h"

namespace Engine {

/// Empties the handle, and destroys its asset if that was the last handle to it. For the maker of an asset that
/// others may have come to share.
template <class T>
void ReleaseIfUnused(Ref<T>& handle) {
    T* asset = std::exchange(handle, nullptr).Get();
    if (asset && asset->GetLifetime().use_count() == 1) {
        DestroyImmediate(asset);
    }
}

}  // namespace Engine
