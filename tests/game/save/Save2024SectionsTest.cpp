/*
 * Checks how the 2024 save turns its sections into JSON and back. The cases cover the text of a
 * fresh section, story flags that must survive a round trip, and a load made of several section
 * texts that either succeeds as a whole or leaves the save as it was. The last test creates career
 * records through their own factories and finds them in the current save.
 */
#include <gmock/gmock.h>

#include "engine/core/reflection/Json.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel::ZR2024 {
namespace {

// The console's story state, with its four story flags in their places.
constexpr const char* c_ConsoleReadable =
    R"({"FavoritesSongs":["song_a"],"FavoriteConcerts":[],"NewPersonalizations":["Hat_Cap"],"SavedAlgorithms":[],)"
    R"("MasteriesSavedData":[{"id":2,"currentLevel":4,"currentProgress":0.5}],)"
    R"("CareerSavedData":{"VoiceoverLanguage":1,"Category":1,"Reputation":40,"Progress":6,"PerfProgress":2,)"
    R"("Road":1,"Gender":0,"IsFriend":true,"IsSolo":false,"IsMainstream":true,"CurrentChapter":3,"NbFans":800,)"
    R"("NewBlog":false,"NewCharacter":true,"LastPerfID":5,"NextPerfName":"Finale","isComplete":false,)"
    R"("MetLuna":true,"HelpedOrso":false,"BeatVex":true,"ForgaveIda":true},)"
    R"("BlogsSavedData":[{"Id":7,"Name":"Tour","isPassed":true,"isNew":false,"TabChoices":["a"]}],)"
    R"("NewBlog":[{"IndexDialogue":1,"Name":"Tour","Id":7,"Chapter":3}],"SavedActors":[],)"
    R"("AchievementsSavedData":[],"SkillsSavedData":[],"SelectedLooksSavedData":[],"LocalPodiumsCount":2,)"
    R"("LocalVictoriesCount":1,"MainPodiumsCount":0,"MainVictoriesCount":0,"OldRank":12,"ConcertsPlayed":[1,0],)"
    R"("LastConcertsPlayed":[{"dateTime":{"value":1760000000},"name":"Arena"},{"dateTime":{"value":0},"name":""}]})";

class Save2024Sections : public Testing::BaseFixture {};

TEST_F(Save2024Sections, ANewCoreHoldsOnlyItsHeaderAndPlacesAndStampsVersionTwo) {
    SaveGlobals save;
    // The whole text is compared, so an added field, a renamed key or a changed order in this
    // section fails here. The version stays 0 until it is stamped.
    EXPECT_EQ(save.WriteSection("savecore"),
              R"({"Header":{"SaveVersion":0,"SaveNumber":0,"Time":""},"CurrentProfilesConfiguration":[0,-1,-1,-1]})");

    // One call stamps the headers of several sections; two of them are checked below.
    save.SetSaveVersion(SaveGlobals::SaveVersion());
    EXPECT_EQ(save.saveCore.header.saveVersion, 2u);
    EXPECT_EQ(save.saveSharedWritable.header.saveVersion, 2u);
    EXPECT_EQ(save.saveSharedWritable.mainProfileData.avatarSavedDatas.size(), 1u);
}

TEST_F(Save2024Sections, WritesBackTheStoryFlagsItDoesNotKnow) {
    SaveGlobals save;
    // Fills the existing section in place from the console's text, including the four flags at the
    // end of the career block.
    Engine::Json::FromJsonOverwrite(c_ConsoleReadable, save.saveSharedReadable);

    EXPECT_EQ(save.saveSharedReadable.careerSavedData.nbFans, 800);
    EXPECT_EQ(save.saveSharedReadable.masteriesSavedData.at(0)->currentLevel, 4);
    // The output is parsed again instead of being compared as text, so the order of the keys does
    // not matter.
    const Engine::Node written = Engine::Json::Parse(save.WriteSection("savesharedreadable"));
    const Engine::Node& career = written["CareerSavedData"];
    EXPECT_TRUE(career["MetLuna"].AsBool());
    // One flag is false among three true ones, so a fixed default for all four could not pass.
    EXPECT_FALSE(career["HelpedOrso"].AsBool());
    EXPECT_TRUE(career["BeatVex"].AsBool());
    EXPECT_TRUE(career["ForgaveIda"].AsBool());
    const Engine::Node original = Engine::Json::Parse(c_ConsoleReadable);
    // Compares the career block key by key, with each value written out as JSON, so nested values
    // would be covered too.
    for (const auto& [key, value] : original["CareerSavedData"].Members()) {
        EXPECT_EQ(Engine::Json::Write(career[key]), Engine::Json::Write(value)) << key;
    }
    // The loop above walks the keys of the original and would miss an extra key in the output;
    // equal sizes rule that out.
    EXPECT_EQ(career.Members().size(), original["CareerSavedData"].Members().size());
    EXPECT_EQ(Engine::Json::Write(written["LastConcertsPlayed"]), Engine::Json::Write(original["LastConcertsPlayed"]));
}

TEST_F(Save2024Sections, AnUnreadableSectionFailsByNameAndChangesNothing) {
    SaveGlobals save;
    std::vector<std::pair<std::string, std::string>> texts;
    // Gives each section an empty object first, in the order of SectionKeys(). The indices used
    // below depend on that order: 1 is savesongs and 4 is the shared readable section.
    for (const std::string_view key : SaveGlobals::SectionKeys()) {
        texts.emplace_back(std::string(key), "{}");
    }
    texts[4].second = c_ConsoleReadable;
    // The play count p holds a word where a number is needed, so this section cannot be read.
    texts[1].second = R"({"SavedSongs":[{"id":"x","data":[{"mo":1,"p":"often"}]}]})";

    try {
        save.ReadSections(texts);
        // Reached when nothing was thrown; without this line a load that wrongly succeeds would
        // pass the try block unnoticed.
        ADD_FAILURE() << "the load succeeded";
    } catch (const SectionError& error) {
        EXPECT_EQ(error.Key(), "savesongs");
    }
    // The readable section was valid and carries 800 fans, so a 0 here shows that it was not
    // applied when its neighbour failed.
    EXPECT_EQ(save.saveSharedReadable.careerSavedData.nbFans, 0);

    texts[1].second = R"({"SavedSongs":[{"id":"x","data":[{"mo":1,"p":3}]}]})";
    // The same object is loaded again after the failure, with the word replaced by 3, and now both
    // sections arrive.
    save.ReadSections(texts);
    EXPECT_EQ(save.saveSongs.savedSongs.at(0)->TotalNumPlayed(), 3);
    EXPECT_EQ(save.saveSharedReadable.careerSavedData.nbFans, 800);
}

TEST_F(Save2024Sections, CareerRecordsJoinTheCurrent2024Save) {
    // The factories are given no save; the records they make are found in the current one.
    BlogSavedData::Create(7, "Tour");
    CareerAchievementSavedData::Create(2);
    CareerSkillSavedData::Create(4);

    const SaveSharedReadable& readable = CurrentSave().saveSharedReadable;
    EXPECT_EQ(readable.blogsSavedData.at(0)->name, "Tour");
    // A created record starts from its defaults: not new, not unlocked and at level 0.
    EXPECT_FALSE(readable.blogsSavedData.at(0)->isNew);
    EXPECT_FALSE(readable.achievementsSavedData.at(0)->unlocked);
    EXPECT_EQ(readable.skillsSavedData.at(0)->currentLevel, 0);
}

}  // namespace
}  // namespace Quorvel::ZR2024
