/*
 * Converts socket failures between their portable numbers, their names and the system's errno
 * values. One table serves both lookups, which scan it from the top and return the first row that
 * matches, so a new error needs a single new row. SocketException joins the caller's text to the
 * name that the table gives.
 */
#include "engine/net/udp/SocketError.h"

#include <cerrno>

namespace Engine {
namespace {

struct KnownSocketError {
    SocketError Error;
    const char* Name;
    int Errno;  // -1 where the system has no such number
};

constexpr KnownSocketError c_KnownSocketErrors[] = {
    {SocketError::SocketError, "SocketError", -1},
    {SocketError::Success, "Success", 0},
    {SocketError::Interrupted, "Interrupted", EINTR},
    {SocketError::AccessDenied, "AccessDenied", EACCES},
    {SocketError::InvalidArgument, "InvalidArgument", EINVAL},
    {SocketError::TooManyOpenSockets, "TooManyOpenSockets", EMFILE},
    {SocketError::WouldBlock, "WouldBlock", EWOULDBLOCK},
    {SocketError::InProgress, "InProgress", EINPROGRESS},
    {SocketError::AlreadyInProgress, "AlreadyInProgress", EALREADY},
    {SocketError::NotSocket, "NotSocket", ENOTSOCK},
    {SocketError::MessageSize, "MessageSize", EMSGSIZE},
    {SocketError::AddressAlreadyInUse, "AddressAlreadyInUse", EADDRINUSE},
    {SocketError::AddressNotAvailable, "AddressNotAvailable", EADDRNOTAVAIL},
    {SocketError::NetworkDown, "NetworkDown", ENETDOWN},
    {SocketError::NetworkUnreachable, "NetworkUnreachable", ENETUNREACH},
    {SocketError::ConnectionReset, "ConnectionReset", ECONNRESET},
    {SocketError::NoBufferSpaceAvailable, "NoBufferSpaceAvailable", ENOBUFS},
    {SocketError::IsConnected, "IsConnected", EISCONN},
    {SocketError::TimedOut, "TimedOut", ETIMEDOUT},
    {SocketError::ConnectionRefused, "ConnectionRefused", ECONNREFUSED},
    {SocketError::HostUnreachable, "HostUnreachable", EHOSTUNREACH},
    {SocketError::ProcessLimit, "ProcessLimit", -1},
    {SocketError::HostNotFound, "HostNotFound", -1},
};

}  // namespace

// An error without a row is still printable: a value of 10099, say, gives "10099".
std::string ToString(SocketError error) {
    for (const KnownSocketError& known : c_KnownSocketErrors) {
        if (known.Error == error) {
            return known.Name;
        }
    }
    return std::to_string(static_cast<int>(error));
}

// Zero gives Success, so the caller must read errno right after the failing call, before another
// call can change it.
SocketError SocketErrorFromErrno(int number) {
    for (const KnownSocketError& known : c_KnownSocketErrors) {
        if (known.Errno == number) {
            return known.Error;
        }
    }
    // Numbers that the table lacks all become the general error, which is also what -1 finds in
    // the first row.
    return SocketError::SocketError;
}

// The text reads, for example, "The host is not running: NotSocket", and Error() keeps the value
// for code that must branch on it.
SocketException::SocketException(SocketError error, const std::string& what)
    : std::runtime_error(what + ": " + ToString(error)), m_Error(error) {}

}  // namespace Engine
