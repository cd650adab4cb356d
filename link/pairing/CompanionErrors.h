#pragma once

namespace Quorvel::Companion {

enum class CompanionErrors { NoError, Maintenance, DeserialisationError, BadParameter, UnknownError };

enum class PingResponse { Ok, NotOk };

/// The two error texts of a web request that have a meaning of their own.
namespace QuorvelCompanionErrors {

inline constexpr const char* MAINTENANCE_ERROR = "503 Service Unavailable";
inline constexpr const char* BAD_PARAMETER_ERROR = "403 Forbidden";

}  // namespace QuorvelCompanionErrors
}  // namespace Quorvel::Companion
