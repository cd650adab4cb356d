/*
 * Turns an exception and the errors that caused it into log text. AllExceptions walks the chain
 * through InnerOf, InnerExceptions numbers the result, and ErrorMessage puts the extra arguments
 * in front.
 */
#include "sdk/core/helpers/ExceptionText.h"

#include <fmt/format.h>

#include "sdk/core/helpers/KavrinSdkException.h"

namespace Kavrin::ExceptionText {
namespace {

// An exception_ptr can be inspected only by rethrowing it, so the error must not be null. The
// order of the handlers matters: a KavrinSdkException answers with its own inner error even if it
// is also a nested_exception.
std::exception_ptr InnerOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const KavrinSdkException& sdk) {
        return sdk.Inner();
    } catch (const std::nested_exception& nested) {
        return nested.nested_ptr();
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

std::vector<std::exception_ptr> AllExceptions(std::exception_ptr error) {
    std::vector<std::exception_ptr> chain;
    // A null error gives an empty chain, and the test also keeps null away from InnerOf.
    for (; error != nullptr; error = InnerOf(error)) {
        chain.push_back(error);
    }
    return chain;
}

std::string Message(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error";
    }
}

std::string InnerExceptions(std::exception_ptr error) {
    // The client keeps no stack traces; the line stays so that readers of the text find its shape.
    std::string text = "[Source]: Kavrin\n";
    int depth = 0;
    for (const auto& each : AllExceptions(error)) {
        text += fmt::format("[{}]: {}\n[StackTrace-{}]: \n", depth, Message(each), depth);
        ++depth;
    }
    return text;
}

std::string ErrorMessage(std::exception_ptr error, const std::vector<LogArgument>& extras) {
    std::string text;
    for (const auto& extra : extras) {
        text += extra.Text() + "\n";
    }
    return text + InnerExceptions(error) + "\n";
}

}  // namespace Kavrin::ExceptionText
