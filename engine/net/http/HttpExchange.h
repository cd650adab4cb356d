#pragma once

#include <curl/curl.h>

#include <fstream>

#include "engine/net/http/HttpTransfer.h"

namespace Engine {

/// The libcurl side of one HttpTransfer. Made on the caller's thread, where it reads the settings; the rest runs on
/// the network thread. Private to this folder.
class HttpExchange {
public:
    explicit HttpExchange(std::shared_ptr<HttpTransfer> transfer);
    HttpExchange(const HttpExchange&) = delete;
    HttpExchange& operator=(const HttpExchange&) = delete;
    ~HttpExchange();

    /// False when the request cannot be sent; the transfer has then been finished.
    bool Prepare();
    void End(CURLcode code);

    CURL* Handle() const { return m_Handle; }
    bool IsAborted() const { return m_Transfer->m_Aborted; }

private:
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self);
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self);
    static int OnProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

    bool PrepareHeaders();
    void PrepareConnection();
    bool OpenFile();
    bool KeepFile();
    void Finish(WebResult result, std::string error);

    std::shared_ptr<HttpTransfer> m_Transfer;
    std::string m_TrustedCertificate;
    long m_StallSeconds;
    std::chrono::milliseconds m_Deadline;  // for the whole exchange
    CURL* m_Handle = nullptr;
    curl_slist* m_Headers = nullptr;
    HttpResponse m_Response;
    std::size_t m_HeaderBytes = 0;
    std::size_t m_BodyBytes = 0;
    bool m_TooLarge = false;  // the headers or the body passed their cap
    std::filesystem::path m_PartialPath;
    std::ofstream m_File;
};

}  // namespace Engine
