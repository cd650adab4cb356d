#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/object/Ref.h"

namespace Quorvel::Helpers {

/// Whether an element is a missing object: a null pointer, `shared_ptr` or `Ref`, the last also once its target is
/// destroyed. Values are never missing. The array helpers pass over missing elements.
template <class T>
bool IsMissing(const T& element) {
    if constexpr (std::is_pointer_v<T>) {
        return element == nullptr;
    } else if constexpr (
        requires { element.Get(); } || requires { element.get(); }) {
        return !element;
    } else {
        return false;
    }
}

}  // namespace Quorvel::Helpers
