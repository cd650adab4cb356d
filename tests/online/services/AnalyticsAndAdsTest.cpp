/*
 * Checks the static analytics and ad entry points, which keep their state apart for each Edition.
 * Analytics is followed through the log lines it writes, ads through the results handed to
 * callbacks and the showing state. Analytics has to be started for an edition before its mode
 * events go out, and a video needs an adapter in that edition's list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/device/Device.h"
#include "framework/cheat/CheatActivator.h"
#include "framework/log/QBLog.h"
#include "online/ads/QBAds.h"
#include "online/ads/QBAds_AdMob.h"
#include "online/analytics/QBAnalytics.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame::Services {
namespace {

using Engine::Edition;

class ServicesTest : public Testing::EngineFixture {
protected:
    // The tests read the log, so the types they look for are switched on before a test body runs.
    ServicesTest() {
        ZADidaz::QBLog::EnableLogType(QBAnalytics::c_Tag, true);
        ZADidaz::QBLog::EnableLogType(QBAds::c_Tag, true);
        ZADidaz::QBLog::EnableLogType("Error", true);
    }

    /// The edition's analytics facade, added as the app's start adds it.
    void StartAnalytics(Edition edition) { m_Container->AddQBComponent<QBAnalytics>(true, edition); }

    std::shared_ptr<ZADidaz::QBObject> m_Container = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
};

TEST_F(ServicesTest, LevelEventsAddTheirModesEventOnceInitialisedAndWithoutCheats) {
    // Analytics has not been started yet: the level line is logged all the same, but the mode's
    // own event is not.
    QBAnalytics::LevelStart("Stage1", "Duet", Edition::ZR2025);
    EXPECT_TRUE(Logged("LevelStart | Stage1"));
    EXPECT_FALSE(Logged("Start_Duet"));

    StartAnalytics(Edition::ZR2025);
    EXPECT_EQ(CountLogged("Custom | Revision"), 1);
    EXPECT_EQ(CountLogged("Custom | Market"), 1);
    QBAnalytics::LevelStart("Stage1", "Duet", Edition::ZR2025);
    QBAnalytics::LevelComplete(3, "Duet", Edition::ZR2025);
    // An empty mode must give no event, instead of one named "Quit_" with nothing after it.
    QBAnalytics::LevelQuit("Stage1", "", Edition::ZR2025);
    EXPECT_EQ(CountLogged("Custom | Start_Duet"), 1);
    EXPECT_EQ(CountLogged("Custom | Complete_Duet"), 1);
    EXPECT_EQ(CountLogged("Custom | Quit_"), 0);
    // The other edition has a flag of its own.
    QBAnalytics::LevelFail("Stage1", "Duet", Edition::ZR2024);
    EXPECT_EQ(CountLogged("Custom | Fail_Duet"), 0);

    // With cheats on, the level line still appears while the mode's event is held back. The count
    // of Fail_Duet stays at 0 for both editions.
    ZADidaz::GameGeneric::Cheat::CheatActivator::Activate();
    QBAnalytics::LevelFail("Stage2", "Duet", Edition::ZR2025);
    EXPECT_TRUE(Logged("LevelFail | Stage2"));
    EXPECT_EQ(CountLogged("Custom | Fail_Duet"), 0);

    // The second start is turned down with a log line, and the count of 1 shows that the starting
    // events are not sent again.
    StartAnalytics(Edition::ZR2025);
    EXPECT_TRUE(Logged("QBAnalytics is already initialized, do not create more than one QBAds class"));
    EXPECT_EQ(CountLogged("Custom | Revision"), 1);
}

/// An adapter whose network is up and has both kinds of video loaded.
class ReadyNetwork : public QBAds_AdMob {
public:
    // Setting the inherited flags puts the adapter in the ready state without a real network being
    // started.
    ReadyNetwork() {
        m_Initialized = true;
        m_RewardedLoaded = true;
        m_InterstitialLoaded = true;
    }
};

TEST_F(ServicesTest, WithoutAnAdapterEveryVideoFailsAtOnce) {
    int watched = 0;
    QBAds::OnWatchedAd(Edition::ZR2025) = [&] { ++watched; };
    std::vector<EAdResult> results;
    QBAds::ShowVideo([&](EAdResult result) { results.push_back(result); }, "Shop", true, Edition::ZR2025);
    // No frame is stepped before this check, so the callback must have run inside ShowVideo.
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::Failed});
    EXPECT_FALSE(QBAds::IsVideoReady(true, Edition::ZR2025));
    EXPECT_FALSE(QBAds::IsShowingVideo(Edition::ZR2025));
    // Without the design sheets the banner rule says no; with them no adapter would show one either.
    AllowErrors("RSD file not found");
    QBAds::ShowBanner(true, Edition::ZR2025);
    EXPECT_FALSE(QBAds::IsShowingBanner(Edition::ZR2025));
    EXPECT_EQ(watched, 0);
}

TEST_F(ServicesTest, AnAdapterRefusesWithItsReasonAndFreesItselfBeforeTheCallback) {
    std::vector<EAdResult> results;
    const auto record = [&](EAdResult result) { results.push_back(result); };

    // This adapter goes into the 2024 list, so the 2025 part further down does not meet it.
    QBAds::List(Edition::ZR2024).push_back(ZADidaz::MakeQBObject<QBAds_AdMob>());
    // The same adapter gives two reasons: offline it answers NoInternet, and once reachable
    // NotInitialized. The connection is therefore checked before the initialisation.
    Engine::Device::Profile().Reachability = Engine::NetworkReachability::NotReachable;
    QBAds::ShowVideo(record, "Shop", false, Edition::ZR2024);
    Engine::Device::Profile().Reachability = Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    QBAds::ShowVideo(record, "Shop", false, Edition::ZR2024);
    EXPECT_EQ(results, (std::vector<EAdResult>{EAdResult::Failed_NoInternet, EAdResult::Failed_NotInitialized}));

    results.clear();
    const auto network = ZADidaz::MakeQBObject<ReadyNetwork>();
    QBAds::List(Edition::ZR2025).push_back(network);
    int watched = 0;
    QBAds::OnWatchedAd(Edition::ZR2025) = [&] { ++watched; };
    bool freeDuringCallback = false;
    QBAds::ShowVideo(
        [&](EAdResult result) {
            results.push_back(result);
            // Read inside the callback on purpose: the adapter has to be free by then, so that a
            // callback may ask for the next video.
            freeDuringCallback = !QBAds::IsShowingVideo(Edition::ZR2025);
        },
        "Reward", true, Edition::ZR2025);
    EXPECT_TRUE(QBAds::IsShowingVideo(Edition::ZR2025));
    EXPECT_TRUE(Logged("AdStart | True | Context | Reward"));

    // The refusal goes to the second caller's callback. The first video stays at watch and its
    // callback is still waiting, so results holds one entry.
    QBAds::ShowVideo(record, "Again", true, Edition::ZR2025);
    EXPECT_TRUE(Logged("QBAds_Base.CanShowVideo() failed - an ad is already at watch"));
    EXPECT_EQ(results, std::vector<EAdResult>{EAdResult::Failed_AlreadyPlayingAd});

    // The test reports the end in the network's place. This is what calls the first callback and
    // counts the video as watched.
    network->OnEndAd(EAdResult::Finished);
    EXPECT_EQ(results, (std::vector<EAdResult>{EAdResult::Failed_AlreadyPlayingAd, EAdResult::Finished}));
    EXPECT_TRUE(freeDuringCallback);
    EXPECT_TRUE(Logged("AdComplete | True | Context | Reward"));
    EXPECT_TRUE(Logged("QBAds_AdMob.OnEndAd() - rewarded: True"));
    EXPECT_EQ(watched, 1);
    // An end with no video at watch is ignored.
    network->OnEndAd(EAdResult::Skipped);
    EXPECT_EQ(watched, 1);
}

}  // namespace
}  // namespace QBGame::Services
