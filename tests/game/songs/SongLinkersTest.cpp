/*
 * Builds small object trees from YAML, gives their linkers a song, and reads the result back from
 * Text, RawImage and Material. A value travels from SetValue or UpdateVariables through the linked
 * variables to the component named in a link such as "~Artist:Text". Covers come from a
 * PublicFiles server whose request counter shows whether asks shared a download or were met from
 * the cache. Some tests install a global GameManager instance, and they reset it to null before
 * they end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/content/Assets.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/net/http/WebRequest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "game/save/GameSongSavedData.h"
#include "game/screens/layers/GameScreen.h"
#include "game/screens/stack/GameManager.h"
#include "game/songs/linkers/GameSongInfoLinker.h"
#include "game/songs/linkers/GameSongInfoModeLinker.h"
#include "game/songs/linkers/GameSongTextureLinker.h"
#include "game/songs/linkers/LinkableGameSong.h"
#include "game/songs/linkers/SingableInfosLinker.h"
#include "game/songs/linkers/SingableLinker.h"
#include "game/songs/linkers/SingableMaterialLinker.h"
#include "game/songs/linkers/SingableModeCoverLinker.h"
#include "game/songs/linkers/SingableTextureLinker.h"
#include "online/backend/BackendSession.h"
#include "tests/game/songs/SongsOnlineFixture.h"

namespace Quorvel {
namespace {

// Lets tests set the game mode and the active screen without any scenes. GoToAsync is not a
// coroutine here, so an unexpected scene change throws right at the call.
class StillGameManager : public GameManager {
public:
    static void Describe(Engine::TypeBuilder<StillGameManager>&) {}
    Engine::Routine GoToAsync(std::string) override { throw std::logic_error("no scenes here"); }
};

// Constructed with the other statics of this source, so the type is registered before any test
// body adds the component.
const Engine::Registered<StillGameManager> c_StillGameManagerType;

class SongLinkers : public Testing::SongsOnlineFixture {
protected:
    // Songs differ only in id and edition; artist, title and difficulty are fixed so that tests
    // can compare against literals. Sub is left at its default, so a test that wants a downloaded
    // cover sets it to true itself.
    Engine::Ref<GameSong> Song(Engine::Edition edition, const std::string& id) {
        const Engine::EditionScope scope(edition);
        Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
        song->SetId(id);
        song->Artist = "Mira Fold";
        song->Title = "Glass Parade";
        song->Difficulty_ = GameSong::Difficulty::Hard;
        return song;
    }

    // The child must exist under root and carry a Text, because each step of the chain is
    // dereferenced directly.
    static std::string TextOf(const Engine::Ref<Engine::GameObject>& root, const char* child) {
        return root->GetTransform()->Find(child)->GetGameObject()->GetComponent<Engine::Text>()->GetText();
    }
};

TEST_F(SongLinkers, TheInfoLinkerShowsTheSongPushedIntoIt) {
    const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Row
children:
  - {name: Artist, Text: {}}
  - {name: Title, Text: {}}
  - {name: Difficulty, Text: {}}
  - name: Info
    GameSongInfoLinker:
      Artist: {links: ["~Artist:Text"]}
      Title: {links: ["~Title:Text"]}
      Difficulty: {links: ["~Difficulty:Text"]}
)");
    auto linker = root->GetTransform()->Find("Info")->GetGameObject()->GetComponent<GameSongInfoLinker>();
    ASSERT_NE(linker, nullptr);
    Link::LinkableGameSong pushed;
    // The link has to be in place before SetValue, which passes the song on to its targets. This
    // is how one linkable feeds another, as opposed to calling the linker directly.
    pushed.SetLinks({Engine::Ref<Engine::Object>(linker.Get())});
    pushed.SetValue(Song(Engine::Edition::ZR2025, "glass_parade"));
    EXPECT_EQ(TextOf(root, "Artist"), "Mira Fold");
    EXPECT_EQ(TextOf(root, "Title"), "Glass Parade");
    EXPECT_EQ(TextOf(root, "Difficulty"), "Hard");
    EXPECT_EQ(linker->Value()->SongId(), "glass_parade");
    // Without a song this linker leaves the old texts standing, unlike SingableTextureLinker,
    // which clears its picture.
    linker->SetValue(nullptr);
    EXPECT_EQ(TextOf(root, "Artist"), "Mira Fold");
}

TEST_F(SongLinkers, TheModeLinkerShowsMedalsAndBestScoreOfARealModeOnly) {
    const auto gameManager = Engine::GameObject::Create("QvGameManager")->AddComponent<StillGameManager>();
    GameManager::SetInstance(gameManager.Get());
    const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Row
children:
  - {name: Medals, Text: {}}
  - {name: Best, Text: {}}
  - name: Mode
    GameSongInfoModeLinker:
      NbMedal: {links: ["~Medals:Text"]}
      MaxScore: {links: ["~Best:Text"]}
)");
    auto linker = root->GetTransform()->Find("Mode")->GetGameObject()->GetComponent<GameSongInfoModeLinker>();
    // The record is found again by song id, so it must carry the same id as the song given to the
    // linker below. Only Classic gets values; Fest is left without any to exercise the default.
    const std::shared_ptr<GameSongSavedData> saved = GameSongSavedData::Create("glass_parade");
    saved->SongDataByMode(GameModes::Classic)->maxMedal = 3;
    saved->SongDataByMode(GameModes::Classic)->maxScore = 8200;
    linker->m_GameSong.SetValue(Song(Engine::Edition::ZR2025, "glass_parade"));

    // Any stands for no particular mode, so the update writes nothing and the text stays as empty
    // as the content made it.
    gameManager->SetCurrentGameMode(GameModes::Any);
    linker->UpdateVariables();
    EXPECT_EQ(TextOf(root, "Medals"), "");
    gameManager->SetCurrentGameMode(GameModes::Classic);
    // A change of mode does not reach the linker by itself in this test; each one is followed by
    // an explicit refresh.
    linker->UpdateVariables();
    EXPECT_EQ(TextOf(root, "Medals"), "3");
    // Scores are shown with a thousands separator, so the stored 8200 becomes "8,200", while the
    // medal count 3 is written plainly.
    EXPECT_EQ(TextOf(root, "Best"), "8,200");
    gameManager->SetCurrentGameMode(GameModes::Fest);
    linker->UpdateVariables();
    // A real mode with no result yet shows zeros, which also replace the 3 and 8,200 left over
    // from Classic.
    EXPECT_EQ(TextOf(root, "Medals"), "0");
    EXPECT_EQ(TextOf(root, "Best"), "0");
    // The instance is global, so leaving it set would let this test's manager leak into the next
    // one.
    GameManager::SetInstance(nullptr);
}

TEST_F(SongLinkers, AnOnlineCoverClearsThePictureAndAppearsWhenItHasArrived) {
    Testing::PublicFiles covers;
    const Engine::Ref<Engine::Texture2D> art = Engine::Texture2D::Create(4, 4);
    const std::vector<std::uint8_t> png = art->EncodeToPNG();
    // The string is built from iterators because PNG data contains zero bytes, at which a C string
    // would end.
    covers.Serve("/assets/covers/glass_parade.png", std::string(png.begin(), png.end()));
    covers.Serve("/assets/covers/slow_tide.png", std::string(png.begin(), png.end()));
    ConfigureWithPublicFiles(Engine::Edition::ZR2025, covers);

    const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Row
children:
  - {name: Cover, RawImage: {}}
  - name: Linker
    GameSongTextureLinker:
      texture: {links: ["~Cover:RawImage"]}
)");
    auto image = root->GetTransform()->Find("Cover")->GetGameObject()->GetComponent<Engine::RawImage>();
    auto linker = root->GetTransform()->Find("Linker")->GetGameObject()->GetComponent<GameSongTextureLinker>();
    // A picture is set beforehand so that the null check after SetValue proves a clearing, not
    // merely an image that was empty from the start.
    image->SetTexture(art);
    Engine::Ref<GameSong> song = Song(Engine::Edition::ZR2025, "glass_parade");
    song->Sub = true;
    linker->SetValue(song);
    EXPECT_EQ(image->GetTexture(), nullptr);
    ASSERT_TRUE(WaitUntilReal([&] { return image->GetTexture() != nullptr; }));
    EXPECT_EQ(image->GetTexture()->Name(), "glass_parade_Cover");
    EXPECT_EQ(covers.requests.load(), 1);

    // The cached cover shows at once, without another download.
    Engine::Ref<Engine::Texture> shown = image->GetTexture();
    linker->UpdateVariables();
    EXPECT_EQ(image->GetTexture(), shown);
    EXPECT_EQ(covers.requests.load(), 1);

    // A cover that arrives after the row moved on is not shown there.
    Engine::Ref<GameSong> late = Song(Engine::Edition::ZR2025, "slow_tide");
    late->Sub = true;
    linker->SetValue(late);
    // The row returns to the first song before the second cover can arrive. The first cover comes
    // from the cache, so the only new request is the one for slow_tide, which brings the count to
    // 2.
    linker->SetValue(song);
    ASSERT_TRUE(WaitUntilReal([&] { return covers.requests.load() == 2; }));
    // The count says that the request was made, not that its answer was handled, so further frames
    // run before the picture is checked.
    Step();
    Step();
    EXPECT_EQ(image->GetTexture(), shown);
}

TEST_F(SongLinkers, RepeatedAsksForAMissingCoverShareOneDownload) {
    Testing::PublicFiles covers;
    const std::vector<std::uint8_t> png = Engine::Texture2D::Create(4, 4)->EncodeToPNG();
    covers.Serve("/assets/covers/glass_parade.png", std::string(png.begin(), png.end()));
    ConfigureWithPublicFiles(Engine::Edition::ZR2025, covers);
    Engine::Ref<GameSong> song = Song(Engine::Edition::ZR2025, "glass_parade");
    song->Sub = true;

    // As a linker that asks on every frame until the cover is there.
    int answers = 0;
    std::shared_ptr<QuorvelDownloadHandler> first;
    // No frame is run inside this loop, so no download can call back between the asks. Each round
    // asks twice, through GetTexture and GetCover, but only the GetTexture calls count answers,
    // which gives 5 in the end and not 10.
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(song->GetTexture([&answers](const QuorvelDownloadHandler::Downloaded&) { ++answers; }), nullptr);
        std::shared_ptr<QuorvelDownloadHandler> download;
        EXPECT_EQ(song->GetCover({}, download), nullptr);
        first = first ? first : download;
    }
    // The request ends at the start of a frame and the download calls back later in it: an ask in between joins too.
    ASSERT_TRUE(first);
    // The deadline turns a request that does not end into a failed assertion below instead of an
    // endless loop.
    const auto answered = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (first->Downloading() && std::chrono::steady_clock::now() < answered) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Completes finished requests without running the rest of a frame. That holds the test in
        // the gap where the download is no longer running but its callbacks have not been made.
        Engine::WebRequest::CompleteFinished();
    }
    ASSERT_FALSE(first->Downloading());
    std::shared_ptr<QuorvelDownloadHandler> between;
    // The picture is not available yet in this gap, so a null texture comes with the same handler
    // as before. A new handler would mean a second request for the same cover.
    EXPECT_EQ(song->GetCover({}, between), nullptr);
    EXPECT_TRUE(between == first) << "the ask joins the download that is calling back";
    ASSERT_TRUE(WaitUntilReal([&] { return answers == 5; }));
    EXPECT_EQ(covers.requests.load(), 1);
    ASSERT_TRUE(song->GetTexture({}));
    EXPECT_EQ(covers.requests.load(), 1);
}

TEST_F(SongLinkers, SingableLinkersShowTheCurrentSongAndClearWithoutOne) {
    const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Row
children:
  - {name: First, Text: {}}
  - {name: Second, Text: {}}
  - name: Infos
    SingableInfosLinker:
      Title1: {links: ["~First:Text"]}
      Title2: {links: ["~Second:Text"]}
      Optionnal: {value: "feat. Orbit Nine"}
  - {name: Cover, RawImage: {}}
  - name: Picture
    SingableTextureLinker:
      texture: {links: ["~Cover:RawImage"]}
)");
    auto infos = root->GetTransform()->Find("Infos")->GetGameObject()->GetComponent<SingableInfosLinker>();
    const auto current = Engine::DataAsset::CreateInstance<DataAssets::Variables::GameSongVariable>();
    current->SetValue(Song(Engine::Edition::ZR2025, "glass_parade"));
    infos->CurrentGameSong = current;
    infos->UpdateVariables();
    // For a song, Title1 takes the artist and Title2 the title.
    EXPECT_EQ(TextOf(root, "First"), "Mira Fold");
    EXPECT_EQ(TextOf(root, "Second"), "Glass Parade");
    // The flag follows the Optionnal text, which the content sets to "feat. Orbit Nine".
    EXPECT_TRUE(infos->HaveOptionnal.Value());

    auto picture = root->GetTransform()->Find("Picture")->GetGameObject()->GetComponent<SingableTextureLinker>();
    auto image = root->GetTransform()->Find("Cover")->GetGameObject()->GetComponent<Engine::RawImage>();
    image->SetTexture(Engine::Texture2D::Create(2, 2));
    // Null clears the picture set just above; without that picture the check could not tell
    // clearing from doing nothing.
    picture->SetValue(nullptr);
    EXPECT_EQ(image->GetTexture(), nullptr);
}

TEST_F(SongLinkers, TheMaterialLinkerShowsTheCoverOnceItIsCachedAndNoneWithoutASong) {
    Testing::PublicFiles covers;
    const Engine::Ref<Engine::Texture2D> art = Engine::Texture2D::Create(4, 4);
    const std::vector<std::uint8_t> png = art->EncodeToPNG();
    covers.Serve("/assets/covers/glass_parade.png", std::string(png.begin(), png.end()));
    ConfigureWithPublicFiles(Engine::Edition::ZR2025, covers);
    // Both assets have to be added before they are loaded, and Build below refers to them by the
    // same paths.
    AddContent("Test/Cover.yaml", "type: Material\n");
    AddContent("Test/Current.yaml", "type: SingableVariable\n");
    const auto material = Engine::Assets::Load<Engine::Material>("Test/Cover");
    const auto current = Engine::Assets::Load<DataAssets::Variables::SingableVariable>("Test/Current");
    ASSERT_TRUE(material && current);
    // The material starts with a texture so that the linker has something to remove: the variable
    // is still empty when Build brings the linker up, and the texture must be gone right
    // afterwards.
    material->SetMainTexture(art.Get());

    const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Sleeve
SingableMaterialLinker: {mat: Test/Cover, singable: {IsConstantValue: false, Variable: Test/Current}}
)");
    auto linker = root->GetComponent<SingableMaterialLinker>();
    EXPECT_EQ(material->MainTexture(), nullptr);

    Engine::Ref<GameSong> song = Song(Engine::Edition::ZR2025, "glass_parade");
    song->Sub = true;
    current->SetValue(song);
    linker->UpdateVariables();
    // The cover is on its way: nothing shows until a refresh after it has arrived.
    EXPECT_EQ(material->MainTexture(), nullptr);
    ASSERT_TRUE(WaitUntilReal([&] { return covers.requests.load() == 1; }));
    // The refresh sits inside the condition because the linker does not update the material when
    // the download lands. Waiting without it would run into the timeout.
    ASSERT_TRUE(WaitUntilReal([&] {
        linker->UpdateVariables();
        return material->MainTexture() != nullptr;
    }));
    EXPECT_EQ(material->MainTexture()->Name(), "glass_parade_Cover");

    current->SetValue(nullptr);
    linker->UpdateVariables();
    EXPECT_EQ(material->MainTexture(), nullptr);
}

TEST_F(SongLinkers, ThePlayersScreenKeepsAskingForTheSingersCoverUntilItShows) {
    Testing::PublicFiles covers;
    const std::vector<std::uint8_t> png = Engine::Texture2D::Create(4, 4)->EncodeToPNG();
    covers.Serve("/assets/covers/glass_parade.png", std::string(png.begin(), png.end()));
    ConfigureWithPublicFiles(Engine::Edition::ZR2025, covers);
    AddContent("Test/Song.yaml", "type: GameSongVariable\n");
    AddContent("Test/Singer.yaml", "type: SingableVariable\n");
    AddContent("Test/Selected.yaml", "type: SingableVariable\n");
    const auto song = Engine::Assets::Load<DataAssets::Variables::GameSongVariable>("Test/Song");
    const auto singer = Engine::Assets::Load<DataAssets::Variables::SingableVariable>("Test/Singer");
    const auto selected = Engine::Assets::Load<DataAssets::Variables::SingableVariable>("Test/Selected");
    const auto gameManager = Engine::GameObject::Create("QvGameManager")->AddComponent<StillGameManager>();
    GameManager::SetInstance(gameManager.Get());
    // The screen exists but is not made active yet. By their expectations, "ChoosePlayers" here
    // and "PlayersScreen" in the last test count as the players screen, while "HomeScreen" does
    // not.
    const auto screen = Engine::GameObject::Create("ChoosePlayers")->AddComponent<GameScreen>();

    const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Singer
children:
  - {name: Cover, RawImage: {}}
  - name: Copy
    SingableLinker: {CurrentGameSong: Test/Song, Singable: Test/Singer, SelectedSingable: Test/Selected}
  - name: Linker
    SingableModeCoverLinker:
      Singable: Test/Singer
      texture: {links: ["~Cover:RawImage"]}
)");
    Engine::Ref<GameSong> online = Song(Engine::Edition::ZR2025, "glass_parade");
    online->Sub = true;
    // The song is set only after Build, so the cover linker came up with an empty singer and had
    // nothing to ask for. That is why no request may show in the frames that follow.
    song->SetValue(online);
    // Copies the song from Test/Song to Test/Singer, from which the cover linker reads, and to
    // Test/Selected. Without this call the cover linker would still see no singer.
    root->GetTransform()->Find("Copy")->GetGameObject()->GetComponent<SingableLinker>()->GameSongOnChange();
    EXPECT_EQ(singer->Value().Get(), static_cast<Singable*>(online.Get()));
    EXPECT_EQ(selected->Value().Get(), static_cast<Singable*>(online.Get()));

    // Elsewhere the missing cover is not asked for.
    auto image = root->GetTransform()->Find("Cover")->GetGameObject()->GetComponent<Engine::RawImage>();
    Step(3);
    EXPECT_EQ(covers.requests.load(), 0);
    // From here each frame asks again until the picture shows, so the wait has to step frames.
    gameManager->SetActiveGameScreen(screen.Get());
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return image->GetTexture() != nullptr;
    }));
    EXPECT_EQ(image->GetTexture()->Name(), "glass_parade_Cover");
    EXPECT_EQ(covers.requests.load(), 1) << "every frame's ask joins the one download";
    GameManager::SetInstance(nullptr);
}

TEST_F(SongLinkers, TheSingableLinkerCopiesTheCurrentSongIntoBothSingables) {
    AddContent("Test/Song.yaml", "type: GameSongVariable\n");
    AddContent("Test/Singable.yaml", "type: SingableVariable\n");
    AddContent("Test/Selected.yaml", "type: SingableVariable\n");
    const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Row
SingableLinker: {CurrentGameSong: Test/Song, Singable: Test/Singable, SelectedSingable: Test/Selected}
)");
    auto linker = root->GetComponent<SingableLinker>();
    const auto song = Engine::Assets::Load<DataAssets::Variables::GameSongVariable>("Test/Song");
    const auto singable = Engine::Assets::Load<DataAssets::Variables::SingableVariable>("Test/Singable");
    const auto selected = Engine::Assets::Load<DataAssets::Variables::SingableVariable>("Test/Selected");
    ASSERT_TRUE(linker && song && singable && selected);

    const Engine::Ref<GameSong> current = Song(Engine::Edition::ZR2025, "glass_parade");
    song->SetValue(current);
    // Setting the variable alone moves nothing; the copy is made by GameSongOnChange, which
    // content has to call on a change.
    EXPECT_EQ(singable->Value(), nullptr) << "nothing copies until the content calls it";
    linker->GameSongOnChange();
    EXPECT_EQ(singable->Value().Get(), current.Get());
    EXPECT_EQ(selected->Value().Get(), current.Get());

    // Null is copied like any other value, so both singables lose the old song instead of keeping
    // it.
    song->SetValue(nullptr);
    linker->GameSongOnChange();
    EXPECT_EQ(singable->Value(), nullptr);
    EXPECT_EQ(selected->Value(), nullptr);
}

TEST_F(SongLinkers, TheModeCoverLinkerAsksAgainOnlyWhileThePlayersScreenIsUp) {
    Testing::PublicFiles covers;
    const Engine::Ref<Engine::Texture2D> art = Engine::Texture2D::Create(4, 4);
    const std::vector<std::uint8_t> png = art->EncodeToPNG();
    covers.Serve("/assets/covers/glass_parade.png", std::string(png.begin(), png.end()));
    ConfigureWithPublicFiles(Engine::Edition::ZR2025, covers);
    const auto gameManager = Engine::GameObject::Create("QvGameManager")->AddComponent<StillGameManager>();
    GameManager::SetInstance(gameManager.Get());
    const auto home = Engine::GameObject::Create("HomeScreen")->AddComponent<GameScreen>();
    const auto players = Engine::GameObject::Create("PlayersScreen")->AddComponent<GameScreen>();
    gameManager->SetActiveGameScreen(home.Get());

    AddContent("Test/Current.yaml", "type: SingableVariable\n");
    const auto current = Engine::Assets::Load<DataAssets::Variables::SingableVariable>("Test/Current");
    ASSERT_TRUE(current);
    Engine::Ref<GameSong> song = Song(Engine::Edition::ZR2025, "glass_parade");
    song->Sub = true;
    // Set before Build, so that the linker already finds a song when it is enabled and makes its
    // one ask there.
    current->SetValue(song);
    const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Row
children:
  - {name: Cover, RawImage: {}}
  - name: Linker
    Quorvel.SingableModeCoverLinker: {Singable: Test/Current, texture: {links: ["~Cover:RawImage"]}}
)");
    auto image = root->GetTransform()->Find("Cover")->GetGameObject()->GetComponent<Engine::RawImage>();
    // Enabling asked once; the cover is downloading, so nothing shows.
    EXPECT_EQ(image->GetTexture(), nullptr);
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return covers.requests.load() >= 1;
    }));
    // Long enough for the download to land in the cache.
    EXPECT_FALSE(WaitUntilReal(
        [&] {
            Step();
            return image->GetTexture() != nullptr;
        },
        1.0));
    EXPECT_EQ(image->GetTexture(), nullptr) << "away from the players screen the line does not ask again";

    // Only the active screen changes here. The asks resume, and the picture can now be shown.
    gameManager->SetActiveGameScreen(players.Get());
    ASSERT_TRUE(WaitUntilReal([&] {
        Step();
        return image->GetTexture() != nullptr;
    }));
    EXPECT_EQ(image->GetTexture()->Name(), "glass_parade_Cover");
    // The count is taken after the picture has appeared, so the comparison looks only for asks
    // made from then on, however many requests came before.
    const int asked = covers.requests.load();
    Wait(0.5);
    EXPECT_EQ(covers.requests.load(), asked) << "once a picture shows it stops asking";
    GameManager::SetInstance(nullptr);
}

}  // namespace
}  // namespace Quorvel
