#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "Authorization/AuthorizationContracts.pb.h"
#include "engine/core/storage/Settings.h"
#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/auth/GlobalEndpointDispatcherApi.h"
#include "sdk/core/channels/KavrinEngineCaller.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using Kavrin::GlobalEndpointDispatcherApi;
using Kavrin::Global::Api::GlobalEndpointDispatcher::GetEnvironmentInfoRequest;

class Transport : public Testing::SdkFixture {
protected:
    /// A caller aimed at the stand-ins' server, or at another address.
    std::shared_ptr<Kavrin::KavrinEngineCaller> Caller(const std::string& address = {},
                                                       std::optional<std::string> token = std::nullopt) {
        // An empty address selects the published environment address, which is how Caller({},
        // token) sets a token and keeps the default target.
        const std::string target = address.empty() ? *PublishedSettings()->EnvironmentAddress : address;
        return std::make_shared<Kavrin::KavrinEngineCaller>(Kavrin::Uri::Parse(target), Log, std::move(token));
    }

    Kavrin::Task<Kavrin::Global::Api::GlobalEndpointDispatcher::GetEnvironmentInfoResponse> Discover(
        const std::shared_ptr<Kavrin::KavrinEngineCaller>& caller) {
        GetEnvironmentInfoRequest request;
        request.mutable_title()->SetTitleId(PublishedSettings()->TitleId);
        request.mutable_title()->SetTitleSecret(PublishedSettings()->SecretKey);
        request.mutable_authorization()->SetName("Kavrin.Global.Api.Auth.AuthorizationApi");
        request.mutable_authorization()->mutable_version()->SetMajor(5);
        return GlobalEndpointDispatcherApi::Client(caller).GetEnvironmentInfoAsync(request);
    }
};

TEST_F(Transport, CallsTheDispatcherAndLogsNoBody) {
    const auto answer = Await(Discover(Caller()));
    EXPECT_EQ(answer.Environment()->Id(), "local");
    const auto request = Log->In("GlobalEndpointDispatcherApi/GetEnvironmentInfo/Request");
    ASSERT_EQ(request.size(), 1u);
    // The request is logged with a null argument in place of its body, which here carries the
    // title's secret.
    EXPECT_TRUE(request[0].Arguments.at(0).IsNull());
    const auto response = Log->In("GetEnvironmentInfo/Response");
    ASSERT_EQ(response.size(), 1u);
    EXPECT_NE(response[0].Text.find("\"id\":\"local\""), std::string::npos);
    const auto web = Servers().Received("web");
    EXPECT_EQ(web.back().at("path"),
              "/Kavrin.Global.Api.GlobalEndpointDispatcher.GlobalEndpointDispatcherApi/GetEnvironmentInfo");
    EXPECT_EQ(web.back().at("type"), "application/grpc");
    // This caller was made without a token, and the server sees an empty authorization value.
    EXPECT_EQ(web.back().at("authorization"), "");
}

TEST_F(Transport, TellsFailuresApart) {
    struct Case {
        std::string command;
        int code;
        // Left empty where only the code is compared.
        std::string message;
    };
    const std::vector<Case> cases = {
        {"fail GetEnvironmentInfo 503", 103, "503 Service Unavailable"},
        {"sdk fail GetEnvironmentInfo 5 Gone", 5, "Gone"},
        {"reply GetEnvironmentInfo 200 \"\"", 105, "Response data is empty."},
        {"reply GetEnvironmentInfo 200 abc", -1, ""},
        // A connection that goes away in the middle of the reply, and a sign-in page of a hotel network.
        {"fail GetEnvironmentInfo cut", 103, ""},
        {"fail GetEnvironmentInfo garbage", -1, ""},
    };
    for (const auto& each : cases) {
        Servers().Command(each.command);
        const auto error = AwaitError(Discover(Caller()));
        EXPECT_EQ(CodeOf(error), each.code) << each.command;
        if (!each.message.empty()) {
            EXPECT_EQ(MessageOf(error), each.message) << each.command;
        }
    }
    const auto errors = Log->In("GetEnvironmentInfo/Error");
    // Only three of the six failures write an error line. They stand in call order, so the first
    // two belong to the 503 and to status 5.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_EQ(errors[0].Text, "HttpError: 503, Message: 503 Service Unavailable");
    // The 30 characters end inside the label of the correlation field, so its value is not
    // compared.
    EXPECT_EQ(errors[1].Text.substr(0, 30), "ErrorCode: NotFound, Correlati");
}

TEST_F(Transport, SendsTheTokenAndLogsContextsWithoutSignatures) {
    Kavrin::Global::Api::Auth::SignOutUserRequest request;
    request.mutable_user_context()->mutable_data()->SetUserIdentity("ann");
    request.mutable_user_context()->SetSignature("proof-of-ann");
    // A service that the server does not know: the call fails with 103, but the request is still
    // sent and logged, which is all this test needs.
    const Kavrin::GenDescriptor service("UnservedApi", "Kavrin.Api.Unserved.UnservedApi");
    const auto caller = Caller({}, "token-1");
    const auto call =
        Kavrin::Execute<Kavrin::Global::Api::Auth::SignOutUserResponse>(*caller, service, "Submit", request);
    EXPECT_EQ(CodeOf(AwaitError(call)), 103);
    // The signature is left out of the logged text only. The caller's own message keeps it, and so
    // does the body on the wire, where protobuf stores a string's characters as they are.
    EXPECT_EQ(request.UserContext()->Signature(), "proof-of-ann");
    const auto line = Log->In("UnservedApi/Submit/Request").at(0);
    EXPECT_NE(line.Text.find("\"userIdentity\":\"ann\""), std::string::npos);
    EXPECT_EQ(line.Text.find("signature"), std::string::npos);
    EXPECT_EQ(Servers().Received("web").back().at("authorization"), "Bearer token-1");
    const auto framed = Servers().Received("web").back().at("body");
    EXPECT_NE(framed.find("proof-of-ann"), std::string::npos);
}

constexpr const char* c_SystemPython = "/usr/bin/python3";

/// A standard call server of the system, over TLS with the stand-ins' certificate. What it prints goes to a file that
/// a failing test shows.
class StockServer {
public:
    explicit StockServer(const std::filesystem::path& folder) : m_Log(folder / "stock.log") {
        const auto portFile = folder / "stock.port";
        // Made before the fork, as the child of a process of many threads should only call what is safe in a signal.
        const std::string certificate = (folder / "certificate.pem").string();
        const std::string key = (folder / "certificate.key").string();
        // The close-on-exec flag is not inherited by the copies that dup2 makes below, so the
        // child keeps its output while this descriptor closes at exec.
        const int log = open(m_Log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        int input[2];
        EXPECT_EQ(pipe(input), 0);
        m_Process = fork();
        if (m_Process == 0) {
            dup2(input[0], STDIN_FILENO);
            // If the child kept its own copy of the write end, its standard input would never
            // reach end of file when the parent closes the other.
            close(input[1]);
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            // Named by its whole path: an interpreter named "python3" finds its library by the first such name in
            // the PATH, which may be another installation's, without the system's packages. Isolated from the
            // environment's and the user's packages for the same reason.
            execl(c_SystemPython, c_SystemPython, "-I", STOCK_SERVER, certificate.c_str(), key.c_str(),
                  portFile.c_str(), nullptr);
            // Reached only if execl failed. _exit skips the exit handlers and stream buffers
            // inherited from the parent, and the wait below sees the child end.
            _exit(127);
        }
        close(log);
        close(input[0]);
        // Held open until the destructor, so the child's standard input does not end while the
        // object lives.
        m_Input = input[1];
        // However long a loaded machine takes to start it, and no longer than it lives.
        if (Testing::Eventually([&] { return std::filesystem::exists(portFile) || HasEnded(); }) && !HasEnded()) {
            std::ifstream(portFile) >> m_Port;
        }
    }
    ~StockServer() {
        close(m_Input);
        // Once the child has been reaped its process id may belong to another process, so it is
        // signalled only while it still runs. The blocking waitpid then leaves no zombie.
        if (!HasEnded()) {
            kill(m_Process, SIGTERM);
            waitpid(m_Process, &m_Status, 0);
        }
    }
    int Port() const { return m_Port; }

    /// Whether it ended, and what it printed, for a failing test's message.
    std::string Story() {
        std::ostringstream story;
        // m_Status is the raw wait status and not the exit code: on Linux, a failed execl shows as
        // 32512, which is 127 times 256.
        story << "\nThe stock server " << (HasEnded() ? fmt::format("ended ({})", m_Status) : "runs") << " on port "
              << m_Port << " and printed:\n"
              << std::ifstream(m_Log).rdbuf();
        return story.str();
    }

private:
    bool HasEnded() {
        // With WNOHANG, waitpid returns 0 while the child runs and its id just once, when it reaps
        // it. m_Ended remembers that, as later calls would fail.
        if (!m_Ended && waitpid(m_Process, &m_Status, WNOHANG) == m_Process) {
            m_Ended = true;
        }
        return m_Ended;
    }

    std::filesystem::path m_Log;
    pid_t m_Process = 0;
    int m_Input = -1;
    int m_Port = 0;
    int m_Status = 0;
    bool m_Ended = false;
};

TEST_F(Transport, ReadsTheStatusThatAStockServerSendsAsTrailers) {
    StockServer server(Servers().Folder());
    ASSERT_NE(server.Port(), 0) << server.Story();
    const auto error = AwaitError(Discover(Caller(fmt::format("https://127.0.0.1:{}", server.Port()))));
    EXPECT_EQ(CodeOf(error), 5) << MessageOf(error) << server.Story();
    EXPECT_EQ(MessageOf(error), "Nothing is served here") << server.Story();
    try {
        // The correlation id is only on the typed exception, so the stored error is thrown again
        // to reach it.
        std::rethrow_exception(error);
    } catch (const Kavrin::KavrinSdkException& failure) {
        EXPECT_EQ(failure.CorrelationId(), "stock-correlation-7");
    } catch (...) {
        ADD_FAILURE() << "The call failed with another exception than the SDK's: " << MessageOf(error);
    }
}

}  // namespace
