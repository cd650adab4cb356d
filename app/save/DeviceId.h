#pragma once

#include <string>

#include "engine/core/device/Device.h"

namespace QBGame {

/// The identity by which the phone signs in to the backend and makes itself known to the console. It alone opens the
/// player's account, so it never goes into a log.
inline std::string DeviceId() {
    return Engine::Device::UniqueIdentifier();
}

}  // namespace QBGame
