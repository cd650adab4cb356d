#pragma once

#include <exception>
#include <string>
#include <vector>

#include "sdk/core/logs/LogArgument.h"

namespace Kavrin::ExceptionText {

/// The error, then its inner errors down the chain (KavrinSdkException's inner error, or a nested exception).
std::vector<std::exception_ptr> AllExceptions(std::exception_ptr error);
/// "[Source]: Kavrin", then "[n]: message" and "[StackTrace-n]: " for the error (n = 0) and each inner one.
std::string InnerExceptions(std::exception_ptr error);
/// Each extra argument on a line of its own, then InnerExceptions, then one more line end.
std::string ErrorMessage(std::exception_ptr error, const std::vector<LogArgument>& extras = {});
/// The error's own message; "Unknown error" for what is no std::exception.
std::string Message(std::exception_ptr error);

}  // namespace Kavrin::ExceptionText
