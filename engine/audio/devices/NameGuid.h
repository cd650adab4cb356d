#pragma once

#include <algorithm>
#include <string_view>

#include "engine/core/crypto/Crypto.h"
#include "engine/core/crypto/Guid.h"

namespace Engine::Audio {

/// The identifier of a device or an event that was given none: the same for as long as its name is.
inline Guid GuidOfName(std::string_view name) {
    Guid guid;
    std::ranges::copy(Crypto::Md5(AsBytes(name)), guid.bytes.begin());
    return guid;
}

}  // namespace Engine::Audio
