/*
 * Keeps the header names and values by which a call and its reply follow gRPC over HTTP.
 */
#pragma once

namespace Kavrin::KavrinHttpConstants {

inline constexpr const char* HeaderAuth = "Authorization";
// A header's value, not its name.
inline constexpr const char* HeaderContentType = "application/grpc";
inline constexpr const char* HeaderStatus = "grpc-status";
inline constexpr const char* HeaderMessage = "grpc-message";
inline constexpr const char* HeaderCorrelationId = "x-error-correlation-id";
inline constexpr const char* PostMethod = "POST";

}  // namespace Kavrin::KavrinHttpConstants
