#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/object/AsyncOperation.h"
#include "engine/net/http/HttpTransfer.h"

namespace Engine {

/// An HTTP(S) exchange for code that lives in frames. It ends at the beginning of a later frame, never inside Send,
/// and keeps itself alive until then. Main thread only.
///
///     const auto request = WebRequest::Send(HttpRequest::Get(url));
///     co_await request;
///     if (request->Succeeded()) { Use(request->Text()); }
class WebRequest : public AsyncOperation {
public:
    static std::shared_ptr<WebRequest> Send(HttpRequest request);

    const std::string& Url() const { return m_Transfer->Request().Url; }
    float Progress() const override { return m_Transfer->Progress(); }
    /// The request still ends, on a later frame, with the connection error "Request aborted".
    void Abort();

    /// An empty response that is `InProgress` until the request is done.
    const HttpResponse& Response() const { return m_Response; }
    WebResult Result() const { return m_Response.Result; }
    bool Succeeded() const { return Result() == WebResult::Success; }
    const std::string& Error() const { return m_Response.Error; }
    const std::string& Text() const { return m_Response.Body; }
    std::vector<std::uint8_t> Data() const { return {Text().begin(), Text().end()}; }

    /// Ends the requests whose exchange has ended. Runs by itself at the beginning of every frame.
    static void CompleteFinished();

protected:
    /// For the Send of a derived class.
    static void Begin(std::shared_ptr<WebRequest> operation, HttpRequest request);
    /// Makes something of a successful reply. What it throws turns the result into a `DataProcessingError`.
    virtual void Decode() {}

private:
    void Finish();

    std::shared_ptr<HttpTransfer> m_Transfer;
    HttpResponse m_Response;
    bool m_Aborted = false;
};

}  // namespace Engine
