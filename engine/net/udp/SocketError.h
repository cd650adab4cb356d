#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

/// Socket failures by their portable numbers, which do not depend on the system's errno values.
enum class SocketError : int {
    SocketError = -1,
    Success = 0,
    Interrupted = 10004,
    AccessDenied = 10013,
    InvalidArgument = 10022,
    TooManyOpenSockets = 10024,
    WouldBlock = 10035,
    InProgress = 10036,
    AlreadyInProgress = 10037,
    NotSocket = 10038,
    MessageSize = 10040,
    AddressAlreadyInUse = 10048,
    AddressNotAvailable = 10049,
    NetworkDown = 10050,
    NetworkUnreachable = 10051,
    ConnectionReset = 10054,
    NoBufferSpaceAvailable = 10055,
    IsConnected = 10056,
    TimedOut = 10060,
    ConnectionRefused = 10061,
    HostUnreachable = 10065,
    ProcessLimit = 10067,
    HostNotFound = 11001,
};

/// The error's name, or its number when it has none.
std::string ToString(SocketError error);
SocketError SocketErrorFromErrno(int number);

class SocketException : public std::runtime_error {
public:
    SocketException(SocketError error, const std::string& what);

    SocketError Error() const { return m_Error; }

private:
    SocketError m_Error;
};

}  // namespace Engine
