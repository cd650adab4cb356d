#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

enum class WebResult {
    InProgress = 0,
    Success = 1,
    ConnectionError = 2,      ///< No whole reply: no network, a bad certificate, a cut body, a time-out, an abort.
    ProtocolError = 3,        ///< The server answered with an error status.
    DataProcessingError = 4,  ///< The reply came but could not be stored or decoded.
};

inline constexpr const char* c_AbortedError = "Request aborted";

/// What a reply's body may hold when its request names no cap of its own.
inline constexpr std::size_t c_DefaultReplyCap = 16 * 1024 * 1024;

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    /// Posts the whole text percent-escaped, as "application/x-www-form-urlencoded".
    static HttpRequest PostForm(std::string url, std::string_view text);

    /// Replaces a header of the same name, whatever its case.
    void SetHeader(std::string name, std::string value);

    std::string Method = "GET";
    std::string Url;
    std::vector<std::pair<std::string, std::string>> Headers;
    std::string Body;  ///< Any bytes.
    /// For the whole exchange. Without one, an exchange fails after standing still for the setting `net.timeout`, and
    /// when it has taken longer than `HttpSettings::Deadline` gives for its `ReplyCap`.
    std::optional<std::chrono::milliseconds> Timeout;
    /// When set, a successful body goes to this file instead of memory. A failure leaves the file as it was.
    std::filesystem::path DownloadPath;
    /// Lets the address be a "file://" one. Leave it off for addresses that come from outside.
    bool AllowLocalFile = false;
    /// The most bytes that the reply's body may hold, in memory or in the file. A longer one is refused whole as soon
    /// as it is known to be longer (by its announced length, or when the byte past the cap arrives): the exchange
    /// ends with a `DataProcessingError` and no body.
    std::size_t ReplyCap = c_DefaultReplyCap;
};

struct HttpResponse {
    /// A header or trailer by its name in any case.
    std::optional<std::string> Header(std::string_view name) const;

    WebResult Result = WebResult::InProgress;
    long Status = 0;  ///< 0 when no reply came.
    /// Empty on success. For an error status, the number and its standard phrase: "503 Service Unavailable".
    std::string Error;
    /// Headers and trailers of the last reply, names in lower case; repeated ones are joined by commas.
    std::map<std::string, std::string> Headers;
    std::string Body;  ///< Any bytes.
};

/// The error text of a reply that passes its cap: "The answer is larger than 8 MB".
std::string ReplyTooLargeText(std::size_t cap);
/// Percent-escapes all but letters, digits and "-_.~", with lower-case hex digits.
std::string EscapeUrl(std::string_view text);
/// "403 Forbidden". HTTP/2 sends no phrase, so it never comes from the server.
std::string HttpStatusText(long status);

}  // namespace Engine
