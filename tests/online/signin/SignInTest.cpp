#include <gtest/gtest.h>

#include <algorithm>

#include "app/edition/GameManagerApp.h"
#include "app/edition/ManagersInitializer.h"
#include "app/save/DeviceId.h"
#include "app/services/zr2024/ServicesManager.h"
#include "app/services/zr2024/UserProfile.h"
#include "app/sheets/TimeRSD.h"
#include "engine/core/device/Device.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "online/save/GameSaveManager.h"
#include "online/save/SaveOutcome.h"
#include "online/signin/PlayfabManager.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/support/standins/StandIns.h"

namespace QBGame {
namespace {

/// One edition's sign-in manager with its facade and save manager, against the stand-ins' backend. There is no scene
/// with an avatar or profile manager, so the fixture ends a changed save's load with the save-loaded event as they do.
class SignIn : public Testing::FacadeFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    void SetUp() override {
        ManagersInitializer::InstallAssetLoader();
        ASSERT_TRUE(TimeRSD::Instance());
        const Engine::EditionScope scope(GetParam());
        MakeFacade(GetParam());
        Quorvel::GameSaveManager::OnGameLoaded(GetParam()).Subscribe(nullptr, [this](auto) {
            Quorvel::SaveOutcome::Of(GetParam()).OnSaveLoaded.Raise();
        });
        Manager().OnSaveLoaded.Subscribe(nullptr, [this] { ++loaded; });
        Manager().OnSaveRecoveryFailed.Subscribe(nullptr,
                                                 [this](const std::string& reason) { failures.push_back(reason); });
        AllowErrors("Did not retrieve playfab account");
        AllowErrors("[PlayfabWrapper].HandleCommonError");
        // The content server's seasons files and song lists belong to another layer's content.
        AllowErrors("SeasonsConfig");
        AllowErrors("songs-lists");
        AllowErrors("Cdn Songs Retrieved Error");
        // The strict 2024 import names the themes of the invented songs that its edition lacks.
        AllowErrors("[ReadSongs]");
    }

    PlayfabManager& Manager() { return *PlayfabManager::Instance(GetParam()); }
    bool Online() const { return GameManagerApp::IsOnlineMode(GetParam()); }
    bool Is2024() const { return GetParam() == Engine::Edition::ZR2024; }
    float Interval() const { return TimeRSD::Instance()->PlayfabConnectionCheckInterval; }
    std::size_t Logins() const {
        std::size_t count = 0;
        for (const auto& entry : standIns.Received("backend.login")) {
            count += entry.at("operation") == "LoginWithAndroidDeviceID" ? 1 : 0;
        }
        return count;
    }
    /// The reason as this edition gives it.
    std::string Reason(const std::string& text) const { return Is2024() ? std::string() : text; }

    /// Runs one attempt and waits for its outcome.
    bool Attempt() {
        const std::size_t before = loaded + failures.size();
        PlayfabManager::GetPlayfabSave(GetParam());
        return WaitUntilReal([&] { return loaded + failures.size() > before; });
    }

    void LinkThePhone() { standIns.Command("backend link " + DeviceId()); }

    Testing::StandIns standIns;
    int loaded = 0;
    std::vector<std::string> failures;
};

TEST_P(SignIn, AnUnlinkedPhoneIsToldOnceAndNotAskedAgain) {
    ASSERT_TRUE(Attempt());
    EXPECT_EQ(failures, std::vector<std::string>{Reason("Did not retrieve playfab account")});
    EXPECT_FALSE(Online());
    EXPECT_FALSE(Manager().SearchingConnection());
    Wait(Interval() * 3);
    EXPECT_FALSE(WaitUntilReal([&] { return Logins() > 1; }, 1.0));
}

TEST_P(SignIn, ALinkedPhoneGoesOnlineAndReloadsTheSaveOnceAnInterval) {
    LinkThePhone();
    ASSERT_TRUE(Attempt());
    ASSERT_EQ(loaded, 1) << (failures.empty() ? "" : failures[0]);
    EXPECT_TRUE(Online());
    EXPECT_TRUE(Manager().ServerConfigRetrieved());
    // The sign-in also fetched the song lists and the seasons of the content server.
    const auto fetched = [this](const std::string& part) {
        const auto calls = standIns.Received("web");
        return std::ranges::any_of(calls,
                                   [&](const auto& call) { return call.at("path").find(part) != std::string::npos; });
    };
    EXPECT_TRUE(WaitUntilReal([&] { return fetched("songs-lists") && fetched("Seasons"); }, 10.0));

    // A second request while signed in takes the held session and loads the save again.
    ASSERT_TRUE(Attempt());
    EXPECT_EQ(loaded, 2);
    if (!Is2024()) {
        EXPECT_EQ(Logins(), 1U);
    }

    Wait(Interval() - 1.0f);
    EXPECT_EQ(loaded, 2);
    Wait(1.5f);
    EXPECT_TRUE(WaitUntilReal([&] { return loaded == 3; }));

    // The home screen's switch freezes the reload, however long it stays.
    if (!Is2024()) {
        Manager().BlockConnection = true;
        Wait(Interval() * 3);
        Step(5);
        EXPECT_EQ(loaded, 3);
    }
}

TEST_P(SignIn, WithTheBackendDownTheAppGoesOfflineAndComesBackUnaided) {
    LinkThePhone();
    ASSERT_TRUE(Attempt());
    ASSERT_TRUE(Online());
    AllowErrors();

    standIns.Kill();
    Wait(Interval() + 0.5f);
    ASSERT_TRUE(WaitUntilReal([&] { return !Online(); }));
    EXPECT_TRUE(Manager().SearchingConnection());

    // Offline, one attempt an interval, each a failure.
    const std::size_t before = failures.size();
    for (int interval = 0; interval < 2; ++interval) {
        Wait(Interval() + 0.5f);
        ASSERT_TRUE(WaitUntilReal([&] { return failures.size() == before + interval + 1; }));
    }

    standIns.Restart();
    Wait(Interval() + 0.5f);
    EXPECT_TRUE(WaitUntilReal([&] { return Online(); }));
    // The sign-in's downloads of content files go on after the save; they end before the test does.
    static_cast<void>(WaitUntilReal([] { return false; }, 2.0, 1.0));
}

TEST_P(SignIn, AnExpiredSessionIsSignedInAgainAtTheNextInterval) {
    LinkThePhone();
    ASSERT_TRUE(Attempt());
    ASSERT_TRUE(Online());
    const std::size_t logins = Logins();
    AllowErrors("Playfab Not Authenticated");

    standIns.Command("backend expire");
    Wait(Interval() + 0.5f);
    ASSERT_TRUE(WaitUntilReal([&] { return !Online(); }));
    EXPECT_FALSE(standIns.Received("backend.refused").empty());
    // The reload's refusal logged the phone out; the armed retry signs in afresh.
    Wait(Interval() + 0.5f);
    ASSERT_TRUE(WaitUntilReal([&] { return Online(); }));
    EXPECT_GT(Logins(), logins);
    static_cast<void>(WaitUntilReal([] { return false; }, 2.0, 1.0));
}

TEST_P(SignIn, AnAttemptAskedForWhileALoginIsUnderWayJoinsItInsteadOfLoggingInAgain) {
    LinkThePhone();
    // The answer is held back, so that the second request comes while the first one waits for it.
    standIns.Command("delay LoginWithAndroidDeviceID 1500");
    PlayfabManager::GetPlayfabSave(GetParam());
    ASSERT_TRUE(WaitUntilReal([&] { return Manager().AttemptUnderWay(); }, 5.0));
    Step(3);
    PlayfabManager::GetPlayfabSave(GetParam());
    ASSERT_TRUE(WaitUntilReal([&] { return loaded + failures.size() > 0; }));
    // Whatever else the second one would have started has come by now.
    static_cast<void>(WaitUntilReal([] { return false; }, 2.0, 1.0));
    EXPECT_EQ(loaded, 1) << (failures.empty() ? "" : failures[0]);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(Logins(), 1U);
    EXPECT_TRUE(Online());
    EXPECT_FALSE(Manager().AttemptUnderWay());
}

TEST_P(SignIn, AnArmedRetryTriesOnceEachIntervalPassedWhileThePhoneIsOffline) {
    standIns.Command("fail LoginWithAndroidDeviceID 500 always");
    ASSERT_TRUE(Attempt());
    ASSERT_EQ(failures.size(), 1U);
    ASSERT_TRUE(Manager().SearchingConnection());

    // Without internet every attempt fails at once, which shows when each is made. Quarter seconds add up exactly:
    // the frame that reaches the interval makes no attempt, the next one does.
    Engine::Device::Profile().Reachability = Engine::NetworkReachability::NotReachable;
    ASSERT_TRUE(WaitUntil([&] { return failures.size() == 2; }, Interval() + 1.0));
    failures.resize(1);
    const int frames = static_cast<int>(Interval() * 4.0f);
    for (int round = 0; round < 2; ++round) {
        for (int frame = 0; frame < frames; ++frame) {
            Engine::FrameLoop::Step(0.25);
        }
        EXPECT_EQ(failures.size(), 1U + round) << round;
        Engine::FrameLoop::Step(0.25);
        ASSERT_EQ(failures.size(), 2U + round) << round;
        EXPECT_EQ(failures.back(), Reason("No internet connection"));
        EXPECT_TRUE(Manager().SearchingConnection());
    }
}

TEST_P(SignIn, AConfigurationWithoutTheAppsVersionGivesItsTwoLinesAndNoLogin) {
    AllowErrors("Can't reach playfab server configuration");
    AllowErrors("Failed to retrieve/set Server configuration");
    AllowErrors("Version");
    AllowErrors("version");
    LinkThePhone();
    standIns.Command(std::string("config versions ") + (Is2024() ? "2024" : "2025") + " 0.1");
    ASSERT_TRUE(Attempt());
    EXPECT_EQ(failures, std::vector<std::string>{Reason("Can't connect to playfab server")});
    EXPECT_TRUE(Logged("u!=1"));
    EXPECT_TRUE(Logged("Can't reach playfab server configuration"));
    EXPECT_EQ(Logins(), 0U);
    EXPECT_FALSE(Manager().ServerConfigRetrieved());
}

TEST_P(SignIn, NoInternetFailsAtOnceAndLeavesTheRetryAsItWas) {
    Engine::Device::Profile().Reachability = Engine::NetworkReachability::NotReachable;
    PlayfabManager::GetPlayfabSave(GetParam());
    EXPECT_EQ(failures, std::vector<std::string>{Reason("No internet connection")});
    EXPECT_FALSE(Manager().SearchingConnection());
    EXPECT_TRUE(standIns.Received("backend.call").empty());
}

TEST_P(SignIn, ALogOutStopsTheRetries) {
    standIns.Command("fail LoginWithAndroidDeviceID 500 always");
    ASSERT_TRUE(Attempt());
    ASSERT_TRUE(Manager().SearchingConnection());
    Manager().OnPlayfabLogOut.Raise();
    EXPECT_FALSE(Manager().SearchingConnection());
    const std::size_t logins = Logins();
    Wait(Interval() * 2);
    Step(5);
    EXPECT_EQ(Logins(), logins);
}

TEST_P(SignIn, TheManagerIsMadeOnceAndGoesWithItsObject) {
    const Engine::Ref<PlayfabManager> first = PlayfabManager::Instance(GetParam());
    EXPECT_EQ(first, PlayfabManager::Instance(GetParam()));
    Engine::Destroy(first->GetGameObject());
    Step();
    EXPECT_FALSE(PlayfabManager::InstanceIfAny(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(BothEditions, SignIn, testing::Values(Engine::Edition::ZR2024, Engine::Edition::ZR2025),
                         [](const auto& info) { return info.param == Engine::Edition::ZR2024 ? "In2024" : "In2025"; });

/// The 2024 line pings before it asks for the server configuration; here the ping cannot reach its address.
class SignIn2024 : public SignIn {
protected:
    const Engine::SettingOverride m_Unreachable{"online.ping_address", "no.such.address"};
};

TEST_P(SignIn2024, AFailedPingBlocksTheSignIn) {
    AllowErrors("No internet connection");
    // The edition's game manager makes the user at its start, and the user pings at once.
    ZR2024::QBGame::ServicesManager::Instance().InitQv();
    Step(2);
    LinkThePhone();
    ASSERT_TRUE(Attempt());
    EXPECT_EQ(failures, std::vector<std::string>{""});
    EXPECT_TRUE(Logged("No internet connection"));
    EXPECT_TRUE(standIns.Received("backend.call").empty());
    EXPECT_FALSE(Manager().ServerConfigRetrieved());
    const auto* user = ZR2024::QBGame::ServicesManager::Instance().User();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->InternetStatus(), ZR2024::QBGame::UserProfile::INTERNETSTATUS::Disconnected);
    EXPECT_FALSE(ZR2024::QBGame::UserProfile::InternetOk());
}

INSTANTIATE_TEST_SUITE_P(Only, SignIn2024, testing::Values(Engine::Edition::ZR2024));

/// Only the 2025 line patches the player's data after the login.
using SignIn2025 = SignIn;

TEST_P(SignIn2025, APatchThatChangedThePlayersDataReadsTheSaveAgainAndSignsIn) {
    int changed = 0;
    Quorvel::GameSaveManager::OnGameLoaded(GetParam()).Subscribe(nullptr, [&](auto) { ++changed; });
    LinkThePhone();
    standIns.Command("backend patch 2025");
    ASSERT_TRUE(Attempt());
    EXPECT_TRUE(failures.empty()) << failures[0];
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(Online());
    EXPECT_TRUE(Logged("Patch data-patch applied server-side"));
    // One login, not retried: the patch's reload and then the sign-in's own load read the save, and the change that
    // the reload brought is announced once.
    EXPECT_EQ(Logins(), 1U);
    const auto reads = std::ranges::count_if(standIns.Received("backend.call"),
                                             [](const auto& call) { return call.at("operation") == "GetUserData"; });
    EXPECT_EQ(reads, 2);
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(Quorvel::GameSaveManager::IsLoaded(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Only, SignIn2025, testing::Values(Engine::Edition::ZR2025));

}  // namespace
}  // namespace QBGame
