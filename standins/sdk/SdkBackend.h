#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "standins/frame/World.h"
#include "standins/sdk/ProtoWire.h"

namespace StandIns {

/// The online services' endpoint dispatcher and authorization service, spoken in the call framing over HTTPS. Checks
/// the title and its secret, signs the user contexts that it hands out and checks those signatures and the bearer
/// token on every call of a signed-in user. Commands let a test fail the next call with a status.
class SdkBackend : public Service {
public:
    explicit SdkBackend(World& world);

    /// The user that a call of a signed-in user stands for: its bearer token must be live, and the user context in
    /// the request must carry a signature of this back end and name that token's user. Otherwise the failure to send.
    std::variant<std::string, WebReply> CheckUser(const WebCall& call, const ProtoMessage& userContext) const;
    /// Serves every call of a service ("/<service>/<call>"), each of which fails as `sdk fail` asks before `serve`
    /// sees it.
    static void RouteCalls(World& world, const std::string& service,
                           std::function<WebReply(const WebCall&, const std::string&)> serve);
    /// The failure that `sdk fail` set for the next call of that name, which it forgets; or none.
    std::optional<WebReply> TakeFailure(const std::string& method);
    static WebReply Reply(const ProtoWriter& message);
    static WebReply Status(int status, const std::string& message);

private:
    struct Session {
        std::string UserId;
        std::string Provider;
    };
    struct Failure {
        int Status;
        std::string Message;
    };

    WebReply Dispatch(const WebCall& call);
    WebReply Authorize(const WebCall& call, const std::string& method);
    WebReply SignIn(const std::string& method, const ProtoMessage& request);
    WebReply SignInOther(const std::string& method, const ProtoMessage& request);
    WebReply SessionCall(const WebCall& call, const std::string& method, const ProtoMessage& request);

    /// Null when the title and its secret are right; else the failure to send.
    std::optional<WebReply> CheckTitle(const ProtoMessage& title) const;
    /// The bearer token's session, or null.
    const Session* Bearer(const WebCall& call) const;
    bool SignatureHolds(const ProtoMessage& userContext) const;
    ProtoWriter UserContext(const std::string& userId, const std::string& provider, const std::string& sessionId) const;
    ProtoWriter RequestContext(const Session& session);
    std::string NewId() const;

    /// An endpoint on this server for the service.
    ProtoWriter Endpoint(const std::string& service, int major, int minor) const;

    World& m_World;
    std::string m_TitleId;
    std::string m_TitleSecret;
    std::string m_SigningKey;
    // Short, so that a client is seen refreshing its token in a run of a few seconds.
    int m_RefreshAfterSeconds = 5;
    std::map<std::string, Session> m_Tokens;
    std::set<std::string> m_StandaloneCodes;
    std::map<std::string, Failure> m_Failures;
};

}  // namespace StandIns
