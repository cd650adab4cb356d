/*
 * Brings exchanges from the network thread back to the frame loop. Begin starts a transfer and
 * puts the request in a process-wide list, whose shared pointer keeps it alive. At the beginning
 * of a frame the hook runs CompleteFinished, which takes out the requests whose transfer is done
 * and has Finish store, decode and announce each response.
 */
#include "engine/net/http/WebRequest.h"

#include <algorithm>

#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"

namespace Engine {
namespace {

struct RunningWebRequests {
    ~RunningWebRequests() {
        for (const auto& request : Requests) {
            request->Abort();
        }
    }

    std::vector<std::shared_ptr<WebRequest>> Requests;
};

const FrameHook c_CompleteWebRequests(FramePhase::Begin, &WebRequest::CompleteFinished);

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequest request) {
    auto operation = std::make_shared<WebRequest>();
    Begin(operation, std::move(request));
    return operation;
}

void WebRequest::Abort() {
    // Kept apart from the transfer's own flag: if the transfer has already ended with a reply but
    // Finish has not run yet, the request still ends as aborted.
    m_Aborted = true;
    m_Transfer->Abort();
}

void WebRequest::CompleteFinished() {
    auto& running = ProcessState<RunningWebRequests>().Requests;
    // Taken out first: a callback may send the next request.
    std::vector<std::shared_ptr<WebRequest>> finished;
    std::erase_if(running, [&finished](const std::shared_ptr<WebRequest>& request) {
        if (!request->m_Transfer->IsDone()) {
            return false;
        }
        finished.push_back(request);
        return true;
    });
    for (const auto& request : finished) {
        request->Finish();
    }
}

void WebRequest::Begin(std::shared_ptr<WebRequest> operation, HttpRequest request) {
    operation->m_Transfer = HttpTransfer::Start(std::move(request));
    ProcessState<RunningWebRequests>().Requests.push_back(std::move(operation));
}

void WebRequest::Finish() {
    if (m_Aborted) {
        m_Response = {.Result = WebResult::ConnectionError, .Error = c_AbortedError};
    } else {
        // Does not block here, because CompleteFinished picks only transfers that are done.
        m_Response = m_Transfer->Wait();
    }
    try {
        if (Succeeded()) {
            Decode();
        }
    } catch (const std::exception& failure) {
        // Only the result and the error change; the body stays readable after a failed Decode.
        m_Response.Result = WebResult::DataProcessingError;
        m_Response.Error = failure.what();
    }
    Complete();
}

}  // namespace Engine
