/*
 * Builds the client's two exception types. The constructor without a correlation id delegates to
 * the full one.
 */
#include "sdk/core/helpers/KavrinSdkException.h"

namespace Kavrin {

KavrinSdkException::KavrinSdkException(int errorCode, const std::string& message, std::exception_ptr inner)
    : KavrinSdkException(errorCode, std::nullopt, message, inner) {}

KavrinSdkException::KavrinSdkException(int errorCode, std::optional<std::string> correlationId,
                                       const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), m_ErrorCode(errorCode), m_CorrelationId(std::move(correlationId)), m_Inner(inner) {}

ObjectDisposedError::ObjectDisposedError(std::string objectName)
    : std::logic_error("Cannot access a disposed object. Object name: '" + objectName + "'."),
      m_ObjectName(std::move(objectName)) {}

}  // namespace Kavrin
