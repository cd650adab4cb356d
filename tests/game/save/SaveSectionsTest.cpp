/*
 * Checks how the sections of a save are read from JSON texts and written back, and how records
 * made by id find the save they belong to. ValidTexts supplies one complete set of section texts;
 * the reading cases pass it whole or alter entries before handing it to ReadSections. A refused
 * read has to leave the target save as it was, which the cases show by setting xp to 11 first, a
 * value that the valid core text would replace with 950. The last case works on the shared current
 * save, so it begins by installing a fresh one.
 */
#include <gmock/gmock.h>

#include "engine/core/reflection/Json.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/SectionReader.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

// A core section as the console writes it: members that the phone does not know at the top, inside the career,
// inside a list entry and inside a nested header, each after the known ones.
constexpr const char* c_ConsoleCore =
    R"({"header":{"version":0,"number":7,"time":"12/01/2026 10:00:00","writer":"console"},)"
    R"("calib_av_offset":12,"mic_volume_level":3,"xp":950,"language":2,"notif_pprofile":true,"notif_store":false,)"
    R"("notif_pprogress":false,"fav_genre":3,"current_profiles_config":[0,1,-1,-1],)"
    R"("career_data":{"current_step_index":4,"vo_language":2,"num_fans":120,"finished":false,"completed":false,)"
    R"("rival_revealed":true,"current_perf_ID":"perf_04","progress":[1,1,0],"retweetUnlocked":true,)"
    R"("singing_stars":9,"chapter_mood":{"tone":"dark","level":2}},)"
    R"("saved_perf":[{"id":"perf_01","success":true,"isnew":false,"bestscore":8120.5,"locked":false,"stars":3}],)"
    R"("secondary_perf_current_set":[1,0,2],"blogs_data":[],"actors":[],"podcasts_data":[],"skills_data":[],)"
    R"("unlocked_career_packages":[3,5],"tutorials":[{"id":"intro","done":true}],"tutorials_id_fs":["intro"],)"
    R"("current_season_id":4,"ever_retrieved_songs":true,"first_avatar_custo":false,"kavrin_flow_triggered":true,)"
    R"("kavrin_ever_linked":true,"telemetry_consent":false,"console_only_flag":true})";

// Callers rely on the order: the core is entry 0 and the song buckets follow it, so bucket n sits
// at entry n + 1. There is one text for each section, ten in all.
Texts ValidTexts() {
    Texts texts;
    texts.emplace_back("savecore", c_ConsoleCore);
    for (int bucket = 0; bucket < 5; ++bucket) {
        texts.emplace_back("savesongs" + std::to_string(bucket), R"({"songs":[]})");
    }
    // Entry 3 is savesongs2, since the core takes entry 0, which is why the song is later expected
    // in buckets[2].
    texts[3].second = R"({"songs":[{"id":"song_a","nw":false,"d":[{"mo":0,"l":2,"p":1}]}]})";
    texts.emplace_back("saveidentity", R"({"display_name":"Mira","avatar_data":{"id":1,"titleID":55}})");
    texts.emplace_back("saveavatars", R"({"avatars_data":[{"id":1},{"id":2}]})");
    texts.emplace_back("savesharedreadable", R"({"fav_songs":["song_a"],"kavrin_linked":true})");
    texts.emplace_back("savesharedwritable", R"({"header":{"number":7},"mainprofile_data":{"name":"Mira"}})");
    return texts;
}

class SaveSections : public Testing::BaseFixture {};

TEST_F(SaveSections, ANewCoreHasTheConsoleDefaults) {
    // A default-made core is turned into a node, so the member names and their order in the text
    // are checked along with the default values.
    const Engine::Node core = Engine::Json::ToNode(SaveCore());

    EXPECT_EQ(Engine::Json::Write(core["current_profiles_config"]), "[0,-1,-1,-1]");
    EXPECT_EQ(core["current_season_id"].AsInt64(), -1);
    EXPECT_TRUE(core["first_avatar_custo"].AsBool());
    EXPECT_TRUE(core["telemetry_consent"].AsBool());
    EXPECT_EQ(core.Members().front().first, "header");
    EXPECT_EQ(core.Members().back().first, "telemetry_consent");
    EXPECT_EQ(core["career_data"]["num_fans"].AsInt64(), 5);
}

TEST_F(SaveSections, WritesBackWhatTheConsoleStoredUnknownMembersIncluded) {
    SaveCore core;
    Engine::Json::FromJsonOverwrite(c_ConsoleCore, core);

    EXPECT_EQ(core.xp, 950);
    EXPECT_EQ(core.careerData.currentPerfId, "perf_04");
    // 8120.5 has an exact float value, so plain equality is enough here.
    EXPECT_EQ(core.savedPerf.at(0)->bestScore, 8120.5f);
    // Comparing the whole text means that member order, the form of the numbers and every unknown
    // member must survive the round trip, including those nested in the career, the list entry and
    // the header.
    EXPECT_EQ(Engine::Json::ToJson(core), c_ConsoleCore);
}

TEST_F(SaveSections, AReadSetsOnlyWhatTheTextHolds) {
    SaveGlobals save;
    // The text below does not mention this member, so the 4 must still be there after the read.
    save.saveSharedReadable.localPodiums = 4;
    // An explicit null leaves the optional empty instead of making zeros. InitNewElements then
    // fills the gap with {0, 0}.
    Engine::Json::FromJsonOverwrite(R"({"fav_songs":["x"],"concerts_played":null})", save.saveSharedReadable);

    EXPECT_EQ(save.saveSharedReadable.localPodiums, 4);
    EXPECT_FALSE(save.saveSharedReadable.concertsPlayed.has_value());
    save.InitNewElements();
    EXPECT_EQ(save.saveSharedReadable.concertsPlayed, (std::array<std::int32_t, 2>{0, 0}));

    // A value that is present passes through InitNewElements unchanged: the call only fills gaps,
    // so it can be repeated after each read.
    Engine::Json::FromJsonOverwrite(R"({"concerts_played":[3,4]})", save.saveSharedReadable);
    save.InitNewElements();
    EXPECT_EQ(save.saveSharedReadable.concertsPlayed, (std::array<std::int32_t, 2>{3, 4}));
}

TEST_F(SaveSections, ReadsEverySectionAndWritesTheFourBack) {
    SaveGlobals save;
    save.ReadSections(ValidTexts());

    EXPECT_EQ(save.saveOnlineIdentity.displayName, "Mira");
    EXPECT_EQ(save.saveOnlineIdentity.avatarData->titleID, 55);
    EXPECT_EQ(save.saveAvatars.avatarsData.size(), 2u);
    ASSERT_TRUE(save.saveSongs.Find("song_a"));
    EXPECT_EQ(save.saveSongs.buckets[2].songs.size(), 1u);
    EXPECT_EQ(save.saveSharedWritable.header.number, 7u);
    EXPECT_EQ(save.WriteSection("savecore"), c_ConsoleCore);
    // Of the ten sections read, only these four are listed for writing, in this order; the song
    // buckets and the identity are not among them.
    EXPECT_THAT(SaveGlobals::WrittenKeys(),
                testing::ElementsAre("savecore", "saveavatars", "savesharedreadable", "savesharedwritable"));
    EXPECT_THROW(save.WriteSection("saveeverything"), SectionError);
}

TEST_F(SaveSections, AMissingOrUnreadableSectionChangesNothing) {
    // The core's outer object closes at its very last character, so the first 200 characters start
    // as valid JSON and then break off.
    const std::string cutCore = std::string(c_ConsoleCore).substr(0, 200);
    const std::vector<std::pair<std::string, std::string>> faults{
        {"savesharedwritable", ""},                                                  // missing
        {"savesongs3", R"({"songs":[{)"},                                            // cut
        {"saveavatars", "[1,2]"},                                                    // no object
        {"savecore", cutCore},                                                       // cut
        {"saveidentity", R"({"display_name":"Z","avatar_data":{"genre":"tall"}})"},  // wrong kind
    };
    for (const auto& [key, text] : faults) {
        SCOPED_TRACE(key);
        SaveGlobals save;
        save.saveCore.xp = 11;
        Texts texts = ValidTexts();
        // The valid entry is removed first, so the key never appears twice. The faulty text then
        // goes to the end of the list, behind valid sections that a read applying each text as it
        // came would already have stored.
        texts.erase(std::remove_if(texts.begin(), texts.end(), [&](const auto& entry) { return entry.first == key; }),
                    texts.end());
        if (!text.empty()) {
            texts.emplace_back(key, text);
        }

        // A read that does not throw is reported by ADD_FAILURE, because the checks in the handler
        // would otherwise be skipped without notice.
        try {
            save.ReadSections(texts);
            ADD_FAILURE() << "the load succeeded";
        } catch (const SectionError& error) {
            EXPECT_EQ(error.Key(), key);
            EXPECT_THAT(error.what(), testing::HasSubstr(key));
        }
        // The three values come from three different sections, so a fault in one section has to
        // hold back the others as well.
        EXPECT_EQ(save.saveCore.xp, 11);
        EXPECT_EQ(save.saveOnlineIdentity.displayName, "");
        EXPECT_FALSE(save.saveSongs.Find("song_a"));
    }
}

// Five song buckets, each of them well inside the budget alone, with a list of single digits that their records do not
// know and would keep: the read's one budget counts them together.
TEST_F(SaveSections, TheSectionsOfOneReadShareOneBudgetOfValues) {
    // With five buckets the digits come to 350'000 and 500'000. The comparison with c_SaveValues
    // below decides which outcome each size must have.
    for (const std::size_t digits : {70'000, 100'000}) {
        SaveGlobals save;
        save.saveCore.xp = 11;
        Texts texts = ValidTexts();
        for (auto& [key, text] : texts) {
            if (key.starts_with("savesongs")) {
                text = R"({"songs":[],"unknown":[0)";
                // The text already holds one 0, so counting from 1 gives exactly as many values as
                // digits says.
                for (std::size_t digit = 1; digit < digits; ++digit) {
                    text += ",0";
                }
                text += "]}";
            }
        }
        // Counts the digits alone, although the other members need values too. Keep the limit
        // clear of both products when changing it or the sizes.
        if (digits * 5 < SectionReader::c_SaveValues) {
            EXPECT_NO_THROW(save.ReadSections(texts));
            EXPECT_EQ(save.saveCore.xp, 950);
            continue;
        }
        // ThrowsMessage calls the lambda itself, then checks both the exception type and its text.
        EXPECT_THAT([&] { save.ReadSections(texts); },
                    testing::ThrowsMessage<SectionError>(testing::HasSubstr("the JSON text makes more than")));
        EXPECT_EQ(save.saveCore.xp, 11);
    }
}

TEST_F(SaveSections, RecordsMadeByIdJoinTheCurrentSave) {
    const auto first = std::make_shared<SaveGlobals>();
    SetCurrentSave(first);
    // Create takes no save as an argument: the record goes into whichever save is current at the
    // moment of the call.
    const auto tutorial = TutorialSavedData::Create("intro");
    ActorSavedData::Create(3);
    // The edition selects the save: "daily" lands in the one installed above, while "weekly" lands
    // in ZR2024::CurrentSave().
    AlgorithmSavedData::Create("daily", Engine::Edition::ZR2025);
    AlgorithmSavedData::Create("weekly", Engine::Edition::ZR2024);

    tutorial->done = true;
    // Delete clears the done mark but leaves the record in the list, as the lookup of entry 0
    // below shows.
    tutorial->Delete();
    EXPECT_FALSE(first->saveCore.tutorials.at(0)->done);
    EXPECT_EQ(first->saveCore.actors.at(0)->id, 3);
    EXPECT_FALSE(first->saveCore.actors.at(0)->isNew);
    EXPECT_EQ(first->saveSharedReadable.savedAlgo.at(0)->id, "daily");
    EXPECT_EQ(ZR2024::CurrentSave().saveSharedReadable.savedAlgorithms.at(0)->id, "weekly");

    const auto second = std::make_shared<SaveGlobals>();
    // Later records follow the new current save, and the first one keeps what it had without
    // gaining any.
    SetCurrentSave(second);
    PerformanceSavedData::Create("perf_02");
    EXPECT_EQ(first->saveCore.savedPerf.size(), 0u);
    EXPECT_TRUE(second->saveCore.savedPerf.at(0)->locked);
    EXPECT_TRUE(second->saveCore.savedPerf.at(0)->isNew);
}

}  // namespace
}  // namespace Quorvel
