#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/core/channels/ICaller.h"
#include "sdk/core/helpers/Uri.h"
#include "sdk/core/logs/IKavrinSdkLogger.h"

namespace Kavrin {

/// The transport of one channel: frames each request, posts it over HTTP(S) to "/<service>/<call>" with the bearer
/// token, judges the reply by its HTTP result and its status headers, and parses the reply message. Writes a request
/// line and a response line for every call, and an error line when one fails. No retry and no time-out of its own.
///
/// Runs on the caller's thread up to sending; the rest continues on the scheduler (Scheduler). Several calls may run
/// at once; the token is read once per call.
class KavrinEngineCaller : public ICaller {
public:
    KavrinEngineCaller(Uri uri, std::shared_ptr<IKavrinSdkLogger> logger, std::optional<std::string> token);

    Task<std::shared_ptr<google::protobuf::Message>> Execute(const GenDescriptor& descriptor, const std::string& method,
                                                             const google::protobuf::Message& request,
                                                             const google::protobuf::Message& replyType) override;

    void SetToken(std::optional<std::string> token);
    std::optional<std::string> Token() const;
    const Uri& BaseUri() const { return m_Uri; }

    /// What the request line shows of a request: the signatures of the signed contexts in it are left out, so that
    /// a log never holds the back end's proof of who is calling. The request itself is not changed.
    static std::unique_ptr<google::protobuf::Message> WithoutSignatures(const google::protobuf::Message& request);

private:
    mutable std::mutex m_Mutex;
    std::optional<std::string> m_Token;
    Uri m_Uri;
    std::shared_ptr<IKavrinSdkLogger> m_Logger;
};

}  // namespace Kavrin
