/*
 * Checks that the MoPub unit lists follow the setup named in an object's description, and that the
 * Facebook service stops and restores the game's time scale. Build makes an object from such a
 * description, while the lists are read through static functions, so they show the setup that was
 * built last.
 */
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/time/Time.h"
#include "online/ads/QBService_Facebook.h"
#include "online/ads/QBService_MoPub.h"
#include "online/ads/QBService_Ohayoo.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame::Services {
namespace {

class AdServices : public Testing::EngineFixture {};

TEST_F(AdServices, TheUnitListsComeFromTheChosenSetup) {
    // regex_match needs the whole id to fit: exactly 32 lower-case hex digits.
    const std::regex unit("[0-9a-f]{32}");
    struct Case {
        const char* setup;
        size_t rewarded;
    };
    for (const Case& item : {Case{"QB", 1}, Case{"Demo", 2}}) {
        SCOPED_TRACE(item.setup);
        Build(std::string("{name: Ads, QBService_MoPub: {m_Setup: ") + item.setup + "}}");
        ASSERT_EQ(QBService_MoPub::BannerAdUnits().size(), 1u);
        ASSERT_EQ(QBService_MoPub::InterstitialAdUnits().size(), 1u);
        ASSERT_EQ(QBService_MoPub::RewardedAdUnits().size(), item.rewarded);
        for (const auto* units : {&QBService_MoPub::BannerAdUnits(), &QBService_MoPub::InterstitialAdUnits(),
                                  &QBService_MoPub::RewardedAdUnits()}) {
            for (const std::string& id : *units) {
                EXPECT_TRUE(std::regex_match(id, unit)) << id;
            }
        }
    }
    // The loop ended on Demo, so this is Demo's banner. It is copied because the next Build
    // changes the list.
    const std::string demoBanner = QBService_MoPub::BannerAdUnits().front();
    Build("{name: Ads, QBService_MoPub: {}}");
    EXPECT_NE(QBService_MoPub::BannerAdUnits().front(), demoBanner);
    // The other network's ids are never set here.
    EXPECT_TRUE(QBService_Ohayoo::OpenUserId().empty());
    EXPECT_TRUE(QBService_Ohayoo::RewardedAdUnit().empty());
}

TEST_F(AdServices, HidingTheGameStopsItsClockAndShowingItRestoresTheScale) {
    const auto object = Build("{name: Facebook, QBService_Facebook: {}}");
    const auto service = object->GetComponent<QBService_Facebook>();
    // A scale other than 1 tells restoring the old value from resetting to normal speed.
    Engine::Time::SetScale(0.5f);
    // The argument says whether the game is shown, so false is the hiding.
    service->OnHideEngine(false);
    EXPECT_EQ(Engine::Time::Scale(), 0.0f);
    service->OnHideEngine(true);
    EXPECT_EQ(Engine::Time::Scale(), 0.5f);

    // A second service where one is known removes its own object.
    QBService_Facebook::Instance() = service;
    const auto second = Build("{name: Other, QBService_Facebook: {}}");
    // The removal is checked after a step; the second handle then tests false.
    Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(object);
}

}  // namespace
}  // namespace QBGame::Services
