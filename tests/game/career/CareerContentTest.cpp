/*
 * Checks how career content, read from JSON or built directly, is tied to its records in the
 * player's save. A test seeds the save or leaves it without a match, builds content with an id,
 * then reads names, levels or flags through the content and counts the records. The two editions
 * keep separate global saves, reached through CurrentSave() and ZR2024::CurrentSave(). The exact
 * counts hold only if those lists are empty when a test starts.
 */
#include <gmock/gmock.h>

#include "engine/core/reflection/Json.h"
#include "game/career/Actor.h"
#include "game/career/CareerSkill.h"
#include "game/career/zr2024/CareerContent.h"
#include "game/save/CareerRecords.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

class CareerContent : public Testing::BaseFixture {};

// Serves skills and achievements as well as actors: the fields are read into a newly created
// asset, so T must be a type that DataAsset can create.
template <class T>
Engine::Ref<T> ActorFrom(const char* fields) {
    Engine::Ref<T> actor = Engine::DataAsset::CreateInstance<T>();
    Engine::ReadContext().Read(*actor.Get(), Engine::Json::Parse(fields));
    return actor;
}

TEST_F(CareerContent, AnActorFindsOrMakesItsSavedRecord) {
    CurrentSave().saveCore.actors.push_back(std::make_shared<ActorSavedData>());
    CurrentSave().saveCore.actors.back()->id = 4;
    CurrentSave().saveCore.actors.back()->useAlias = true;
    const auto known = ActorFrom<Actor>(R"({"Id":4,"DisplayedName":"Nova","Alias":"The Voice"})");
    const auto stranger = ActorFrom<Actor>(R"({"Id":9,"DisplayedName":"Rex","Alias":"R"})");

    // Record 4 has useAlias set, so the alias wins; id 9 has no record and falls back to the
    // displayed name.
    EXPECT_EQ(known->GetName(), "The Voice");
    EXPECT_EQ(stranger->GetName(), "Rex");
    // Counted before SavedData() is called here, so the stranger's record must exist by now: one
    // seeded plus one made.
    EXPECT_EQ(CurrentSave().saveCore.actors.size(), 2u);
    EXPECT_EQ(stranger->SavedData(), CurrentSave().saveCore.actors.back());
}

TEST_F(CareerContent, ASkillFindsOrMakesItsSavedRecordAndKeepsIt) {
    auto& skills = CurrentSave().saveCore.skillsData;
    skills.push_back(std::make_shared<CareerSkillSavedData>());
    skills.back()->id = 7;
    skills.back()->level = 3;
    const auto known = ActorFrom<CareerSkill>(R"({"Id":7,"Level":5})");
    const auto fresh = ActorFrom<CareerSkill>(R"({"Id":8})");
    EXPECT_EQ(known->Level(), 5) << "the content's level is not the saved one";
    EXPECT_EQ(known->SavedData()->level, 3);
    // Still one: id 7 was found, and loading id 8 adds nothing until its record is asked for.
    EXPECT_EQ(skills.size(), 1u);

    const std::shared_ptr<CareerSkillSavedData> made = fresh->SavedData();
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(made, skills.back());
    EXPECT_EQ(made->id, 8);
    EXPECT_EQ(made->level, 0);
    EXPECT_EQ(fresh->SavedData(), made);
    EXPECT_EQ(skills.size(), 2u) << "the record found is kept, not made again";
}

TEST_F(CareerContent, The2024ActorIsNamelessUntilItsRecordWasAskedFor) {
    const auto actor = ActorFrom<ZR2024::Actor>(R"({"Id":2,"DisplayedName":"Ida","Alias":"Ghost"})");
    EXPECT_EQ(actor->GetName(), "Actor");
    // Asking for the record is what ends the placeholder name; the flag then selects the alias.
    actor->SavedData()->useAlias = true;
    EXPECT_EQ(actor->GetName(), "Ghost");
}

TEST_F(CareerContent, A2024BlogTakesARecordByIdThenByName) {
    ZR2024::BlogSavedData::Create(30, "Tour");
    const ZR2024::Blog byName(31, "Tour", 2);
    const ZR2024::Blog fresh(32, "Press", 3);

    // No record has id 31, so the name "Tour" leads to record 30, which keeps its own id.
    EXPECT_EQ(byName.SavedData()->id, 30);
    EXPECT_EQ(byName.Type(), ZR2024::BlogType::Retweet);
    EXPECT_EQ(fresh.SavedData()->name, "Press");
    EXPECT_EQ(ZR2024::CurrentSave().saveSharedReadable.blogsSavedData.size(), 2u);
}

TEST_F(CareerContent, SkillsAndAchievementsFindOrMakeTheirRecordsOnceById) {
    CareerSkillSavedData::Create(5)->level = 2;
    const auto known = ActorFrom<CareerSkill>(R"({"Id":5,"Level":3})");
    const auto fresh = ActorFrom<CareerSkill>(R"({"Id":6,"Level":1})");
    EXPECT_EQ(known->SavedData()->level, 2);
    EXPECT_EQ(fresh->SavedData()->level, 0);
    EXPECT_EQ(fresh->SavedData(), fresh->SavedData());
    EXPECT_EQ(CurrentSave().saveCore.skillsData.size(), 2u);

    const auto skill2024 = ActorFrom<ZR2024::CareerSkill>(R"({"Id":1,"Level":4})");
    const auto achievement = ActorFrom<ZR2024::CareerAchievement>(R"({"Id":8,"SlotID":2})");
    skill2024->SavedData()->currentLevel = 3;
    achievement->SavedData()->unlocked = true;
    // A second object with the same id reads the 3 written through the first, because the value
    // lives in the save and not in the content.
    EXPECT_EQ(ActorFrom<ZR2024::CareerSkill>(R"({"Id":1})")->SavedData()->currentLevel, 3);
    EXPECT_TRUE(ActorFrom<ZR2024::CareerAchievement>(R"({"Id":8})")->SavedData()->unlocked);
    EXPECT_EQ(ZR2024::CurrentSave().saveSharedReadable.skillsSavedData.size(), 1u);
    EXPECT_EQ(ZR2024::CurrentSave().saveSharedReadable.achievementsSavedData.size(), 1u);
}

}  // namespace
}  // namespace Quorvel
