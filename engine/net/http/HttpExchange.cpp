/*
 * Carries one HTTP request through libcurl and turns the outcome into a single response. The
 * constructor copies the settings, Prepare makes the handle and sets its options, and libcurl then
 * calls OnHeader, OnBody and OnProgress while data arrives. End translates libcurl's code, and
 * Finish hands the response to the transfer, either from there or from a failed Prepare. The
 * callbacks refuse data by returning 0, and m_TooLarge tells End whether a cap was the reason.
 */
#include "engine/net/http/HttpExchange.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/net/http/CurlLibrary.h"
#include "engine/net/http/HttpSettings.h"

namespace Engine {
namespace {

constexpr long c_MaxRedirects = 32;
/// All the header lines of one reply, redirects' included: real ones take a few kilobytes.
constexpr std::size_t c_HeaderCap = 256 * 1024;

std::string_view TrimHeaderText(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // For " 12\r\n" the first kept character is at 1 and the last at 2, so 2 - 1 + 1 = 2
    // characters remain: "12".
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// A break inside a name or a value would end the header line early and turn the rest into a line
// of its own.
bool HasLineBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// libcurl's detailed texts may quote the address, whose query can hold a signature.
std::string ConnectionErrorText(CURLcode code) {
    switch (code) {
        case CURLE_ABORTED_BY_CALLBACK:
            return c_AbortedError;
        case CURLE_OPERATION_TIMEDOUT:
            return "Request timeout";
        default:
            return Curl().EasyErrorText(code);
    }
}

}  // namespace

// The class declares m_Transfer first, so it is set before m_Deadline reads the request through
// it. The request's own time-out wins; without one the limit follows from the size of its reply
// cap.
HttpExchange::HttpExchange(std::shared_ptr<HttpTransfer> transfer)
    : m_Transfer(std::move(transfer)),
      m_TrustedCertificate(HttpSettings::TrustedCertificate()),
      m_StallSeconds(HttpSettings::TimeoutSeconds()),
      m_Deadline(m_Transfer->Request().Timeout.value_or(HttpSettings::Deadline(m_Transfer->Request().ReplyCap))) {}

HttpExchange::~HttpExchange() {
    // The handle refers to the header list without a copy, so it has to go before the list does.
    // Both calls accept the null that the members hold until Prepare has run.
    Curl().EasyCleanup(m_Handle);
    Curl().ListFree(m_Headers);
}

bool HttpExchange::Prepare() {
    const HttpRequest& request = m_Transfer->Request();
    m_Handle = Curl().EasyInit();
    // Headers are checked before the file is opened, so a request refused for them leaves no
    // folder or partial file behind.
    if (!PrepareHeaders()) {
        Finish(WebResult::ConnectionError, "A request header holds a line break");
        return false;
    }
    if (!request.DownloadPath.empty() && !OpenFile()) {
        Finish(WebResult::DataProcessingError, "Cannot write " + request.DownloadPath.string());
        return false;
    }
    PrepareConnection();

    if (request.Method == "HEAD") {
        Curl().EasySetOption(m_Handle, CURLOPT_NOBODY, 1L);
    } else if (request.Method != "GET") {
        // libcurl keeps only the pointer to the body, which stays valid because m_Transfer holds
        // the request. The size is given apart since a body may contain zero bytes.
        Curl().EasySetOption(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        Curl().EasySetOption(m_Handle, CURLOPT_POSTFIELDS, request.Body.data());
        if (request.Method != "POST") {
            // The body options already make this a POST; this replaces just the method's name, for
            // example with PUT, and the body is still sent.
            Curl().EasySetOption(m_Handle, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        }
    }

    // Refuses a reply that announces a longer body before any of it is read; OnBody counts the others.
    Curl().EasySetOption(m_Handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.ReplyCap));
    // The callbacks are static functions that get the exchange back through the data pointer, so
    // this object must stay at its address until the transfer is over.
    Curl().EasySetOption(m_Handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    Curl().EasySetOption(m_Handle, CURLOPT_HEADERDATA, this);
    Curl().EasySetOption(m_Handle, CURLOPT_WRITEFUNCTION, &OnBody);
    Curl().EasySetOption(m_Handle, CURLOPT_WRITEDATA, this);
    Curl().EasySetOption(m_Handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Curl().EasySetOption(m_Handle, CURLOPT_XFERINFODATA, this);
    // libcurl leaves the progress callback uncalled unless this is switched off.
    Curl().EasySetOption(m_Handle, CURLOPT_NOPROGRESS, 0L);
    return true;
}

void HttpExchange::End(CURLcode code) {
    Curl().EasyGetInfo(m_Handle, CURLINFO_RESPONSE_CODE, &m_Response.Status);
    // Tested before the write error, because a callback that returns 0 over a cap also ends the
    // transfer with CURLE_WRITE_ERROR. What reaches that branch is a failure to write the file.
    if (m_TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        // Nothing of it is handed on: a part would read as a whole, or as damage.
        m_Response.Body = std::string();
        m_Response.Headers.clear();
        Finish(WebResult::DataProcessingError, ReplyTooLargeText(m_Transfer->Request().ReplyCap));
    } else if (code == CURLE_WRITE_ERROR) {
        Finish(WebResult::DataProcessingError, "Cannot store the reply");
    } else if (code != CURLE_OK) {
        Finish(WebResult::ConnectionError, ConnectionErrorText(code));
    } else if (m_Response.Status >= 400) {
        // Decided before KeepFile is tried: the page of a 404 sits in the partial file, which
        // Finish deletes, so it does not replace the target. Without a download path the page
        // stays in the response's body.
        Finish(WebResult::ProtocolError, HttpStatusText(m_Response.Status));
    } else if (m_File.is_open() && !KeepFile()) {
        Finish(WebResult::DataProcessingError, "Cannot write " + m_Transfer->Request().DownloadPath.string());
    } else {
        Finish(WebResult::Success, {});
    }
}

std::size_t HttpExchange::OnHeader(char* data, std::size_t, std::size_t size, void* self) {
    auto& exchange = *static_cast<HttpExchange*>(self);
    exchange.m_HeaderBytes += size;
    if (exchange.m_HeaderBytes > c_HeaderCap) {
        exchange.m_TooLarge = true;
        return 0;
    }
    auto& headers = exchange.m_Response.Headers;
    const std::string_view line(data, size);
    const std::size_t colon = line.find(':');
    if (line.starts_with("HTTP/")) {
        headers.clear();  // those were a redirect's
    } else if (colon != std::string_view::npos) {
        std::string name(line.substr(0, colon));
        // Lower case gives a header one key however the server spells it, so repeated lines meet
        // in the same entry.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::string& value = headers[name];
        // Repeated headers are joined with a comma: "a" and then "b" become "a,b". The first line
        // finds an empty value and adds none.
        value += value.empty() ? "" : ",";
        value += TrimHeaderText(line.substr(colon + 1));
    }
    // libcurl takes a result other than the size as a failure, so lines without a colon, such as
    // the blank one at the end, must be accepted too.
    return size;
}

std::size_t HttpExchange::OnBody(char* data, std::size_t, std::size_t size, void* self) {
    auto& exchange = *static_cast<HttpExchange*>(self);
    const std::size_t cap = exchange.m_Transfer->Request().ReplyCap;
    // m_BodyBytes never exceeds the cap, so the subtraction cannot wrap. With a cap of 1000 and
    // 900 bytes taken, a piece of 100 fits and one of 101 is refused.
    if (size > cap - exchange.m_BodyBytes) {
        exchange.m_TooLarge = true;
        return 0;
    }
    exchange.m_BodyBytes += size;
    if (exchange.m_File.is_open()) {
        return exchange.m_File.write(data, static_cast<std::streamsize>(size)) ? size : 0;
    }
    std::string& body = exchange.m_Response.Body;
    if (body.empty()) {
        // The announced length, when there is one, spares the copies of a growing text.
        curl_off_t announced = -1;
        Curl().EasyGetInfo(exchange.m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // The length is only the server's claim, and -1 without one; holding it against the cap
        // keeps a false claim from reserving more memory than a reply may fill.
        if (announced > 0 && static_cast<std::size_t>(announced) <= cap) {
            body.reserve(static_cast<std::size_t>(announced));
        }
    }
    body.append(data, size);
    return size;
}

int HttpExchange::OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    // The total is 0 while the length is unknown; the progress then keeps its last value instead
    // of being divided by zero. 200 of 800 bytes give 0.25.
    if (total > 0) {
        static_cast<HttpExchange*>(self)->m_Transfer->m_Progress = static_cast<float>(now) / static_cast<float>(total);
    }
    return 0;
}

bool HttpExchange::PrepareHeaders() {
    m_Headers = Curl().ListAppend(m_Headers, "Expect:");  // spares large posts a round trip
    for (const auto& [name, value] : m_Transfer->Request().Headers) {
        if (HasLineBreak(name) || HasLineBreak(value)) {
            return false;
        }
        // libcurl reads "Name:" with nothing after it as an order to drop that header, and "Name;"
        // as a header to send with an empty value.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        m_Headers = Curl().ListAppend(m_Headers, line.c_str());
    }
    Curl().EasySetOption(m_Handle, CURLOPT_HTTPHEADER, m_Headers);
    return true;
}

void HttpExchange::PrepareConnection() {
    const HttpRequest& request = m_Transfer->Request();
    Curl().EasySetOption(m_Handle, CURLOPT_URL, request.Url.c_str());
    Curl().EasySetOption(m_Handle, CURLOPT_PROTOCOLS_STR, request.AllowLocalFile ? "http,https,file" : "http,https");
    // An address that starts with "https:" may be redirected to https only. Local files are absent
    // from both lists, so AllowLocalFile covers the request's own address and no redirect.
    Curl().EasySetOption(m_Handle, CURLOPT_REDIR_PROTOCOLS_STR,
                         request.Url.starts_with("https:") ? "https" : "http,https");
    Curl().EasySetOption(m_Handle, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().EasySetOption(m_Handle, CURLOPT_MAXREDIRS, c_MaxRedirects);
    // Keeps libcurl from using signals for its time-outs, which would act on the whole process and
    // not just on this thread.
    Curl().EasySetOption(m_Handle, CURLOPT_NOSIGNAL, 1L);

    const char* unproxied = std::getenv("no_proxy");
    const std::string direct = fmt::format("localhost,127.0.0.1,::1,{}", unproxied ? unproxied : "");
    Curl().EasySetOption(m_Handle, CURLOPT_NOPROXY, direct.c_str());

    // The system's authorities stay trusted through their folder, which unlike their bundle is read only on demand.
    if (!m_TrustedCertificate.empty()) {
        Curl().EasySetOption(m_Handle, CURLOPT_CAINFO, m_TrustedCertificate.c_str());
    }

    // Without a time-out of its own an exchange is bounded twice: it fails when it stands still, and when it has
    // taken longer in all than its largest reply takes on a slow line.
    Curl().EasySetOption(m_Handle, CURLOPT_TIMEOUT_MS, static_cast<long>(m_Deadline.count()));
    if (!request.Timeout) {
        Curl().EasySetOption(m_Handle, CURLOPT_CONNECTTIMEOUT, m_StallSeconds);
        // One byte a second is the lowest limit that is not "off", so a slow line passes and only
        // a transfer that stands still for m_StallSeconds fails.
        Curl().EasySetOption(m_Handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        Curl().EasySetOption(m_Handle, CURLOPT_LOW_SPEED_TIME, m_StallSeconds);
    }
}

bool HttpExchange::OpenFile() {
    static unsigned s_Downloads = 0;  // two may aim at one file
    const std::filesystem::path& target = m_Transfer->Request().DownloadPath;
    std::error_code ignored;
    // A failure here needs no report of its own, since opening the file then fails as well.
    std::filesystem::create_directories(target.parent_path(), ignored);
    // The first download to "maps/a.bin" writes "maps/a.bin.1.partial". Lying in the target's
    // folder, it can later be renamed without a copy between file systems.
    m_PartialPath = fmt::format("{}.{}.partial", target.string(), ++s_Downloads);
    m_File.open(m_PartialPath, std::ios::binary);
    return m_File.is_open();
}

bool HttpExchange::KeepFile() {
    // Closing writes out what the stream still buffers, so a full disk may show only now; the
    // state has to be tested after it and before the rename.
    m_File.close();
    if (m_File.fail()) {
        return false;
    }
    std::error_code error;
    // The rename replaces an older file in one step, so the target is never seen half written.
    std::filesystem::rename(m_PartialPath, m_Transfer->Request().DownloadPath, error);
    return !error;
}

void HttpExchange::Finish(WebResult result, std::string error) {
    // After KeepFile's rename nothing is left under this path and the removal has no effect; after
    // a failure it deletes the part.
    if (!m_PartialPath.empty()) {
        m_File.close();
        std::error_code ignored;
        std::filesystem::remove(m_PartialPath, ignored);
    }
    m_Response.Result = result;
    m_Response.Error = std::move(error);
    // The response is moved out, so this comes last, and an exchange can finish only once.
    m_Transfer->Finish(std::move(m_Response));
}

}  // namespace Engine
