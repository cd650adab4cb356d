#pragma once

#include "game/binding/links/LinkableBoolean.h"

namespace Quorvel {

/// Pushes a boolean result only when it differs from the one held, so that linked components hear of changes only.
inline void PushChange(Link::LinkableBoolean& result, bool value) {
    if (result.Value() != value) {
        result.SetValue(value);
    }
}

}  // namespace Quorvel
