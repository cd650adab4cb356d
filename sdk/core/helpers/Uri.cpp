/*
 * Parses absolute http and https addresses into scheme, host, port and path, and writes them back
 * in one canonical form. Parse fills every field, the port included, so the other methods only
 * compare and join. Scheme and host are lowercased, while the path keeps its case along with any
 * query and fragment.
 */
#include "sdk/core/helpers/Uri.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Kavrin {
namespace {

int DefaultPort(const std::string& scheme) {
    return scheme == "https" ? 443 : 80;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

Uri Uri::Parse(const std::string& text) {
    const std::size_t separator = text.find("://");
    if (separator == std::string::npos) {
        throw std::invalid_argument("Invalid URI: the format of the URI could not be determined: " + text);
    }
    Uri uri;
    uri.m_Scheme = Lower(text.substr(0, separator));
    if (uri.m_Scheme != "http" && uri.m_Scheme != "https") {
        throw std::invalid_argument("Invalid URI: the scheme is not supported: " + text);
    }
    const std::size_t authorityStart = separator + 3;
    // The authority ends at the first of these characters, or at the end of the text when there is
    // none.
    const std::size_t pathStart = std::min(text.find_first_of("/?#", authorityStart), text.size());
    const std::string authority = text.substr(authorityStart, pathStart - authorityStart);
    const std::size_t colon = authority.rfind(':');
    const bool bracketed = authority.starts_with('[');
    // In a bracketed IPv6 host a colon counts as the port's only after the "]": "[::1]" has no
    // port, "[::1]:8443" has 8443.
    const bool hasPort = colon != std::string::npos && (!bracketed || authority.find(']') < colon);
    uri.m_Host = Lower(hasPort ? authority.substr(0, colon) : authority);
    uri.m_Port = DefaultPort(uri.m_Scheme);
    if (hasPort) {
        const std::string port = authority.substr(colon + 1);
        const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), uri.m_Port);
        // from_chars stops at the first character it cannot use, so the end is compared to refuse
        // "80x". It also accepts a minus, hence the lower bound. An empty port, as in "h:", fails
        // too.
        if (error != std::errc() || end != port.data() + port.size() || uri.m_Port < 0 || uri.m_Port > 65535) {
            throw std::invalid_argument("Invalid URI: invalid port specified: " + text);
        }
    }
    if (uri.m_Host.empty()) {
        throw std::invalid_argument("Invalid URI: the hostname could not be parsed: " + text);
    }
    uri.m_Path = pathStart < text.size() ? text.substr(pathStart) : "/";
    if (uri.m_Path.front() != '/') {
        uri.m_Path.insert(0, "/");
    }
    return uri;
}

bool Uri::IsDefaultPort() const {
    return m_Port == DefaultPort(m_Scheme);
}

std::string Uri::Authority() const {
    return IsDefaultPort() ? m_Host : HostAndPort();
}

std::string Uri::HostAndPort() const {
    return m_Host + ":" + std::to_string(m_Port);
}

std::string Uri::ToString() const {
    return m_Scheme + "://" + Authority() + m_Path;
}

}  // namespace Kavrin
