/*
 * Reads the configuration records of both editions through their Instance() calls and checks
 * sample values, the defaults of a bare record and what happens when no record can be loaded. An
 * audio preview is then created under each edition to show that the volume follows the edition in
 * force. The medal check at the end needs no engine, so it is a plain TEST.
 */
#include "game/config/GameConfig.h"

#include <gmock/gmock.h>

#include "engine/scene/GameObject.h"
#include "game/config/zr2024/GameConfig.h"
#include "game/sound/components/AudioPreview.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using GameConfigTest = Testing::EngineFixture;

TEST_F(GameConfigTest, EachEditionLoadsItsOwnRecordOnce) {
    const Engine::Ref<GameConfig> config = GameConfig::Instance();
    ASSERT_TRUE(config);
    // The same address twice means the record was loaded once and kept.
    EXPECT_EQ(GameConfig::Instance().Get(), config.Get());
    EXPECT_FLOAT_EQ(config->SongVolumePreview, 0.4f);
    EXPECT_EQ(config->leagueRankIcons.size(), 5u);
    for (const Engine::Ref<Engine::Sprite>& icon : config->leagueRankIcons) {
        EXPECT_TRUE(icon);
    }
    EXPECT_FLOAT_EQ(config->emptyAccessoryPercent.Get(AccessoryType::Beard), 0.7f);
    EXPECT_FLOAT_EQ(config->emptyAccessoryPercent.Get(AccessoryType::Gloves), 0.5f);  // the default
    EXPECT_THAT(config->randomizeCustomizationBlacklist, testing::Not(testing::IsEmpty()));
    EXPECT_FLOAT_EQ(config->GetFeatItemScoreMaxPercent(0), 0.15f);
    EXPECT_EQ(config->CountFeatItemScoreMaxPercentArray(), 7);

    const Engine::Ref<ZR2024::GameConfig> config2024 = ZR2024::GameConfig::Instance();
    ASSERT_TRUE(config2024);
    EXPECT_EQ(ZR2024::GameConfig::Instance().Get(), config2024.Get());
    EXPECT_EQ(config2024->MaxCharactersInProfileName, 13);
    EXPECT_FLOAT_EQ(config2024->personalizationTonesPercents.Get(ZR2024::AccessoryType::Skin).GetPercent(7), 0.6f);
}

TEST_F(GameConfigTest, AMissingRecordIsLoggedAtEveryRead) {
    // Content of another type stands in the record's place, so there is no GameConfig to return.
    AddContent("ZR2025/GameConfigZR2025.yaml", "type: ObjectType\n");
    ExpectError("GameConfig instance does not exist - Ask his creator !");
    EXPECT_FALSE(GameConfig::Instance());
    EXPECT_FALSE(GameConfig::Instance());
    // A failed load is not remembered: two reads give two log entries.
    EXPECT_EQ(CountLogged("GameConfig instance does not exist - Ask his creator !"), 2);
}

TEST_F(GameConfigTest, ANewRecordHasTheFormatsDefaults) {
    const GameConfig config;
    EXPECT_EQ(config.ComboMissCareer, (std::vector<int>{5, 10, 15}));
    EXPECT_EQ(config.BadgeTopRanksSteps.size(), 9u);
    EXPECT_EQ(config.ChorusSectionPublic.size(), 4u);
    EXPECT_EQ(config.Medals.size(), 5u);
    EXPECT_FLOAT_EQ(config.MinDurationBeforeRetrievingHighscores, 300.0f);
}

TEST_F(GameConfigTest, APreviewPlayerFadesInToItsEditionsVolume) {
    for (const auto& [edition, volume] :
         {std::pair(Engine::Edition::ZR2025, 0.4f), std::pair(Engine::Edition::ZR2024, 0.45f)}) {
        const Engine::EditionScope scope(edition);
        // The component must be created while scope is alive, since it takes its volume from the
        // edition in force.
        const Engine::Ref<AudioPreview> preview = Engine::GameObject::Create("Preview")->AddComponent<AudioPreview>();
        EXPECT_FLOAT_EQ(preview->PreviewVolume(), volume);
    }
}

TEST(MedalConditionsTest, EveryCountMustReachItsThreshold) {
    MedalConditions medal;
    // With no conditions set there is nothing to fail, so even an empty list of counts passes.
    EXPECT_TRUE(medal.CheckConditions({}));
    medal.Conditions = {3, 1};
    EXPECT_TRUE(medal.CheckConditions({3, 2}));
    // The counts are compared place by place: 2 misses the threshold 3, and the 5 against 1 does
    // not make up for it.
    EXPECT_FALSE(medal.CheckConditions({2, 5}));
    // A threshold with no count to meet it counts as missed.
    EXPECT_FALSE(medal.CheckConditions({3}));
}

}  // namespace
}  // namespace Quorvel
