#include "engine/core/crypto/Base64.h"
#include "sdk/auth/AuthorizationComponent.h"
#include "sdk/services/facts/FactsComponent.h"
#include "tests/support/sdk/SdkFixture.h"

namespace {

class FactLog : public Testing::SdkFixture {
protected:
    void SetUp() override {
        Engine::WallClock::Set(Engine::DateTime::UtcNow());
        m_Client = MakeClient();
        m_Facts = m_Client->Call<Kavrin::FactsComponent>();
        const auto auth = m_Client->Call<Kavrin::AuthorizationComponent>();
        Await(auth->GetEnvironmentInfo());
        m_Answer = Await(auth->SignInZelmo("ann"));
    }

    /// Lets the writer's round pack what it holds and sends it.
    std::vector<Testing::StandIns::Entry> PackAndSend() {
        Engine::WallClock::Advance(Engine::TimeSpan::FromSeconds(61));
        EXPECT_TRUE(Testing::Eventually([&] { return m_Facts->QueuedPacks() >= 1; }));
        while (m_Facts->QueuedPacks() > 0) {
            Await(m_Client->Update());
        }
        return Servers().Received("sdk.fact");
    }

    static const Testing::StandIns::Entry* Find(const std::vector<Testing::StandIns::Entry>& facts,
                                                const std::string& text) {
        for (const auto& fact : facts) {
            if (fact.at("description").find(text) != std::string::npos ||
                fact.at("arguments").find(text) != std::string::npos) {
                return &fact;
            }
        }
        return nullptr;
    }

    std::unique_ptr<Kavrin::KavrinSdk> m_Client;
    std::shared_ptr<Kavrin::FactsComponent> m_Facts;
    Kavrin::Global::Api::Auth::SignInZelmoResponse m_Answer;
};

TEST_F(FactLog, RecordsLogLinesAndTheIdentityToTheLastByte) {
    m_Client->Logger()->Log(Kavrin::KavrinLogType::Warning, "Game/Score", "Score {0} of {1} by {2}",
                            {std::int8_t{-3}, nullptr, 'A'});
    m_Client->Logger()->Log(Kavrin::KavrinLogType::Message, "   ", "dropped", {});
    const auto facts = PackAndSend();
    const auto* score = Find(facts, "Score {0} of {1}");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->at("category"), "Game/Score");
    EXPECT_EQ(score->at("context"), "WARNING=");
    EXPECT_EQ(score->at("arguments"), "-3||A");
    EXPECT_EQ(Find(facts, "dropped"), nullptr);
    const auto* session = Find(facts, "KERNEL_SESSION_ID");
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->at("arguments"),
              "KERNEL_SESSION_ID|" + m_Answer.Data()->UserContext()->Data()->KernelSessionId());
    ASSERT_NE(Find(facts, "USER_ID|zelmo-ann"), nullptr);
    ASSERT_NE(Find(facts, "Entries: {0}, Total size: {1}"), nullptr);
}

TEST_F(FactLog, HoldNoSecretTokenOrSignature) {
    Await(m_Client->Call<Kavrin::AuthorizationComponent>()->GetStandaloneSignInCode());
    const auto facts = PackAndSend();
    std::string all;
    for (const auto& fact : facts) {
        all += fact.at("description") + fact.at("arguments") + fact.at("context") + "\n";
    }
    EXPECT_GT(facts.size(), 10u);
    EXPECT_EQ(all.find(*PublishedSettings()->SecretKey), std::string::npos);
    EXPECT_EQ(all.find(m_Answer.Data()->RequestContext()->Token()), std::string::npos);
    EXPECT_EQ(all.find(Engine::Base64::Encode(m_Answer.Data()->UserContext()->Signature())), std::string::npos);
}

TEST_F(FactLog, SendsAFinalPackAndStopsListening) {
    m_Client->Logger()->Log(Kavrin::KavrinLogType::Error, "Game/End", "Bye", {});
    const std::size_t listeners = m_Client->Logger()->OnLog.Count();
    Await(m_Client->DisposeAsync());
    EXPECT_EQ(m_Client->Logger()->OnLog.Count(), listeners - 1);
    const auto facts = Servers().Received("sdk.fact");
    const auto* bye = Find(facts, "Bye");
    ASSERT_NE(bye, nullptr);
    EXPECT_EQ(bye->at("final"), "true");
}

}  // namespace

namespace {

TEST(FactPacks, LayOutAFactByteForByte) {
    const Kavrin::FactEntry entry("ADF/GLOBAL_CONTEXT/UPDATE", std::nullopt, "'{0}' {1}", {"ROLE", "TOOL"});
    const auto [index, data] = Kavrin::FactPackBuilder::BuildBody({entry}, entry.Time.AddMilliseconds(-1500));
    EXPECT_EQ(index, std::string("\xDC\x05\0\0\0\0\0\0\xFF\xFF\xFF\xFF\x1A\0\0\0\x02\0\0\0\x24\0\0\0", 24));
    EXPECT_EQ(data, std::string("\x19"
                                "ADF/GLOBAL_CONTEXT/UPDATE"
                                "\x09'{0}' {1}"
                                "\x12\x04ROLE\x12\x04TOOL"));
}

}  // namespace
