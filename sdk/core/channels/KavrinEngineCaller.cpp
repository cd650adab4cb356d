/*
 * Turns a protobuf call into one framed HTTP post and the response back into a message or an
 * exception. Execute works in two halves around a single wait. Before it, whatever comes from the
 * arguments is copied, the request is logged without its signatures, and the token is read under
 * the mutex. After it, a transport error, a non-zero status, an empty body and a parse error are
 * looked for in that order; the first one found is kept while the response line is written, and
 * then thrown into the task.
 */
#include "sdk/core/channels/KavrinEngineCaller.h"

#include <fmt/format.h>

#include <charconv>

#include "Authorization/AuthorizationContracts.pb.h"
#include "engine/core/text/Strings.h"
#include "engine/net/http/HttpMessages.h"
#include "sdk/core/channels/HttpCall.h"
#include "sdk/core/channels/KavrinHttpConstants.h"
#include "sdk/core/helpers/ErrorCodes.h"
#include "sdk/core/helpers/KavrinSdkException.h"
#include "sdk/core/helpers/RequestsHelper.h"
#include "sdk/core/logs/KavrinConstants.h"

namespace Kavrin {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// Their requests carry the title secret and the credentials; the authorization service's replies carry tokens.
constexpr const char* c_DispatcherService = "Kavrin.Global.Api.GlobalEndpointDispatcher.GlobalEndpointDispatcherApi";
constexpr const char* c_AuthorizationService = "Kavrin.Global.Api.Auth.AuthorizationApi";
constexpr const char* c_ContextPackage = "Zelmo.Api.Infrastructure.Context.";

// Clears the field named "signature" in a message whose full type name starts with the context
// package, then descends into the message fields, so that a context deep inside a request or in a
// list is reached too. Types outside the package keep a field of that name.
void ClearSignatures(Message& message) {
    const auto* descriptor = message.GetDescriptor();
    const auto* reflection = message.GetReflection();
    if (descriptor->full_name().starts_with(c_ContextPackage)) {
        if (const FieldDescriptor* signature = descriptor->FindFieldByName("signature")) {
            reflection->ClearField(&message, signature);
        }
    }
    for (int i = 0; i < descriptor->field_count(); ++i) {
        const FieldDescriptor* field = descriptor->field(i);
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            continue;
        }
        if (field->is_repeated()) {
            for (int j = 0; j < reflection->FieldSize(message, field); ++j) {
                ClearSignatures(*reflection->MutableRepeatedMessage(&message, field, j));
            }
        } else if (reflection->HasField(message, field)) {
            // Visits only sub-messages that are set. MutableMessage creates an absent one, which
            // would add empty messages to the log and, for a type that contains itself, never
            // stop.
            ClearSignatures(*reflection->MutableMessage(&message, field));
        }
    }
}

// The whole text has to be a number: "13" gives 13, while "", " 13" and "13 " throw, since
// from_chars skips no spaces and has to end at the last character.
int ParseStatus(const std::string& text) {
    int status = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), status);
    if (error != std::errc() || end != text.data() + text.size()) {
        throw std::invalid_argument("Input string was not in a correct format: '" + text + "'");
    }
    return status;
}

struct ReplyHeaders {
    // Zero is the gRPC code for success and also stands for a response without the status header,
    // which is then judged by its error text and body alone.
    int status = 0;
    std::optional<std::string> correlationId;
    std::optional<std::string> message;
};

ReplyHeaders ReadHeaders(const Engine::HttpResponse& response) {
    ReplyHeaders headers;
    const auto& map = response.Headers;
    if (const auto found = map.find(KavrinHttpConstants::HeaderStatus); found != map.end()) {
        headers.status = ParseStatus(found->second);
    }
    if (const auto found = map.find(KavrinHttpConstants::HeaderCorrelationId); found != map.end()) {
        headers.correlationId = found->second;
    }
    if (const auto found = map.find(KavrinHttpConstants::HeaderMessage); found != map.end()) {
        headers.message = found->second;
    }
    return headers;
}

}  // namespace

KavrinEngineCaller::KavrinEngineCaller(Uri uri, std::shared_ptr<IKavrinSdkLogger> logger,
                                       std::optional<std::string> token)
    : m_Token(std::move(token)), m_Uri(std::move(uri)), m_Logger(std::move(logger)) {}

void KavrinEngineCaller::SetToken(std::optional<std::string> token) {
    const std::scoped_lock lock(m_Mutex);
    m_Token = std::move(token);
}

// Returns a copy, because a reference would be read after the lock is gone, while SetToken may be
// replacing the string.
std::optional<std::string> KavrinEngineCaller::Token() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Token;
}

std::unique_ptr<Message> KavrinEngineCaller::WithoutSignatures(const Message& request) {
    // New gives an empty message of the request's own type, so this works for requests of any
    // kind. The signatures are taken out of the copy, as Execute still has to send the original
    // with them.
    std::unique_ptr<Message> copy(request.New());
    copy->CopyFrom(request);
    ClearSignatures(*copy);
    return copy;
}

Task<std::shared_ptr<Message>> KavrinEngineCaller::Execute(const GenDescriptor& descriptor, const std::string& method,
                                                           const Message& request, const Message& replyType) {
    // Everything that the call needs of its arguments is taken before the first wait.
    const std::string fullName = descriptor.FullName();
    // The coroutine holds its own reference because it logs after the wait. Past that point it
    // uses no member of this object, so the exchange does not need the caller to stay alive.
    const std::shared_ptr<IKavrinSdkLogger> logger = m_Logger;
    const std::string prefix = fmt::format("{}/{}/{}/", KavrinConstants::Call, fullName, method);
    const bool hideRequest = RequestsHelper::IsRequestBodyIgnored(fullName) || fullName == c_DispatcherService ||
                             fullName == c_AuthorizationService;
    // Narrower than hideRequest: a call to the dispatcher hides its request but shows its reply.
    const bool hideReply = fullName == c_AuthorizationService;

    // Stays null for a hidden request: the request line is still written, only without the body.
    LogArgument shown;
    if (!hideRequest) {
        shown = LogArgument(*WithoutSignatures(request));
    }
    logger->Log(KavrinLogType::Message, prefix + KavrinConstants::Request, "{0}", {shown});

    // The format puts no slash between the address and the service name, so the text of m_Uri has
    // to end with one.
    Engine::HttpRequest http = Engine::HttpRequest::Post(fmt::format("{}{}/{}", m_Uri.ToString(), fullName, method),
                                                         RequestsHelper::FrameMessage(request.SerializeAsString()),
                                                         KavrinHttpConstants::HeaderContentType);
    // A standard server sends the status as a trailer, and only to a client that says it reads them.
    http.SetHeader("TE", "trailers");
    const std::optional<std::string> token = Token();
    // An absent, empty or blank token sends the call without the authorization header. Trimming
    // serves the test only; the header carries the token as it was set.
    if (token && !Engine::Strings::Trim(*token).empty()) {
        http.SetHeader(KavrinHttpConstants::HeaderAuth, "Bearer " + *token);
    }
    // Created before the wait, since replyType is a reference that need not outlive it.
    std::shared_ptr<Message> reply(replyType.New());

    auto pending = HttpCall(std::move(http));
    const Engine::HttpResponse response = co_await pending;

    const ReplyHeaders headers = ReadHeaders(response);
    std::exception_ptr failure;
    bool failed = false;
    if (!Engine::Strings::Trim(response.Error).empty()) {
        failed = true;
        logger->Log(KavrinLogType::Error, prefix + KavrinConstants::FailedRequest, "HttpError: {0}, Message: {1}",
                    {response.Status, response.Error});
        failure = std::make_exception_ptr(KavrinSdkException(ErrorCodes::SdkInternalError, response.Error));
    } else if (headers.status != 0) {
        failed = true;
        logger->Log(KavrinLogType::Error, prefix + KavrinConstants::FailedRequest, "ErrorCode: {0}, CorrelationId: {1}",
                    {LogArgument::Enumeration(static_cast<Kavrin::Global::Api::Errors::ErrorCode>(headers.status)),
                     headers.correlationId});
        failure = std::make_exception_ptr(
            KavrinSdkException(headers.status, headers.correlationId, headers.message.value_or("")));
    } else if (response.Body.empty()) {
        failed = true;
        failure = std::make_exception_ptr(
            KavrinSdkException(ErrorCodes::SdkParseError, headers.correlationId, "Response data is empty."));
    } else {
        try {
            Contracts::ParseInto(*reply, RequestsHelper::UnframeMessage(response.Body));
        } catch (...) {
            // Kept instead of let through, so that the response line below is written before the
            // failure leaves the coroutine.
            failed = true;
            failure = std::current_exception();
        }
    }

    const bool statusFailed = headers.status != 0;
    // Stays null after a failure, when the reply may be empty or half parsed, and for a hidden
    // reply.
    LogArgument result;
    if (!failed && !hideReply) {
        result = LogArgument(*reply);
    }
    logger->Log(statusFailed ? KavrinLogType::Error : KavrinLogType::Message, prefix + KavrinConstants::Response, "{0}",
                {result});
    if (failure) {
        std::rethrow_exception(failure);
    }
    co_return reply;
}

}  // namespace Kavrin
