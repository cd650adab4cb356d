#pragma once

namespace Quorvel::LiteNetNetworking {

/// Stands in a log line for a connection code or a device identity.
inline constexpr const char* c_MaskedSecret = "****";

}  // namespace Quorvel::LiteNetNetworking
