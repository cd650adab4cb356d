/*
 * Builds requests, looks up reply headers and words the error texts that HttpExchange reports.
 * Header names are compared without regard to case both when a request header is set and when a
 * reply header is read.
 */
#include "engine/net/http/HttpMessages.h"

#include <fmt/format.h>
#include <strings.h>

namespace Engine {
namespace {

struct StatusPhrase {
    long Status;
    const char* Phrase;
};

constexpr StatusPhrase c_StatusPhrases[] = {
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {429, "Too Many Requests"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
};

bool IsSameHeaderName(std::string_view a, std::string_view b) {
    // The sizes are compared first because a view need not end in a zero, and because "Content"
    // would otherwise match the start of "Content-Type".
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Letters, digits and these four marks are what a URL may carry unescaped in any of its parts.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.~").find(c) != std::string_view::npos;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.Url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    HttpRequest request;
    request.Method = "POST";
    request.Url = std::move(url);
    request.Body = std::move(body);
    request.SetHeader("Content-Type", std::move(contentType));
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, std::string_view text) {
    return Post(std::move(url), EscapeUrl(text), "application/x-www-form-urlencoded");
}

void HttpRequest::SetHeader(std::string name, std::string value) {
    // Setting a name again replaces its value, even in another letter case. This has to run before
    // the name is moved away in the next line.
    std::erase_if(Headers, [&name](const auto& header) { return IsSameHeaderName(header.first, name); });
    Headers.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    for (const auto& [key, value] : Headers) {
        // OnHeader stores the names in lower case, while callers may ask for "Content-Type".
        if (IsSameHeaderName(key, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // The cast matters for bytes above 127, which a signed char would format as negative
            // numbers. A space becomes "%20", and an e with an acute accent, two bytes in UTF-8,
            // becomes "%c3%a9".
            escaped += fmt::format("%{:02x}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string ReplyTooLargeText(std::size_t cap) {
    constexpr std::size_t c_Kilobyte = 1024;
    constexpr std::size_t c_Megabyte = 1024 * c_Kilobyte;
    // A unit is used only when it divides the cap exactly, so the text never rounds: 2097152 gives
    // "2 MB", 1572864 gives "1536 KB" and 1500 gives "1500 bytes".
    if (cap >= c_Megabyte && cap % c_Megabyte == 0) {
        return fmt::format("The answer is larger than {} MB", cap / c_Megabyte);
    }
    if (cap >= c_Kilobyte && cap % c_Kilobyte == 0) {
        return fmt::format("The answer is larger than {} KB", cap / c_Kilobyte);
    }
    return fmt::format("The answer is larger than {} bytes", cap);
}

std::string HttpStatusText(long status) {
    for (const StatusPhrase& known : c_StatusPhrases) {
        if (known.Status == status) {
            return fmt::format("{} {}", status, known.Phrase);
        }
    }
    // A status outside the table still gets a text: 418 gives "418 Error".
    return fmt::format("{} Error", status);
}

}  // namespace Engine
