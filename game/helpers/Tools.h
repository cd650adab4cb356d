#pragma once

#include <type_traits>

#include "engine/core/object/Object.h"

namespace Quorvel {

/// A checked cast. Stateless.
class Tools {
public:
    /// True with the object as T when it is one (a value is copied out); else false with T's default.
    template <class T, class From>
    static bool TryCast(From&& object, T& result) {
        using Source = std::remove_cvref_t<From>;
        if constexpr (std::is_convertible_v<Source, T>) {
            result = T(std::forward<From>(object));
            return true;
        } else if constexpr (std::is_pointer_v<Source> && std::is_pointer_v<T>) {
            if (T cast = dynamic_cast<T>(object)) {
                result = cast;
                return true;
            }
        }
        result = T();
        return false;
    }
};

}  // namespace Quorvel
