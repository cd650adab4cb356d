/*
 * Checks how an app's version is matched against the entries the server offers, and that failures
 * on the way end in status 0. A test puts the version into the device profile, scripts the served
 * entries, and steps frames until the retriever's callback brings a status, where 1 means that an
 * environment was chosen. By then the backend session already carries the title id of that
 * environment. A retriever that failed can be asked again, while one that succeeded does not
 * download a second time. Version parsing and comparison are tested directly, without a server.
 */
#include "engine/core/device/Device.h"
#include "engine/scene/FrameLoop.h"
#include "online/backend/BackendSession.h"
#include "online/config/ServerConfigRetriever.h"
#include "online/config/VersionStruct.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Testing {
namespace {

using namespace Quorvel::PlayfabOnline;

class ServerConfiguration : public EngineFixture {
public:
    static void Pump() { Engine::FrameLoop::Step(0.0); }

    /// Serves `versions` to an app of `appVersion` and answers the callback's status, or nothing when none came.
    std::optional<unsigned> Configure(ServerConfigRetriever& retriever, const std::string& appVersion,
                                      const std::string& versions) {
        // The device profile is shared by the whole process, so each call sets the version anew
        // before the retriever is asked.
        Engine::Device::Profile().Version = appVersion;
        standIns.Command("config versions " +
                         std::string(retriever.GetEdition() == Engine::Edition::ZR2024 ? "2024" : "2025") + " " +
                         versions);
        std::optional<unsigned> status;
        retriever.ConfigureServerEnvironnement([&status](unsigned value) {
            status = value;
            titleAtCallback = Quorvel::Backend::BackendSession::TitleId();
        });
        // This also gives up when no callback comes; the status is then empty and equals neither 0
        // nor 1 in the callers' checks.
        EXPECT_TRUE(Eventually([&status] { return status.has_value(); }, &Pump));
        return status;
    }

    StandIns standIns;
    // Static so that the callback can write it without capturing the fixture. It holds the title
    // id as it stood inside the callback, which shows that the session was set before the status
    // was reported.
    static inline std::string titleAtCallback;
};

TEST_F(ServerConfiguration, ChoosesTheFirstEntryOfTheAppsMajorAndMinorVersion) {
    ServerConfigRetriever retriever(Engine::Edition::ZR2025);
    // For app 2.1.3 the entry 1.0 differs in its major number and 2.1 fits. The build number is
    // not compared, so the list's order decides and the later 2.1.5 is not reached.
    EXPECT_EQ(Configure(retriever, "2.1.3", "1.0 2.1 2.1.5"), 1u);
    ASSERT_TRUE(retriever.Config().Env);
    EXPECT_EQ(retriever.Config().Env->version, "2.1");
    EXPECT_EQ(titleAtCallback, "ZR25A");
    EXPECT_TRUE(retriever.Config().Env->cdnPublicAddress.ends_with("/content/public/zr2025/"));

    // Once available, nothing is asked again and the callback stays silent.
    bool called = false;
    retriever.ConfigureServerEnvironnement([&called](unsigned) { called = true; });
    // Silence has no event to wait for, so a fixed number of frames gives a wrong callback time to
    // arrive.
    Step(30);
    EXPECT_FALSE(called);
    EXPECT_EQ(standIns.Received("config.document").size(), 1u);
}

TEST_F(ServerConfiguration, RefusesAnAppThatNoEntryServes) {
    struct Case {
        std::string served;
        bool noMatchLine;
    };
    ExpectError("ServerConfig: Failed to retrieve/set Server configuration");
    // Allowed rather than expected, because only the list without a fitting entry logs this line;
    // an empty list fails without it.
    AllowErrors("ServerConfig: Didn't found any configured version to connect to");
    for (const Case& test : {Case{"2.9 3.1", true}, Case{"", false}}) {
        // Without this the line logged by the first case would still be found in the second, where
        // it must be absent.
        ClearLog();
        ServerConfigRetriever retriever(Engine::Edition::ZR2025);
        EXPECT_EQ(Configure(retriever, "3.0.0", test.served), 0u) << test.served;
        EXPECT_EQ(Logged("Didn't found any configured version to connect to"), test.noMatchLine) << test.served;
        EXPECT_FALSE(retriever.Config().Env);
    }
}

TEST_F(ServerConfiguration, AnUnreadableVersionOrAFailedDownloadLeavesItUnavailable) {
    AllowErrors("ServerConfig: Failed to retrieve/set Server configuration");
    AllowErrors("DownloadRequest ");
    AllowErrors("Not a version");
    ServerConfigRetriever retriever(Engine::Edition::ZR2025);
    // An entry that cannot be parsed ends the attempt with status 0 and a log line that quotes it;
    // the exception does not reach the caller.
    EXPECT_EQ(Configure(retriever, "1.0", "1.x"), 0u);
    EXPECT_TRUE(Logged("Not a version: \"1.x\""));

    standIns.Command("fail /config/ 503");
    EXPECT_EQ(Configure(retriever, "1.0", "1.0"), 0u);
    EXPECT_TRUE(Logged("HTTP Error: 503 Service Unavailable"));

    // A later attempt downloads again.
    EXPECT_EQ(Configure(retriever, "1.0", "1.0"), 1u);
}

TEST_F(ServerConfiguration, AnAnswerPastItsCapLeavesItUnavailableUntilAWholeOneComes) {
    AllowErrors("ServerConfig: Failed to retrieve/set Server configuration");
    ServerConfigRetriever retriever(Engine::Edition::ZR2025);
    for (const char* fault : {"endless", "oversized=4.01"}) {
        standIns.Command(std::string("fail /config/ ") + fault);
        EXPECT_EQ(Configure(retriever, "1.0", "1.0"), 0u) << fault;
        ExpectError("Error: The answer is larger than 4 MB");
    }
    // The same retriever succeeds once the faults are used up, so a refused answer leaves nothing
    // behind that blocks a later attempt.
    EXPECT_EQ(Configure(retriever, "1.0", "1.0"), 1u);
}

// Inside the cap as a list of single digits: refused as unreadable before its tree is built whole.
TEST_F(ServerConfiguration, AnAnswerOfTooManyValuesLeavesItUnavailable) {
    AllowErrors("ServerConfig: Failed to retrieve/set Server configuration");
    AllowErrors("the JSON text makes more than 100000 values");
    ServerConfigRetriever retriever(Engine::Edition::ZR2025);
    standIns.Command("fail /config/ digits");
    EXPECT_EQ(Configure(retriever, "1.0", "1.0"), 0u);
    EXPECT_TRUE(Logged("the JSON text makes more than 100000 values"));
    EXPECT_EQ(Configure(retriever, "1.0", "1.0"), 1u);
}

TEST_F(ServerConfiguration, ATitleIdThatWouldChangeTheBackendsAddressLeavesItUnavailable) {
    ExpectError("ServerConfig: Failed to retrieve/set Server configuration");
    AllowErrors("The configured title id is not one");
    // The title id becomes part of the backend's address. Put in unchecked, the first sample would
    // alter the path, the second would turn what follows the @ into the host, and the third would
    // start a query.
    for (const char* title : {"ZR25A/../other", "x@elsewhere", "ZR25A?x=1"}) {
        ClearLog();
        standIns.Command(std::string("config title 2025 '") + title + "'");
        ServerConfigRetriever retriever(Engine::Edition::ZR2025);
        EXPECT_EQ(Configure(retriever, "1.0", "1.0"), 0u) << title;
        EXPECT_FALSE(retriever.Config().Env) << title;
        EXPECT_TRUE(Logged(std::string("The configured title id is not one: \"") + title + "\"")) << title;
        // Refusing is not enough by itself: the session must not have taken the id over before the
        // check.
        EXPECT_NE(Quorvel::Backend::BackendSession::TitleId(), title);
    }
}

TEST_F(ServerConfiguration, TheOlderEditionAsksItsOwnHost) {
    ServerConfigRetriever retriever(Engine::Edition::ZR2024);
    EXPECT_EQ(Configure(retriever, "1.0.7", "1.0"), 1u);
    EXPECT_EQ(titleAtCallback, "ZR24A");
    // The server notes which edition's host was asked, so this tells the two hosts apart even
    // though both could serve an entry 1.0.
    const auto asked = standIns.Received("config.document");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].at("edition"), "2024");
    EXPECT_EQ(asked[0].at("platform"), "Android");
}

TEST(VersionStruct, ParsesTwoOrThreeNumbersAndRefusesTheRest) {
    struct Case {
        const char* text;
        int major, minor, build;
    };
    for (const Case& test : {Case{"2.1", 2, 1, 0}, Case{"2.1.5", 2, 1, 5}, Case{"10.0.3.9", 10, 0, 3}}) {
        const VersionStruct version = VersionStruct::Parse(test.text);
        EXPECT_EQ(version.Major, test.major) << test.text;
        EXPECT_EQ(version.Minor, test.minor) << test.text;
        EXPECT_EQ(version.Build, test.build) << test.text;
    }
    // At least two numbers are needed, and each part that is read must be a whole number. The last
    // sample is too large for a 32-bit int, and it must give the same exception type as the
    // malformed ones, so callers need to catch only one.
    for (const char* bad : {"", "2", "2.", "a.1", "2.1.x", "2.99999999999"}) {
        EXPECT_THROW(VersionStruct::Parse(bad), std::invalid_argument) << bad;
    }
    EXPECT_TRUE(VersionStruct::Parse("2.1").IsInferiorOrEqual(VersionStruct::Parse("2.1.0")));
    // The minor number decides before the build is looked at: 1 is below 2, so the build of 4 does
    // not matter.
    EXPECT_FALSE(VersionStruct::Parse("2.1.4").IsSuperiorOrEqual(VersionStruct::Parse("2.2")));
    EXPECT_EQ(VersionStruct::Parse("3.2").ToString(), "3.2.0");
}

}  // namespace
}  // namespace Testing
