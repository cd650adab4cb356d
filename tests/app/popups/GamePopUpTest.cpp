/*
 * Runs the rating pop-up and the credits in gallery scenes and checks what they leave behind:
 * opened links, the saved rating, logged events and exchanged values. SetUp turns on the analytics
 * log type, because the tests count its lines to learn how many events were sent, and records link
 * targets in m_Opened.
 */
#include <gtest/gtest.h>

#include "app/menus/CreditsState.h"
#include "app/popups/RateGamePopUp.h"
#include "app/save/MainSave.h"
#include "engine/core/device/Device.h"
#include "engine/platform/Desktop.h"
#include "engine/ui/graphics/Image.h"
#include "framework/log/QBLog.h"
#include "online/analytics/QBAnalytics.h"
#include "tests/support/engine/EngineFixture.h"

namespace QBGame {
namespace {

class GamePopUpTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        ZADidaz::QBLog::EnableLogType(Services::QBAnalytics::c_Tag, true);
        Engine::Desktop::SetOpener([this](const std::string& target) {
            m_Opened.push_back(target);
            return true;
        });
    }

    Engine::Color StarColor(int index) { return Get<Engine::Image>("Star" + std::to_string(index))->GetColor(); }

    std::vector<std::string> m_Opened;
};

TEST_F(GamePopUpTest, TheRatingStartsAtTheSheetsStarAndAHighOneOpensTheStoreOnce) {
    OpenGalleryScene("shell/RateGame");
    Wait(0.5);
    // The sheet's default is the fifth star.
    EXPECT_EQ(RateGamePopUp::Instance()->Star(), 4);

    Tap("Star0");
    Wait(0.2);
    // With the first star chosen, Star0 is coloured and Star1 stays white.
    EXPECT_EQ(StarColor(0), Engine::Color(1.0f, 0.8f, 0.0f, 1.0f));
    EXPECT_EQ(StarColor(1), Engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    Tap("Star3");
    Wait(0.2);
    Tap("ValidateButton");
    Wait(0.5);
    // Star3 is enough to open the store and Star2 in the next test is not, so the threshold lies
    // between them.
    EXPECT_EQ(m_Opened, (std::vector<std::string>{"market://details?id=" + Engine::Device::Profile().Identifier}));
    // The save also answers -1 when it does not exist. The next test gets another value in the
    // same scene, which shows that this -1 was really stored.
    EXPECT_EQ(MainSave::Rate(), -1);
    EXPECT_EQ(CountLogged("Custom | RateGame"), 1);
}

TEST_F(GamePopUpTest, ARatingBelowTheThresholdOrACancelOpensNothing) {
    OpenGalleryScene("shell/RateGame");
    Wait(0.5);
    Tap("Star2");
    Wait(0.2);
    Tap("ValidateButton");
    Wait(0.5);
    // Shows the pop-up a second time in the same scene, so the checks below cover the low rating
    // and the cancel together.
    RateGamePopUp::PopUp();
    Wait(0.5);
    Tap("CancelButton");
    Wait(0.5);
    EXPECT_TRUE(m_Opened.empty());
    EXPECT_NE(MainSave::Rate(), -1);
    // The low rating is reported; the cancel is not.
    EXPECT_EQ(CountLogged("Custom | RateGame"), 1);
}

TEST_F(GamePopUpTest, TheCreditsCloseResettingWhatTheirOpenerLeft) {
    const Engine::Edition edition = Engine::ActiveEdition();
    // The exchanged values are kept per edition, so writing and reading must use the same edition
    // in the key.
    const auto key = [edition](EStateExchange value) { return AppKey(value, edition); };
    CreditsState::WriteValue(key(EStateExchange::CreditsPartnersOnly), true);
    CreditsState::WriteValue(key(EStateExchange::PreCreditsState), EAppState::Count);
    OpenGalleryScene("shell/Credits");
    Wait(0.5);
    EXPECT_TRUE(IsShown("CreditsUI"));
    Tap("CloseButton");
    Wait(0.5);
    EXPECT_FALSE(IsShown("CreditsUI"));
    // Both reads pass a fallback that differs from the expected value, so a missing key fails the
    // check instead of passing it.
    EXPECT_FALSE(CreditsState::ReadValue<bool>(key(EStateExchange::CreditsPartnersOnly), true));
    EXPECT_EQ(CreditsState::ReadValue<EAppState>(key(EStateExchange::PreCreditsState), EAppState::Home),
              EAppState::Count);
}

}  // namespace
}  // namespace QBGame
