#pragma once

#include <stdexcept>
#include <string>

namespace Kavrin {

/// An absolute address as the client keeps its endpoints: scheme, host, port and path.
class Uri {
public:
    /// Throws std::invalid_argument for text that is no absolute http or https address.
    static Uri Parse(const std::string& text);

    const std::string& Scheme() const { return m_Scheme; }
    const std::string& Host() const { return m_Host; }
    /// The scheme's own port when the text names none.
    int Port() const { return m_Port; }
    bool IsDefaultPort() const;
    /// "host:port", the port left out when it is the scheme's own.
    std::string Authority() const;
    /// "host:port" always: two addresses that differ in it reach different servers.
    std::string HostAndPort() const;
    /// The canonical text, which ends with "/" when the path is empty: "https://h:8443/".
    std::string ToString() const;

private:
    std::string m_Scheme;
    std::string m_Host;
    int m_Port = 0;
    std::string m_Path = "/";
};

}  // namespace Kavrin
