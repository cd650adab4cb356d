#pragma once

namespace Kavrin::ErrorCodes {

// The codes that the client raises itself; the others arrive as the back end's statuses.
inline constexpr int Success = 0;
inline constexpr int SdkNotInitialized = 100;
inline constexpr int SdkInternalError = 103;
inline constexpr int SdkParseError = 105;
inline constexpr int SdkInvalidParameter = 120;
inline constexpr int SdkNoServiceEndpoint = 121;
inline constexpr int SdkInvalidState = 123;

}  // namespace Kavrin::ErrorCodes
