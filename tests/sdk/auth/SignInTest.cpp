#include "engine/core/crypto/Base64.h"
#include "engine/core/time/DateTime.h"
#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/core/channels/KavrinEngineCaller.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

using Kavrin::AuthorizationComponent;
using Kavrin::OnlineState;

std::vector<std::uint8_t> SteamTicket() {
    return {20, 0, 255};
}

class SignIn : public Testing::SdkFixture {
protected:
    void SetUp() override {
        m_Client = MakeClient();
        m_Auth = m_Client->Call<AuthorizationComponent>();
    }

    // Has to come before a sign-in that should succeed: without it SignInZelmo fails with code
    // 121, as the first test shows.
    void Discover() { Await(m_Auth->GetEnvironmentInfo()); }

    // Compares whole call names, so a SignInPsnToken entry does not count as SignInPsn. The count
    // covers the servers' whole record, so it also includes calls made earlier in the same test.
    int CallsOf(const std::string& call) {
        int count = 0;
        for (const auto& entry : Servers().Received("sdk.call")) {
            count += entry.at("call") == call ? 1 : 0;
        }
        return count;
    }

    // Members are destroyed in reverse order, so the test's reference to the component is dropped
    // before the client goes.
    std::unique_ptr<Kavrin::KavrinSdk> m_Client;
    std::shared_ptr<AuthorizationComponent> m_Auth;
};

TEST_F(SignIn, SignsInThroughEveryProviderOnItsOwnPath) {
    EXPECT_EQ(CodeOf(AwaitError(m_Auth->SignInZelmo("ann"))), 121);
    Discover();
    struct Case {
        std::string call;
        // A function and not a ready task, because the loop below starts each sign-in twice: once
        // to succeed and once to be refused. The coroutine lambdas reach their captures through
        // the closure, so signIns has to outlive the tasks made from it.
        std::function<Kavrin::Task<void>()> signIn;
    };
    const std::vector<Case> signIns = {
        {"SignInZelmo",
         [&]() -> Kavrin::Task<void> {
             auto pending = m_Auth->SignInZelmo("ann");
             co_await pending;
         }},
        {"SignInEpicOnlineServices",
         [&]() -> Kavrin::Task<void> {
             auto pending = m_Auth->SignInEpicOnlineServices("e");
             co_await pending;
         }},
        {"SignInSteam",
         [&]() -> Kavrin::Task<void> {
             // The length passed is the ticket's exact size, three bytes; a larger one would be
             // refused with code 120.
             auto pending = m_Auth->SignInSteam(SteamTicket(), 3);
             co_await pending;
         }},
        {"SignInPsn",
         [&]() -> Kavrin::Task<void> {
             auto pending = m_Auth->SignInPsn("code", -1);
             co_await pending;
         }},
        {"SignInPsnToken",
         [&]() -> Kavrin::Task<void> {
             auto pending = m_Auth->SignInPsnToken("id");
             co_await pending;
         }},
        {"SignInStadia",
         [&]() -> Kavrin::Task<void> {
             auto pending = m_Auth->SignInStadia("s");
             co_await pending;
         }},
        {"SignInXbox",
         [&]() -> Kavrin::Task<void> {
             auto pending = m_Auth->SignInXbox("x");
             co_await pending;
         }},
        {"SignInMsStore",
         [&]() -> Kavrin::Task<void> {
             auto pending = m_Auth->SignInMsStore("x", "store");
             co_await pending;
         }},
        {"SignInNintendo",
         [&]() -> Kavrin::Task<void> {
             auto pending = m_Auth->SignInNintendo("n");
             co_await pending;
         }},
        {"SignInOculus",
         [&]() -> Kavrin::Task<void> {
             auto pending = m_Auth->SignInOculus(42, "nonce");
             co_await pending;
         }},
    };
    for (const auto& [call, signIn] : signIns) {
        Await(signIn());
        EXPECT_EQ(m_Client->State(), OnlineState::Online) << call;
        // A second sign-in while online is refused with 123. Signing out afterwards lets the next
        // provider start from offline.
        EXPECT_EQ(CodeOf(AwaitError(signIn())), 123) << call;
        Await(m_Auth->SignOutUser());
        // Two attempts but one recorded call: the refused one never reached the server.
        EXPECT_EQ(CallsOf(call), 1) << call;
    }
    // These three also go through while online.
    Await(m_Auth->SignInZelmo("ann"));
    // The code is requested while signed in and then used up by SignInStandaloneCode two lines
    // below, so this order matters.
    const auto code = Await(m_Auth->GetStandaloneSignInCode());
    Await(m_Auth->SignInZelmoAuthTicket("ticket"));
    Await(m_Auth->SignInStandaloneCode(code.StandaloneCode()));
    Await(m_Auth->SignInTool());
    for (const char* call : {"SignInZelmoAuthTicket", "SignInStandaloneCode", "SignInTool"}) {
        EXPECT_EQ(CallsOf(call), 1) << call;
    }
    EXPECT_EQ(m_Auth->UserId(), "zelmo-ann");
}

TEST_F(SignIn, PublishesTheSessionAndRefreshesTheToken) {
    // Sent before the sign-in, so the session starts with a refresh time of 30 seconds. Both later
    // steps of 31 seconds go just past it.
    Servers().Command("sdk refresh 30");
    Discover();
    Engine::WallClock::Set(Engine::DateTime::UtcNow());
    const auto answer = Await(m_Auth->SignInZelmo("ann"));
    // The observer is a temporary that ends with this statement; auto copies what State() returns,
    // so the session stays usable.
    const auto session = m_Client->States()->CreateLinkedObserver<Kavrin::SdkSessionInfo>()->State();
    EXPECT_EQ(session->UserId, "zelmo-ann");
    EXPECT_EQ(session->SessionId, answer.Data()->UserContext()->Data()->KernelSessionId());
    EXPECT_EQ(m_Auth->KernelSessionId(), session->SessionId);
    const auto user = m_Client->States()->CreateLinkedObserver<Kavrin::UserContextWrapper>()->State();
    EXPECT_TRUE(user->Context->Equals(*answer.Data()->UserContext()));

    // No time has passed since the sign-in, so this pass must not refresh. After 31 seconds the
    // next one must, exactly once.
    Await(m_Client->Update());
    EXPECT_EQ(CallsOf("RefreshUser"), 0);
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(31));
    Await(m_Client->Update());
    EXPECT_EQ(CallsOf("RefreshUser"), 1);
    EXPECT_EQ(m_Client->State(), OnlineState::Online);
    // The refreshed token is the one that the back end accepts now.
    const auto code = Await(m_Auth->GetStandaloneSignInCode());
    EXPECT_FALSE(code.StandaloneCode().empty());

    // Makes the next refresh fail. Update itself still completes: the failure shows as one logged
    // error, the Offline state and an emptied token.
    Servers().Command("sdk revoke");
    Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(31));
    Await(m_Client->Update());
    EXPECT_EQ(m_Client->State(), OnlineState::Offline);
    EXPECT_EQ(Log->In("SDK/Error/AuthorizationComponent").size(), 1u);
    const auto channel = m_Client->Channels()->TryGetChannel("Kavrin.Global.Api.Auth.AuthorizationApi");
    EXPECT_EQ(std::static_pointer_cast<Kavrin::KavrinEngineCaller>(channel->GetInvoker())->Token(), "");
    // Signing in again works without another Discover, so going offline keeps the endpoints.
    Await(m_Auth->SignInZelmo("ann"));
}

TEST_F(SignIn, RefusesABadTicketBeforeAnythingElse) {
    Discover();
    // Being online is deliberate. A valid ticket would now get 123, so the 120 below proves that
    // the ticket is checked before the state.
    Await(m_Auth->SignInZelmo("ann"));
    // No ticket, an empty one, a zero length, a length of 3 for two bytes, and a negative length.
    const std::vector<std::pair<std::optional<std::vector<std::uint8_t>>, int>> tickets = {
        {std::nullopt, 1},
        {std::vector<std::uint8_t>{}, 0},
        {std::vector<std::uint8_t>{1}, 0},
        {std::vector<std::uint8_t>{1, 2}, 3},
        {std::vector<std::uint8_t>{1, 2}, -1}};
    for (const auto& [ticket, length] : tickets) {
        const auto error = AwaitError(m_Auth->SignInSteam(ticket, length));
        EXPECT_EQ(CodeOf(error), 120) << length;
        EXPECT_EQ(MessageOf(error), "Invalid ticket array length");
    }
    // Only the first two bytes are written, each followed by a comma, so 255 is left out and a
    // comma stands before the bracket.
    EXPECT_EQ(AuthorizationComponent::TicketText({20, 0, 255}, 2), "[20,0,]");
    EXPECT_EQ(CallsOf("SignInSteam"), 0);
}

TEST_F(SignIn, StaysOfflineWhenTheAnswerIsIncompleteOrAFailure) {
    Discover();
    Servers().Command("sdk fail SignInZelmo 401 \"No such login\"");
    const auto refused = AwaitError(m_Auth->SignInZelmo("ann"));
    EXPECT_EQ(CodeOf(refused), 401);
    EXPECT_EQ(MessageOf(refused), "No such login");
    // A successful reply with an empty body counts as a failure, code 105, and must leave neither
    // an online state nor a request context.
    Servers().Command("reply SignInZelmo 200 \"\"");
    EXPECT_EQ(CodeOf(AwaitError(m_Auth->SignInZelmo("ann"))), 105);
    EXPECT_EQ(m_Client->State(), OnlineState::Offline);
    EXPECT_EQ(m_Client->States()->CreateLinkedObserver<Kavrin::RequestContextWrapper>()->State(), nullptr);
    EXPECT_THROW(Await(m_Auth->SignInZelmo(std::nullopt)), Kavrin::Contracts::ArgumentNullError);
}

TEST_F(SignIn, KeepsSecretsTokensAndSignaturesOutOfTheLog) {
    Discover();
    const auto answer = Await(m_Auth->SignInZelmo("ann"));
    Await(m_Auth->GetStandaloneSignInCode());
    // Disposed before the log is read, so that the lines written during shutdown are searched too.
    Await(m_Client->DisposeAsync());
    const std::string log = Log->All();
    const std::string signature = answer.Data()->UserContext()->Signature();
    for (const std::string& secret : {*PublishedSettings()->SecretKey, answer.Data()->RequestContext()->Token()}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
    }
    // Searched in Base64, the form in which a logged message would show the signature's bytes.
    EXPECT_EQ(log.find(Engine::Base64::Encode(signature)), std::string::npos);
    // These two lines must be present; otherwise an empty log would pass the searches above.
    EXPECT_NE(log.find("SDK/Network/Kavrin.Global.Api.Auth.AuthorizationApi/SignInZelmo/Request"), std::string::npos);
    EXPECT_NE(log.find("Unregistering component: AuthorizationComponent"), std::string::npos);
}

}  // namespace
