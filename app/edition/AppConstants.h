#pragma once

namespace QBGame {

/// Constants of the app's lines; both editions share the values.
struct AppConstants {
    /// A suffix of device identities in editor runs. Nothing of the app reads it.
    static constexpr const char* DeviceIDSuffix = "_appEditor";
};

}  // namespace QBGame
