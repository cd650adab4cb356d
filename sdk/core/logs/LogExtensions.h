#pragma once

#include <exception>
#include <string>
#include <typeinfo>

#include "sdk/core/helpers/KavrinSdkException.h"
#include "sdk/core/helpers/TypeNames.h"
#include "sdk/core/logs/IKavrinSdkLogger.h"
#include "sdk/core/logs/KavrinConstants.h"

namespace Kavrin::LogExtensions {

/// Logs the message as an error line without arguments and gives back, without throwing it, the failure to raise.
inline KavrinSdkException LogException(IKavrinSdkLogger& logger, int code, const std::string& category,
                                       const std::string& message, std::exception_ptr inner = nullptr) {
    logger.Log(KavrinLogType::Error, category, message, {});
    return KavrinSdkException(code, message, inner);
}

/// The categories of an object's lines: "SDK/Info/" and its class name, and so on.
template <class T>
std::string GetLogCatInf(const T& object) {
    return KavrinConstants::InfoCategory(ShortTypeName(typeid(object)));
}
template <class T>
std::string GetLogCatMsg(const T& object) {
    return KavrinConstants::MessageCategory(ShortTypeName(typeid(object)));
}
template <class T>
std::string GetLogCatWrn(const T& object) {
    return KavrinConstants::WarningCategory(ShortTypeName(typeid(object)));
}
template <class T>
std::string GetLogCatErr(const T& object) {
    return KavrinConstants::ErrorCategory(ShortTypeName(typeid(object)));
}

}  // namespace Kavrin::LogExtensions
