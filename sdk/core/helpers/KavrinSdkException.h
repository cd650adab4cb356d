#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace Kavrin {

/// The client's one failure: a code of ErrorCode (the client's own lie between 100 and 139) or a status that the
/// back end returned, unchanged; the back end's correlation id when it sent one; and the error that caused it.
class KavrinSdkException : public std::runtime_error {
public:
    KavrinSdkException(int errorCode, const std::string& message, std::exception_ptr inner = nullptr);
    KavrinSdkException(int errorCode, std::optional<std::string> correlationId, const std::string& message,
                       std::exception_ptr inner = nullptr);

    int ErrorCode() const { return m_ErrorCode; }
    void SetErrorCode(int code) { m_ErrorCode = code; }
    const std::optional<std::string>& CorrelationId() const { return m_CorrelationId; }
    std::exception_ptr Inner() const { return m_Inner; }

private:
    int m_ErrorCode;
    std::optional<std::string> m_CorrelationId;
    std::exception_ptr m_Inner;
};

/// An operation on a client that has been disposed. `ObjectName()` is "SDK".
class ObjectDisposedError : public std::logic_error {
public:
    explicit ObjectDisposedError(std::string objectName);
    const std::string& ObjectName() const { return m_ObjectName; }

private:
    std::string m_ObjectName;
};

}  // namespace Kavrin
