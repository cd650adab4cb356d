#include "ErrorCode.pb.h"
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

TEST_F(FactLog, EveryKindOfArgumentReachesTheServiceAsLogged) {
    using Kavrin::LogArgument;
    const Engine::DateTime time =
        Engine::DateTime(2025, 3, 1, 18, 30, 0, Engine::DateTimeKind::Utc).AddMilliseconds(500);
    const std::vector<LogArgument> arguments{
        *Engine::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e"),
        true,
        'Z',
        std::int8_t{-8},
        std::uint8_t{200},
        std::int16_t{-1600},
        std::uint16_t{60000},
        -70000,
        4'000'000'000U,
        std::int64_t{-5'000'000'000'000},
        std::uint64_t{18'000'000'000'000'000'000U},
        2.5F,
        -0.125,
        *Kavrin::Decimal::Parse("-79228162514264337593543950.335"),
        time,
        Engine::DateTime(1969, 12, 31, 23, 59, 59, Engine::DateTimeKind::Utc),
        "text",
        LogArgument::Enumeration(Kavrin::Global::Api::Errors::ErrorCodeValues::SdkInternalError),
        LogArgument::Enumeration(static_cast<Kavrin::Global::Api::Errors::ErrorCode>(99999)),
        nullptr};
    m_Client->Logger()->Log(Kavrin::KavrinLogType::Message, "Game/Kinds", "All kinds", arguments);
    const auto facts = PackAndSend();
    const auto* fact = Find(facts, "All kinds");
    ASSERT_NE(fact, nullptr);
    EXPECT_EQ(fact->at("arguments"),
              "0f8fad5b-d9cb-469f-a165-70867728950e|true|Z|-8|200|-1600|60000|-70000|4000000000|-5000000000000|"
              "18000000000000000000|2.5|-0.125|-79228162514264337593543950.335|2025-03-01T18:30:00.500Z|"
              "1970-01-01T00:00:00.000Z|text|ErrorCode.SdkInternalError|ErrorCode.99999|");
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

TEST(FactPacks, WriteIdentifiersDecimalsAndTimesInTheirBinaryForms) {
    const Kavrin::FactEntry entry(
        "", std::nullopt, "",
        {*Engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff"), *Kavrin::Decimal::Parse("-1.05"),
         Engine::DateTime::FromUnixMilliseconds(258), Engine::DateTime(1969, 7, 20), 1.5F});
    const auto [index, data] = Kavrin::FactPackBuilder::BuildBody({entry}, entry.Time);
    EXPECT_EQ(index.substr(16), std::string("\x05\0\0\0\0\0\0\0", 8));
    EXPECT_EQ(data, std::string("\x01\x33\x22\x11\x00\x55\x44\x77\x66\x88\x99\xAA\xBB\xCC\xDD\xEE\xFF"
                                "\x0F\x69\0\0\0\0\0\0\0\0\0\0\0\0\0\x02\x80"
                                "\x10\x02\x01\0\0\0\0\0\0"
                                "\x10\0\0\0\0\0\0\0\0"
                                "\x0D\0\0\xC0\x3F",
                                17 + 17 + 9 + 9 + 5));
    EXPECT_EQ(entry.Size, 12 + 16 + 16 + 8 + 8 + 4);
}

}  // namespace
