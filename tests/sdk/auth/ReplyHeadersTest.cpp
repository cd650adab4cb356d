/*
 * Checks how an SDK call turns the HTTP status, the grpc-status header and the body of a reply
 * into an answer or an error, and what it logs on the way. Each test sets the next reply on a
 * loopback server, makes one discovery call and inspects the outcome. The log belongs to the
 * fixture and keeps growing within a test, so the expected counts cover the earlier calls too.
 */
#include <httplib.h>

#include <future>
#include <map>

#include "GlobalEndpointDispatcher/GlobalEndpointDispatcherContracts.pb.h"
#include "sdk/auth/GlobalEndpointDispatcherApi.h"
#include "sdk/core/channels/KavrinEngineCaller.h"
#include "sdk/core/helpers/KavrinSdkException.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using Kavrin::GlobalEndpointDispatcherApi;
using Kavrin::Global::Api::GlobalEndpointDispatcher::GetEnvironmentInfoRequest;

/// A call server on loopback that answers every call with the HTTP status, headers and body that a test sets.
class HeaderServer {
public:
    HeaderServer() {
        m_Server.Post(".*", [this](const httplib::Request&, httplib::Response& response) {
            // The handler runs on the server's threads while a test may be setting the next reply,
            // so both sides take the lock.
            const std::scoped_lock lock(m_Mutex);
            response.status = m_Status;
            for (const auto& [name, value] : m_Headers) {
                response.set_header(name, value);
            }
            response.set_content(m_Body, "application/grpc");
        });
        // One call to a connection, so that stopping waits for no idle one.
        m_Server.set_keep_alive_max_count(1);
        // Binding apart from listening makes the port known before the serving thread starts, and
        // any free port will do.
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        // Listening blocks until the server is stopped, hence the separate thread.
        m_Serving = std::async(std::launch::async, [this] { m_Server.listen_after_bind(); });
        EXPECT_TRUE(Testing::Eventually([this] { return m_Server.is_running(); }));
    }
    // The future from std::async waits for its thread when destroyed, so the server has to be
    // stopped before the members go.
    ~HeaderServer() { m_Server.stop(); }

    void Answer(int status, std::map<std::string, std::string> headers, std::string body) {
        const std::scoped_lock lock(m_Mutex);
        m_Status = status;
        m_Headers = std::move(headers);
        m_Body = std::move(body);
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_Port); }

private:
    httplib::Server m_Server;
    std::future<void> m_Serving;
    std::mutex m_Mutex;
    int m_Status = 200;
    std::map<std::string, std::string> m_Headers;
    std::string m_Body;
    int m_Port = 0;
};

class ReplyHeaders : public Testing::SdkFixture {
protected:
    Kavrin::Task<Kavrin::Global::Api::GlobalEndpointDispatcher::GetEnvironmentInfoResponse> Discover() {
        const auto caller =
            std::make_shared<Kavrin::KavrinEngineCaller>(Kavrin::Uri::Parse(m_Server.Address()), Log, std::nullopt);
        return GlobalEndpointDispatcherApi::Client(caller).GetEnvironmentInfoAsync(GetEnvironmentInfoRequest());
    }

    // Rethrowing is how the stored exception's type is reached. A foreign exception gives a text
    // of its own, so it cannot pass for an SDK failure without a correlation id.
    static std::optional<std::string> CorrelationOf(std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const Kavrin::KavrinSdkException& failure) {
            return failure.CorrelationId();
        } catch (...) {
            return "not an SDK failure";
        }
    }

    HeaderServer m_Server;
};

// A gRPC frame around an empty message: one flag byte and a four-byte length, all zero. It differs
// from an empty body, which has no frame at all.
const std::string c_EmptyReply(5, '\0');

TEST_F(ReplyHeaders, AnHttpFailureWinsOverTheStatusAndAnEmptyBodyKeepsTheCorrelation) {
    // Status 503 competes with grpc-status 5 here: the error has code 103, and the correlation id
    // that was sent is not on it.
    m_Server.Answer(503, {{"grpc-status", "5"}, {"x-error-correlation-id", "corr-1"}}, "");
    const auto failed = AwaitError(Discover());
    EXPECT_EQ(CodeOf(failed), 103);
    EXPECT_EQ(CorrelationOf(failed), std::nullopt);
    ASSERT_EQ(Log->In("GetEnvironmentInfo/Response").size(), 1u);
    EXPECT_EQ(Log->In("GetEnvironmentInfo/Response")[0].Type, Kavrin::KavrinLogType::Error);

    // Both statuses report success, but without a frame there is no message to read, so the call
    // fails with 105 and keeps "corr-2".
    m_Server.Answer(200, {{"grpc-status", "0"}, {"x-error-correlation-id", "corr-2"}}, "");
    const auto empty = AwaitError(Discover());
    EXPECT_EQ(CodeOf(empty), 105);
    EXPECT_EQ(CorrelationOf(empty), "corr-2");
    EXPECT_EQ(Log->In("GetEnvironmentInfo/Error").size(), 1u);
}

TEST_F(ReplyHeaders, AReplyWithoutAStatusIsReadAndAStatusThatIsNoNumberFailsTheCall) {
    // With no grpc-status header the frame is still parsed, and its empty message leaves the
    // environment unset.
    m_Server.Answer(200, {}, c_EmptyReply);
    const auto answer = Await(Discover());
    EXPECT_EQ(answer.Environment(), nullptr);

    m_Server.Answer(200, {{"grpc-status", "five"}}, c_EmptyReply);
    const auto failed = AwaitError(Discover());
    EXPECT_EQ(CodeOf(failed), -1);
    // The call ends before it is judged: the first call logged its request and response, this one its request only.
    EXPECT_EQ(Log->In("GetEnvironmentInfo/Request").size(), 2u);
    EXPECT_EQ(Log->In("GetEnvironmentInfo/Response").size(), 1u);
}

}  // namespace
