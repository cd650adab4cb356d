/*
 * Drives the template's gallery scene end to end through its labels, buttons and keys, and checks
 * the outcome in the log, the label texts, the game manager and single pixels. Both tests load the
 * same scene and tap Play before they expect the level to run, because it waits until then. Clock
 * values are compared as differences, so the time at which the level began does not matter.
 */
#include <gtest/gtest.h>

#include "app/template/collectables/CollectableInventoryManager.h"
#include "app/template/game/QBGameManager.h"
#include "app/template/time/TimeModule.h"
#include "engine/input/InputFeed.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::Gameplay::QBGameManager;
using QBGame::Gameplay::TimeModule;

class TemplateLevel : public Testing::EngineFixture {
public:
    static float Clock() { return TimeModule::GetTimeCounter()->Time(); }
};

TEST_F(TemplateLevel, WaitsStartsOnceAndRunsItsClock) {
    OpenGalleryScene("template/Level");
    Step(5);
    EXPECT_TRUE(QBGameManager::Instance()->IsGameWaiting());
    EXPECT_EQ(Label("Status"), "Ready");
    Tap("Play");
    Tap("Collect");
    EXPECT_EQ(CountLogged("LevelStart Gallery level 1"), 1);

    // F2 doubles the game clock.
    float before = Clock();
    Wait(1.0);
    const float normal = Clock() - before;
    PressKey(Engine::KeyCode::F2);
    Wait(1.0);
    // Read anew after a full second, so the frames in which the key takes effect stay out of the
    // measured span.
    before = Clock();
    Wait(1.0);
    EXPECT_NEAR((Clock() - before) / normal, 2.0f, 0.1f);

    // The pause stops it, and the coins fly on.
    Tap("Pause");
    Tap("Collect");
    before = Clock();
    Wait(2.5);
    EXPECT_EQ(Clock(), before);
    EXPECT_EQ(Label("Status"), "Paused");
    EXPECT_EQ(Label("CoinCount"), "8");
    // Matches any level's start, so a second start during the pause would show here too.
    EXPECT_EQ(CountLogged("LevelStart"), 1);
}

TEST_F(TemplateLevel, AWinLightsTheStarsAndTheCameraChangesThePicture) {
    OpenGalleryScene("template/Level");
    Tap("Play");
    // Beyond the stage from afar, on it from near.
    const Engine::Vector2 stage{1030, 1170};
    const auto before = PixelAt(stage);
    Tap("Camera");
    Wait(1.0);
    EXPECT_NE(PixelAt(stage), before);

    Tap("Win");
    Wait(2.0);
    EXPECT_EQ(QBGameManager::Instance()->GameEnd(), QBGame::Const::EGameEnd::Win);
    EXPECT_TRUE(IsShown("WinPopUp/Star3/On"));
}

}  // namespace
