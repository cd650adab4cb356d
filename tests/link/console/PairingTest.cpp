#include <gmock/gmock.h>

#include "engine/core/storage/Files.h"
#include "engine/core/storage/Preferences.h"
#include "link/pairing/ConsoleConnector.h"
#include "link/pairing/IPManager.h"
#include "tests/link/console/ConsoleFixture.h"

namespace Quorvel::Companion {
namespace {

// Must match the key the connector stores under, since tests read and replace the value behind its
// back.
constexpr const char* c_StoredKey = "QuorvelCompanionPairingInfos";

class Pairing : public Testing::ConsoleFixture {
protected:
    // Builds a reply the way the service delivers it: "result" holds JSON in Base64, and Decode
    // fills "Result" from it. The code is pasted in unescaped, so it must not contain quotes or
    // backslashes.
    static Reply ReplyWithCode(const std::string& code) {
        Reply reply;
        reply.success = true;
        reply.result = Base64::Base64Utf8Convert(R"({"gameLocalPort":7,"code":")" + code + R"("})");
        reply.Decode();
        return reply;
    }

    std::vector<std::string> StoredCodes() const {
        std::vector<std::string> codes;
        for (const Reply& reply : Connector().GetPersistedPairingInfos<Reply>()) {
            codes.push_back(reply.Result.value().code);
        }
        return codes;
    }
};

TEST_F(Pairing, EachEditionPostsItsIdentityAsEscapedBase64) {
    Choose(Engine::Edition::ZR2024);
    const Answer wrong = SendCode("0000");
    // A wrong code is still a proper answer: the refusal shows in the success flag, not in the
    // error.
    EXPECT_EQ(wrong.Error, CompanionErrors::NoError);
    EXPECT_FALSE(wrong.Response.value().success);
    EXPECT_EQ(standIns.Received("web").at(0).at("body"),
              "cGFpcmluZ0NvZGU9MDAwMCZjb21wYW5pb25Db2RlPUNPTVBBTklPTjIwMjQmY2xpZW50VmVyc2lvbj0xLjAmcGxhdGZvcm09QW5kcm9p"
              "ZA%3d%3d");

    Choose(Engine::Edition::ZR2025);
    EXPECT_EQ(Pair().Result.value().gameLocalIp, "127.0.0.1");
    // Index 1, because the 2024 edition's request above was recorded first.
    EXPECT_EQ(standIns.Received("pairing.companion").at(1).at("companionCode"), "COMPANION2025");
}

TEST_F(Pairing, EveryFailureGivesOneCallbackWithItsError) {
    using enum CompanionErrors;
    // HasReply is separate from Error because NoError does not promise a reply: the "empty" case
    // gives neither, so callers must test the optional.
    struct Case {
        const char* Command;
        CompanionErrors Error;
        bool HasReply;
    };
    const Case cases[] = {
        {"fail /companionconnect 503", Maintenance, false},
        {"fail /companionconnect 403", BadParameter, false},
        {"fail /companionconnect 500", UnknownError, false},
        {"fail /companionconnect cut", UnknownError, false},
        {"fail /companionconnect endless", UnknownError, false},
        {"fail /companionconnect oversized=0.07", UnknownError, false},
        {"fail /companionconnect garbage", DeserialisationError, false},
        {"fail /companionconnect empty", NoError, false},
        {R"(reply /companionconnect 200 '{"success":true,"result":"secret')", DeserialisationError, false},
        {R"(reply /companionconnect 200 '{"success":true,"result":"?"}')", NoError, true},
        {R"(reply /companionconnect 200 '{"success":false,"Result":{"code":"x"}}')", NoError, true},
    };
    for (const Case& each : cases) {
        standIns.Command(each.Command);
        const Answer answer = SendCode("0000");
        EXPECT_EQ(answer.Error, each.Error) << each.Command;
        EXPECT_EQ(answer.Response.has_value(), each.HasReply) << each.Command;
        // Holds even where a reply arrives: "?" is no Base64, and a "Result" sent by the service
        // itself is not taken over.
        EXPECT_FALSE(answer.Response && answer.Response->Result) << each.Command;
    }
    // One line each for "garbage" and for the JSON that breaks off. The text of the latter must
    // stay out of the log, as the check for "secret" shows.
    EXPECT_EQ(CountLogged("Exception deserializing WebSendCodeRequest response "), 2);
    EXPECT_EQ(CountLogged("The answer is larger than 64 KB"), 2);
    EXPECT_FALSE(Logged("secret"));

    const Engine::SettingOverride untrusted("net.trusted_certificate", "");
    EXPECT_EQ(SendCode(standIns.PairingCode()).Error, UnknownError);
}

TEST_F(Pairing, ACallbackThatThrowsIsCalledAgain) {
    std::vector<CompanionErrors> errors;
    Connector().SendCode("0000", [&errors](CompanionErrors error, const auto& reply) {
        errors.push_back(error);
        // Throws on the first call only, as the second brings the error without a reply. A
        // callback must therefore bear being run twice for one request.
        if (reply) {
            throw std::runtime_error("faulty");
        }
    });
    ASSERT_TRUE(RunUntil([&errors] { return !errors.empty(); }));
    EXPECT_THAT(errors, testing::ElementsAre(CompanionErrors::NoError, CompanionErrors::DeserialisationError));
    EXPECT_TRUE(Logged("Exception on WebSendCodeRequest response callback faulty"));
}

TEST_F(Pairing, AConsoleRegistersAndAPhoneFindsItByItsCode) {
    Console::ConsoleConnector console(Connector().Behaviour(), "title", "4321");
    std::optional<Console::ConsoleConnectResponse> granted;
    console.RequestCode([&granted](auto, const auto& reply) { granted = reply; });
    // A failed request leaves this empty, so the wait runs out instead of passing on a missing
    // reply.
    ASSERT_TRUE(RunUntil([&granted] { return granted.has_value(); }));

    const auto found = SendCode(granted->Result.value().code).Response.value().Result.value();
    EXPECT_EQ(found.gameLocalPort, 4321);
    EXPECT_EQ(found.gameLocalIp, IPManager::GetIP(IPManager::ADDRESSFAM::IPv4));
    EXPECT_THAT(IPManager::GetAllIPs(IPManager::ADDRESSFAM::IPv4, true),
                testing::Contains("127.0.0.1      lo  Loopback"));
}

TEST_F(Pairing, TheStoredValueDeciphersWithOpenSsl) {
    const Reply reply = ReplyWithCode("k");
    Connector().LocalPersist(reply);
    const std::string cipher = WriteFile("cipher", Engine::Preferences::GetString(c_StoredKey));
    // Fixes the storage format independently of the program's own cipher code: two-key triple DES
    // under an MD5 digest, whose 32 hex digits are the 16 bytes of key. printf is used because a
    // trailing newline would change the digest.
    const std::string command = fmt::format(
        "openssl enc -d -des-ede -a -A -in {0} -out {0}.json -K $(printf CompanionPairing | md5sum | cut -c1-32)",
        cipher);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Engine::Files::ReadText(cipher + ".json"),
              R"({"Items":[{"success":true,"message":"","result":")" + reply.result +
                  R"(","Result":{"code":"k","gameLocalIp":"","gameLocalPort":7,"seed":0,"encKey":"","authKey":"",)"
                  R"("platform":"","titleId":"","version":""}}]})");
}

TEST_F(Pairing, ADamagedValueOrAnotherKeyReadsAsNoPairing) {
    Connector().LocalPersist(ReplyWithCode("k"));
    const std::string whole = Engine::Preferences::GetString(c_StoredKey);
    for (const std::string& damaged :
         {std::string("?"), whole.substr(0, 64), whole.substr(32), Encryption::Encrypt("{")}) {
        Engine::Preferences::SetString(c_StoredKey, damaged);
        ClearLog();
        EXPECT_TRUE(StoredCodes().empty());
        EXPECT_EQ(Errors().size(), 1u);
    }
    // The intact value goes back first, so that only the other key can explain the empty list.
    Engine::Preferences::SetString(c_StoredKey, whole);
    const Engine::SettingOverride otherKey("pairing.storage_key", "0123456789abcdef");
    EXPECT_TRUE(StoredCodes().empty());
}

TEST_F(Pairing, TheStoredListIsSharedByTheEditionsAndHoldsEachReplyOnce) {
    EXPECT_FALSE(Connector().PersistedPairingInfosExist());
    Connector().LocalPersist(ReplyWithCode("a"));
    Connector().LocalPersist(ReplyWithCode("b"));
    Choose(Engine::Edition::ZR2024);
    Restart();
    // LocalPersist replaces the list, so "a" is gone, while "b" outlasts both the restart and the
    // change of edition.
    EXPECT_THAT(StoredCodes(), testing::ElementsAre("b"));

    Connector().AddToLocalPersistance(ReplyWithCode("c"));
    // Already in the list, so it is neither added again nor moved behind "c".
    Connector().AddToLocalPersistance(ReplyWithCode("b"));
    EXPECT_THAT(StoredCodes(), testing::ElementsAre("b", "c"));
    Connector().DeletePersistedData(ReplyWithCode("b"));
    EXPECT_THAT(StoredCodes(), testing::ElementsAre("c"));
    Connector().DeletePersistedData();
    EXPECT_FALSE(Connector().PersistedPairingInfosExist());
}

TEST_F(Pairing, WithoutTheGameClientNothingIsStoredAndASecondManagerGoesAway) {
    const auto first = Engine::GameObject::Create("First")->AddComponent<QBGame::PairingManager>();
    first->InitPairingManager();
    Connector().LocalPersist(ReplyWithCode("a"));
    EXPECT_FALSE(Engine::Preferences::HasKey(c_StoredKey));

    const auto second = Engine::GameObject::Create("Second");
    second->AddComponent<QBGame::PairingManager>();
    // The second manager removes its own object as it is added, with no frame in between, so the
    // reference already tests as null here.
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace Quorvel::Companion
