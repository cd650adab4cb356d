/*
 * Checks the 2024 recap from a save held in memory through to the labels and groups it shows. The
 * constructor registers a save and a song catalogue and then builds the managers; a test adds
 * masteries with Raise and songs with Song, and calls Recap last, so that the layout is built over
 * finished data. An edition scope ends with the function that opened it, so Song and Recap open
 * their own. The name-parsing test skips the layout and calls the static functions directly.
 */
#include "game/recap/zr2024/PlayerRecap.h"

#include <gmock/gmock.h>

#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/content/Asset.h"
#include "engine/content/terms/Terms.h"
#include "engine/scene/GameObject.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/save/zr2024/SaveSongs.h"
#include "game/songs/GameSongDatabase.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

/// A 2024 save with the real masteries and profiles, and a catalogue of a few songs, read by the 2024 recap layout.
class PlayerRecap2024Test : public Testing::EngineFixture {
protected:
    PlayerRecap2024Test() {
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        save = std::make_shared<SaveGlobals>();
        save->saveSharedWritable.mainProfileData.name = "Singer";
        SetCurrentSave(save);
        database = Engine::DataAsset::CreateInstance<GameSongDatabase>();
        GameSongDatabase::SetInstance(Engine::Edition::ZR2024, database.Get());
        // The save and the catalogue are registered before this scene is built, so its components
        // can already find them.
        Build(
            "name: Managers\n"
            "children:\n"
            "  - {name: Masteries, ZR2024.Quorvel.MasteriesManager: {Masteries: ZR2024/Progression/Masteries, "
            "m_PackagesCSV: ZR2024/Progression/Packages}}\n"
            "  - {name: Profiles, ZR2024.ProfileManager: {}}\n");
        // InitQv runs by hand before the singleton is used. LoadProfiles then reads the current
        // save, so the name "Singer" has to be in place by now.
        Find("Profiles")->GetComponent<ProfileManager>()->InitQv();
        ProfileManager::Instance()->LoadProfiles();
    }

    // The registration is cleared here because members are destroyed after the destructor body;
    // later, the instance would refer to a catalogue that this fixture no longer holds.
    ~PlayerRecap2024Test() override { GameSongDatabase::SetInstance(Engine::Edition::ZR2024, nullptr); }

    /// The saved level and progress of a mastery of the content, by id.
    void Raise(std::int32_t id, std::int32_t level, float progress) {
        auto record = std::make_shared<MasterySavedData>();
        record->id = id;
        record->currentLevel = level;
        record->currentProgress = progress;
        // Records are appended without a check for duplicates, so a test should raise an id once.
        save->saveSharedReadable.masteriesSavedData.push_back(record);
    }

    /// A catalogue song; `plays` and `scores` are per mode (Career, Classic, Feat, Fest), none for an unsaved song.
    void Song(const std::string& id, const std::string& artist, std::vector<int> plays = {},
              std::vector<int> scores = {}, Genre genre = Genre::Pop) {
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
        song->SetId(id);
        song->Title = "Title " + id;
        song->Artist = artist;
        song->Genre_ = genre;
        database->Songs().push_back(song);
        // With no plays the song stays in the catalogue but gets no save record, which is a
        // different case from a record full of zeros.
        if (plays.empty()) {
            return;
        }
        // Nothing below adds the record to the save, so the tests count on Create to do that.
        auto saved = GameSongSavedData::Create(id);
        for (std::size_t mode = 0; mode < 4; ++mode) {
            GameSongSavedModeData* record = saved->SongDataByMode(static_cast<GameModes>(mode));
            // Short lists are padded with zeros: scores {0, 900} give Classic (index 1) 900 and
            // leave the other three modes at 0.
            record->numPlayed = mode < plays.size() ? plays[mode] : 0;
            record->maxScore = mode < scores.size() ? scores[mode] : 0;
            // A score above 0 brings medal 3, so a test cannot set a score and its medal apart.
            record->maxMedal = mode < scores.size() && scores[mode] > 0 ? 3 : 0;
        }
    }

    Engine::Ref<PlayerRecap> Recap() {
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        Build("name: Recap\nextends: ZR2024/UI/Stats/PlayerRecap\n");
        return Find("Recap")->GetComponent<PlayerRecap>();
    }

    // Raise writes through this pointer after SetCurrentSave has received it, so it must keep
    // pointing to the same save.
    std::shared_ptr<SaveGlobals> save;
    Engine::Ref<GameSongDatabase> database;
};

TEST_F(PlayerRecap2024Test, ShowsTheMainProfileItsFavouritesAndTheBestSongsOfItsMode) {
    Raise(0, 7, 0.0f);    // experience
    // Classic and Feat tie at level 3, so progress decides: 120 beats 110.
    Raise(3, 3, 120.0f);  // Classic
    Raise(9, 3, 110.0f);  // Feat, the same level with less progress
    Raise(2, 2, 60.0f);   // Rock
    Song("a", "Ann", {0, 2, 0, 0}, {0, 900});
    Song("b", "Bo", {1, 4, 0, 0}, {0, 980}, Genre::Rock);
    Song("c", "Ann", {0, 3, 0, 0}, {0, 950});
    Song("d", "Cy", {0, 1, 0, 0}, {0, 700});
    Song("e", "Dee");  // never saved

    Recap();
    EXPECT_EQ(Label("Identity/Texts/Name"), "Singer");
    EXPECT_EQ(Label("Identity/Level/Value"), "7");
    EXPECT_EQ(Label("GenreApp/Texts/Name"), Engine::Terms::Translate("Common/Genre/Rock"));
    EXPECT_EQ(Label("FavouriteMode/Block/ModeName"), "You sing most in Classic");
    // Ann sang five times over two songs, Bo five in one: the sort may put either first.
    EXPECT_THAT((std::vector<std::string>{Label("Artists/Artist0"), Label("Artists/Artist1")}),
                testing::UnorderedElementsAre("Ann", "Bo"));
    // Cy has one play and takes the third place; Dee has no saved record.
    EXPECT_EQ(Label("Artists/Artist2"), "Cy");
    // The song with the most plays over all modes, with its count.
    EXPECT_EQ(Label("FavouriteSong/Row/Texts/Title"), "Title b");
    // Song b was sung once in Career and four times in Classic, so 1 + 4 = 5, ahead of c with 3
    // and a with 2.
    EXPECT_EQ(Label("FavouriteSong/Row/Count/Value"), "5");
    // The Classic tile lists the three best scores of the mode, best first.
    EXPECT_EQ(Label("FavouriteMode/Block/Classic(Clone)/Song0/Texts/Title"), "Title b");
    // The Classic scores run 980 (b), 950 (c), 900 (a) and 700 (d), so d falls outside the three
    // rows.
    EXPECT_EQ(Label("FavouriteMode/Block/Classic(Clone)/Song1/Texts/Title"), "Title c");
    EXPECT_EQ(Label("FavouriteMode/Block/Classic(Clone)/Song2/Texts/Title"), "Title a");
    EXPECT_TRUE(IsShown("FavouriteSong"));
}

TEST_F(PlayerRecap2024Test, ReadsTheModeAndGenreFromTheMasteryNames) {
    // Fest is recognised with the stage suffix "_Local" still attached, and a name without a mode
    // gives Any.
    const std::vector<std::pair<std::string, GameModes>> modes = {
        {"Mode_Career", GameModes::Career},
        {"Mode_Classic", GameModes::Classic},
        {"Mode_Feat", GameModes::Feat},
        {"Mode_Fest_Local", GameModes::Fest},
        {"Xp", GameModes::Any},
    };
    for (const auto& [info, mode] : modes) {
        EXPECT_EQ(PlayerRecap::ModeOf(info), mode) << info;
    }
    EXPECT_EQ(PlayerRecap::GenreOf("Genre_HipHop"), Genre::HipHop);
    EXPECT_EQ(PlayerRecap::GenreOf("Genre_Summer"), Genre::Summer);
    // Count stands for "no genre" when the name belongs to another kind of mastery.
    EXPECT_EQ(PlayerRecap::GenreOf("Mode_Classic"), Genre::Count);
}

TEST_F(PlayerRecap2024Test, WithoutAFavouriteModeOnlyTheUndefinedGroupShows) {
    Raise(3, 1, 0.0f);  // level 1 without progress never counts
    // The song has plays, so the empty artist label below comes from the missing favourite mode
    // and not from a lack of results.
    Song("a", "Ann", {0, 2, 0, 0}, {0, 900});
    const Engine::Ref<PlayerRecap> recap = Recap();
    EXPECT_EQ(Find("Undefined")->GetComponent<Engine::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_EQ(Find("GenreApp")->GetComponent<Engine::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_EQ(Label("Artists/Artist0"), "");
    EXPECT_FALSE(recap->favoriteModeData);
}

TEST_F(PlayerRecap2024Test, AFestMasteryChoosesItsStageAndTheBlockIsMadeOnce) {
    Raise(10, 2, 60.0f);  // the local stage
    Song("a", "Ann", {0, 0, 0, 2}, {0, 0, 0, 800});
    const Engine::Ref<PlayerRecap> recap = Recap();
    EXPECT_EQ(Label("FavouriteMode/Block/ModeName"), "You sing most in Local stage");
    // An assertion that stops the test, since the next line dereferences the pointer.
    ASSERT_TRUE(recap->favoriteModeData);
    EXPECT_EQ(recap->favoriteModeData->GetGameObject()->Name(), "Local(Clone)");

    // Switching the object off and on enables the recap a second time; a block made again would
    // raise the child count from 2 to 3.
    recap->GetGameObject()->SetActive(false);
    recap->GetGameObject()->SetActive(true);
    Step(1);
    EXPECT_EQ(Find("FavouriteMode/Block")->GetTransform()->ChildCount(), 2) << "the name line and one block";
}

}  // namespace
}  // namespace Quorvel::ZR2024
