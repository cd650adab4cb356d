/*
 * Fixed texts for the SDK's log lines, and helpers that join a severity prefix, a slash and a
 * class name into one category.
 */
#pragma once

#include <string>

namespace Kavrin::KavrinConstants {

inline constexpr const char* Title = "Kavrin";
inline constexpr const char* Log = "SDK/Log";
inline constexpr const char* Info = "SDK/Info";
inline constexpr const char* Warning = "SDK/Warning";
inline constexpr const char* Error = "SDK/Error";
inline constexpr const char* Call = "SDK/Network";
inline constexpr const char* Response = "Response";
inline constexpr const char* Request = "Request";
// The same word that ends the category Error, but without the "SDK/" prefix, so the two are not
// interchangeable.
inline constexpr const char* FailedRequest = "Error";

/// The categories of a class's lines: "SDK/Info/KavrinSdk" and so on.
inline std::string InfoCategory(const std::string& className) {
    return std::string(Info) + "/" + className;
}
// The prefix is Log: "KavrinSdk" gives "SDK/Log/KavrinSdk".
inline std::string MessageCategory(const std::string& className) {
    return std::string(Log) + "/" + className;
}
inline std::string WarningCategory(const std::string& className) {
    return std::string(Warning) + "/" + className;
}
inline std::string ErrorCategory(const std::string& className) {
    return std::string(Error) + "/" + className;
}

}  // namespace Kavrin::KavrinConstants
