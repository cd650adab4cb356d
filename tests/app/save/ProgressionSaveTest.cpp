/*
 * Checks how the static save accessors behave before and after a scene holds a ProgressionSave.
 * Open() builds that scene. The first test writes values, forces them out, restarts and opens
 * again, so the second round of reads must come from storage. The second test checks that a reset
 * undoes both plain values and level tables.
 */
#include <gtest/gtest.h>

#include "app/save/zr2024/ProgressionSave.h"
#include "framework/data/Hashtable.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::ZR2024::ProgressionSave;

class ProgressionSaveTest : public Testing::EngineFixture {
protected:
    void Open() { Build("name: Progression\nZR2024.ProgressionSave: {}"); }
};

TEST_F(ProgressionSaveTest, AnswersItsFallbacksBeforeItExistsAndKeepsWhatWasStored) {
    // The getter gives -1 here but 0 after Open(), so a caller can tell "no save yet" from "first
    // level". The 4 set in between is dropped.
    EXPECT_EQ(ProgressionSave::CurrentLevel(), -1);
    ProgressionSave::SetCurrentLevel(4);
    EXPECT_EQ(ProgressionSave::CollectableInventory(), "");

    Open();
    EXPECT_EQ(ProgressionSave::CurrentLevel(), 0);
    ProgressionSave::SetCurrentLevel(4);
    ProgressionSave::SetCollectableInventory(R"({"0":{"Type":0,"Collected":12}})");
    ProgressionSave::SetPlayedInterstitialAds(2);
    ProgressionSave::GetLevel("Forest")->Set("Stars", 3);
    ProgressionSave::SaveLevels();
    ProgressionSave::ForceSave();

    Restart();
    Open();
    EXPECT_EQ(ProgressionSave::CurrentLevel(), 4);
    EXPECT_EQ(ProgressionSave::CollectableInventory(), R"({"0":{"Type":0,"Collected":12}})");
    EXPECT_EQ(ProgressionSave::PlayedInterstitialAds(), 2);
    EXPECT_EQ(ProgressionSave::GetLevel("Forest")->Get("Stars").ValueOr<int>(0), 3);
}

TEST_F(ProgressionSaveTest, AResetBringsTheDefaultsBackAndEmptiesTheLevels) {
    Open();
    ProgressionSave::SetCurrentLevel(6);
    ProgressionSave::GetLevel("Desert")->Set("Stars", 2);
    ProgressionSave::SaveLevels();
    ProgressionSave::ResetSave();
    EXPECT_EQ(ProgressionSave::CurrentLevel(), 0);
    // GetLevel still gives a table for a level that was reset: it is empty, not null.
    EXPECT_EQ(ProgressionSave::GetLevel("Desert")->Count(), 0);
}

}  // namespace
