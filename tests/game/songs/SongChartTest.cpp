/*
 * Checks what a song reads from its chart and beat files: layer queries, time ranges, duration,
 * beat events and tempo. Most tests create a pack song that points into the temporary folder,
 * write text at the path the song itself reports, and then query it. The song keeps what it has
 * read, so a changed chart file shows only after ClearQVLA. Rounded times include the offset from
 * the game config, so tests that check them set it first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/storage/DataFolders.h"
#include "game/binding/events/GameEvent.h"
#include "game/config/GameConfig.h"
#include "game/config/zr2024/GameConfig.h"
#include "game/songs/GameSong.h"
#include "tests/game/songs/SongsOnlineFixture.h"

namespace Quorvel {
namespace {

using AssetType = Singable::AssetType;

// The values cover special cases: "1,040.5" has a thousands separator, the passages are not in
// time order, and structure mixes a refrain with a verse. The last page ends at 182.25, which the
// duration tests rely on.
constexpr const char* c_Chart = R"(<?xml version="1.0" encoding="utf-8"?>
<AnnotationFile>
  <IntervalLayer name="pages">
    <Interval t1="0.5" t2="12.25" value="page"/>
    <Interval t1="12.25" t2="182.25" value="page"/>
  </IntervalLayer>
  <IntervalLayer name="practice">
    <Interval t1="10.125" t2="20.5" value="solo_verse"/>
    <Interval t1="30" t2="1,040.5" value="duet_chorus"/>
  </IntervalLayer>
  <IntervalLayer name="structure">
    <Interval t1="40.4" t2="50.6" value="refrain_1"/>
    <Interval t1="60" t2="70" value="verse_2"/>
  </IntervalLayer>
  <IntervalLayer name="passages">
    <Interval t1="5" t2="6" value="syncope_a"/>
    <Interval t1="1" t2="2" value="vibrato_a"/>
  </IntervalLayer>
  <IntervalLayer name="challenge">
    <Interval t1="3.75" t2="9.5" value="x"/>
  </IntervalLayer>
</AnnotationFile>)";

class SongChart : public Testing::SongsOnlineFixture {
protected:
    /// A pack song of that edition whose files lie in the test's folder.
    Engine::Ref<GameSong> PackSong(Engine::Edition edition, const std::string& id) {
        const Engine::EditionScope scope(edition);
        Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
        song->SetId(id);
        song->isDlc = true;
        // Together with isDlc this makes GetAssetPath point below the temporary folder, where
        // Place can write.
        song->dlcPath = (TempFolder() / "pack").string();
        return song;
    }

    void Place(GameSong& song, AssetType type, const std::string& text) {
        // WriteFile takes a path relative to the temporary folder, so the song's full path is cut
        // back first. Asking the song for the path keeps the test independent of the folder
        // layout.
        WriteFile(std::filesystem::relative(song.GetAssetPath(type), TempFolder()).string(), text);
    }

    static void SetOffset(float offset) {
        // Sets the offset for both editions, so a test need not care which config its song reads.
        GameConfig::Instance()->AnnotationOffset = offset;
        ZR2024::GameConfig::Instance()->AnnotationOffset = offset;
    }

    static std::vector<std::string> Labels(const std::vector<AnnotationNode>& nodes) {
        std::vector<std::string> labels;
        for (const AnnotationNode& node : nodes) {
            labels.push_back(node.Attribute("value").value_or("?"));
        }
        return labels;
    }
};

TEST_F(SongChart, RoundedTimesAddTheOffsetAndGoToTheEvenNeighbour) {
    SetOffset(0.25f);
    Engine::Ref<GameSong> song = PackSong(Engine::Edition::ZR2025, "abc");
    struct Case {
        std::string written;
        float rounded;
    };
    // The offset is added before rounding, and halves go to the even number: 182.25 becomes 182.5
    // and then 182, while 183.25 becomes 183.5 and then 184. Negative results end at 0, and so
    // does text that is no number.
    for (const Case& test : std::vector<Case>{{"182.25", 182.0f},
                                              {"183.25", 184.0f},
                                              {" 1.5e1 ", 15.0f},
                                              {"1,000.25", 1000.0f},
                                              {"-0.8", 0.0f},
                                              {"-3", 0.0f},
                                              {"soon", 0.0f}}) {
        AnnotationNode node{{{"t2", test.written}}};
        EXPECT_EQ(song->GetRoundedTime(node, "t2"), test.rounded) << test.written;
    }
    EXPECT_EQ(song->GetRoundedTime(AnnotationNode{}, "t2"), 0.0f);
    // GetTime gives the written value: 2.5 gets neither the offset of 0.25 nor any rounding.
    EXPECT_EQ(GameSong::GetTime(AnnotationNode{{{"t1", "2.5"}}}, "t1"), 2.5f);
}

TEST_F(SongChart, QueriesAreCachedByLayerAndPrefix) {
    Engine::Ref<GameSong> song = PackSong(Engine::Edition::ZR2025, "abc");
    Place(*song, AssetType::Qvla, c_Chart);
    EXPECT_EQ(Labels(song->GetQvlaNodes("practice", std::string("solo"))), std::vector<std::string>{"solo_verse"});
    EXPECT_EQ(Labels(song->GetQvlaNodes("practice", std::string("duet"))), std::vector<std::string>{"duet_chorus"});
    EXPECT_EQ(song->GetQvlaNodes("practice", std::nullopt).size(), 2U);
    // The quotes and brackets would change the meaning of a path query if they were pasted into
    // it. As a plain prefix they match no label.
    EXPECT_TRUE(song->GetQvlaNodes("practice", std::string("x\"] | //*[\"")).empty());
    // The 2025 edition takes its challenges from the practice layer and does not round them, so
    // 10.125 stays as written.
    const std::vector<Engine::Vector2> challenges = song->Challenges();
    ASSERT_EQ(challenges.size(), 2U);
    EXPECT_EQ(challenges[0], Engine::Vector2(10.125f, 20.5f));
    EXPECT_EQ(challenges[1], Engine::Vector2(30.0f, 1040.5f));

    // Forgetting the chart reads the file again.
    Place(*song, AssetType::Qvla, R"(<AnnotationFile><IntervalLayer name="practice"/></AnnotationFile>)");
    // The file already holds an empty layer, but the two nodes read earlier are still returned.
    EXPECT_EQ(song->GetQvlaNodes("practice", std::nullopt).size(), 2U);
    song->ClearQVLA(AssetType::Qvla);
    EXPECT_TRUE(song->GetQvlaNodes("practice", std::nullopt).empty());
}

TEST_F(SongChart, AMissingOrMalformedChartGivesNoNodesAndIsReadAgainLater) {
    Engine::Ref<GameSong> song = PackSong(Engine::Edition::ZR2025, "abc");
    ExpectError("The chart of abc is missing or empty");
    EXPECT_TRUE(song->GetQvlaNodes("pages", std::nullopt).empty());
    // There is no ClearQVLA before this: a failed read is not kept, so the next query opens the
    // file again and now meets the unclosed text.
    Place(*song, AssetType::Qvla, "<AnnotationFile><IntervalLayer name=\"pages\">");
    ExpectError("The chart of abc cannot be read");
    EXPECT_TRUE(song->GetQvlaNodes("pages", std::nullopt).empty());
    EXPECT_EQ(song->GetDurationInSeconds({}), 0.0f);

    Engine::Ref<GameSong> older = PackSong(Engine::Edition::ZR2024, "abc");
    EXPECT_TRUE(older->ChorusList().empty());
    EXPECT_EQ(older->GetDurationInSeconds({}), -1.0f);

    song->ClearQVLA(AssetType::Qvla);
    Place(*song, AssetType::Qvla, c_Chart);
    EXPECT_EQ(song->GetQvlaNodes("pages", std::nullopt).size(), 2U);
}

TEST_F(SongChart, TheDurationIsTheEndOfTheLastPageAndNeverShrinks) {
    SetOffset(0.25f);
    Engine::Ref<GameSong> song = PackSong(Engine::Edition::ZR2025, "abc");
    Place(*song, AssetType::Qvla, c_Chart);
    EXPECT_EQ(song->GetDurationInSeconds({}), 182.0f);
    song->ClearQVLA(AssetType::Qvla);
    Place(*song, AssetType::Qvla, R"(<AnnotationFile><IntervalLayer name="pages"/></AnnotationFile>)");
    // The new chart has no pages, so the earlier 182 is kept instead of dropping to 0.
    EXPECT_EQ(song->GetDurationInSeconds({}), 182.0f);

    Engine::Ref<GameSong> empty = PackSong(Engine::Edition::ZR2025, "empty");
    Place(*empty, AssetType::Qvla, R"(<AnnotationFile><IntervalLayer name="pages"/></AnnotationFile>)");
    // A song with no earlier duration gets 0 from a chart without pages; the 2024 edition answers
    // -1 instead.
    EXPECT_EQ(empty->GetDurationInSeconds({}), 0.0f);
    Engine::Ref<GameSong> older = PackSong(Engine::Edition::ZR2024, "empty");
    EXPECT_EQ(older->GetDurationInSeconds({}), -1.0f);
}

TEST_F(SongChart, TheOlderEditionReadsItsOwnLayersAsRoundedPairs) {
    SetOffset(0.0f);
    Engine::Ref<GameSong> song = PackSong(Engine::Edition::ZR2024, "abc");
    Place(*song, AssetType::Qvla, c_Chart);
    // Only the refrain is taken from the structure layer, not the verse. Its 40.4 and 50.6 round
    // to 40 and 51.
    EXPECT_EQ(song->ChorusList(), std::vector<Engine::Vector2>{Engine::Vector2(40.0f, 51.0f)});
    EXPECT_EQ(song->Refrains(), std::vector<Engine::Vector2>{Engine::Vector2(40.0f, 51.0f)});
    // The chart lists the passage at 5 first, so the result must have been sorted by start time.
    EXPECT_EQ(song->RemarkablePassages(),
              (std::vector<Engine::Vector2>{Engine::Vector2(1.0f, 2.0f), Engine::Vector2(5.0f, 6.0f)}));
    // This edition uses the challenge layer, and unlike the pairs above these times are not
    // rounded.
    EXPECT_EQ(song->Challenges(), std::vector<Engine::Vector2>{Engine::Vector2(3.75f, 9.5f)});
    EXPECT_EQ(song->GetDurationInSeconds({}), 182.0f);
}

TEST_F(SongChart, AnOnlineSongsDurationArrivesWithItsChart) {
    Online(Engine::Edition::ZR2025);
    SetOffset(0.25f);
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
    song->SetId("abc");
    song->Sub = true;
    ServePrivate("assets/qvla/abc.qvla", 200, c_Chart);
    std::optional<std::pair<float, std::string>> told;
    // The chart still has to be fetched, so the call returns -1 at once and the duration comes
    // later through the callback.
    EXPECT_EQ(song->GetDurationInSeconds([&](float seconds, const std::string& id) { told.emplace(seconds, id); }),
              -1.0f);
    ASSERT_TRUE(WaitUntilReal([&] { return told.has_value(); }));
    EXPECT_EQ(*told, std::make_pair(182.0f, std::string("abc")));
    told.reset();
    // The duration is known now and is returned directly. The step that follows gives a wrongly
    // queued callback the chance to run before the check.
    EXPECT_EQ(song->GetDurationInSeconds([&](float seconds, const std::string& id) { told.emplace(seconds, id); }),
              182.0f);
    Step();
    EXPECT_FALSE(told.has_value());
}

TEST_F(SongChart, BeatsRaiseOneEventACallAndAnUnreadableFileGivesAnInvalidClock) {
    Engine::Ref<GameSong> song = PackSong(Engine::Edition::ZR2025, "abc");
    Place(*song, AssetType::Beat,
          R"({"song":"abc","spectrumBands":[{"startIndex":0,"endIndex":4,"mainIndex":2}],
              "spectrumIndexSelection":[1,3],"bpm":[{"startTime":0,"value":120},{"startTime":1.8,"value":90}],
              "beats":[1.0,1.5,2.0]})");
    Engine::Ref<Event::GameEvent> beat = Engine::DataAsset::CreateInstance<Event::GameEvent>();
    song->InitBeats();
    EXPECT_FALSE(song->TryRaiseBeatEvent(0.9f, beat.Get()));
    // All three beats, at 1.0, 1.5 and 2.0, lie before 2.1, but each call raises just one. Three
    // calls succeed and the fourth finds none left.
    EXPECT_TRUE(song->TryRaiseBeatEvent(2.1f, beat.Get()));
    EXPECT_TRUE(song->TryRaiseBeatEvent(2.1f, beat.Get()));
    EXPECT_TRUE(song->TryRaiseBeatEvent(2.1f, beat.Get()));
    EXPECT_FALSE(song->TryRaiseBeatEvent(2.1f, beat.Get()));
    EXPECT_FALSE(song->TryRaiseBeatEvent(2.1f, nullptr));
    float tempo = 0.0f;
    // A tempo holds from its start time until the next one: 120 from 0 and 90 from 1.8, so 1.0
    // gives 120 and 5.0 gives 90.
    EXPECT_TRUE(song->TryGetBPM(1.0f, tempo));
    EXPECT_EQ(tempo, 120.0f);
    EXPECT_TRUE(song->TryGetBPM(5.0f, tempo));
    EXPECT_EQ(tempo, 90.0f);
    // Initialising again rewinds to the first beat, so the one at 1.0 can be raised once more.
    song->InitBeats();
    EXPECT_TRUE(song->TryRaiseBeatEvent(1.0f, beat.Get()));

    AllowErrors("Cannot read the beats of bad");
    struct Case {
        std::string id;
        bool online;
        std::optional<std::string> file;
    };
    // Covers no file at all, a web page in place of JSON, a value of the wrong type and JSON that
    // breaks off.
    for (const Case& test : std::vector<Case>{{"none", false, std::nullopt},
                                              {"page", true, "<html>error</html>"},
                                              {"bad", false, "{\"beats\": \"often\"}"},
                                              {"cut", false, "{\"beats\": [1.0, 2"}}) {
        // The cut case borrows the id "bad" so that its log message matches the error allowed
        // above.
        Engine::Ref<GameSong> other = PackSong(Engine::Edition::ZR2025, test.id == "cut" ? "bad" : test.id);
        other->Sub = test.online;
        if (test.online) {
            // An online song that is no pack song has its files in the cache folder, which must
            // exist before the file is written.
            other->isDlc = false;
            std::filesystem::create_directories(Engine::DataFolders::Cache());
        }
        if (test.file) {
            if (test.online) {
                WriteFile(std::filesystem::relative(other->GetAssetPath(AssetType::Beat), TempFolder()).string(),
                          *test.file);
            } else {
                Place(*other, AssetType::Beat, *test.file);
            }
        }
        other->InitBeats();
        // The beats object exists even after a failed read and reports itself as invalid, so
        // callers get false instead of a null pointer.
        ASSERT_NE(other->GetSongBeats(), nullptr);
        EXPECT_TRUE(other->GetSongBeats()->Invalid()) << test.id;
        EXPECT_FALSE(other->TryRaiseBeatEvent(100.0f, beat.Get()));
        EXPECT_FALSE(other->TryGetBPM(1.0f, tempo));
        // A failed lookup overwrites the output: tempo still held 90 before the first case and is
        // -1 afterwards.
        EXPECT_EQ(tempo, -1.0f);
    }
}

}  // namespace
}  // namespace Quorvel
