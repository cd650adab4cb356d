/*
 * Tests the shared sound manager and its 2024 counterpart: registration, one-shots, voice banks
 * and song previews. The shared manager holds one career bank at a time, chosen by language, while
 * the 2024 one loads its whole list of banks and streams the previews of the songs in its
 * edition's catalogue. Each has an instance of its own, and registering one leaves the other
 * untouched. Loading in the 2024 manager runs as routines, so those tests depend on how many
 * frames have been stepped.
 */
#include "game/sound/manager/FmodManager.h"

#include "engine/audio/events/EventInstance.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "game/seasons/SkuConfig.h"
#include "game/songs/GameSongDatabase.h"
#include "game/songs/SingableImporter.h"
#include "game/sound/files/SoundFile.h"
#include "game/sound/manager/zr2024/FmodManager.h"
#include "tests/game/sound/SoundFixture.h"

namespace Testing {
namespace {

using Quorvel::FmodManager;
using Quorvel::Language;

class FmodManagerTest : public SoundFixture {
public:
    FmodManagerTest() {
        // The banks hold no events and are not loaded at start, so Loaded turns true for them only
        // after an explicit load.
        for (const char* bank : {"VO_en", "VO_fr", "VO_de", "VO_French"}) {
            WriteFile(std::string("Sounds/Banks/") + bank + ".yaml",
                      "type: SoundBank\nloadAtStart: false\nevents: []\n");
        }
    }

    static bool Loaded(const std::string& bank) { return FmodManager::StudioSystem().HasBankLoaded(bank); }
};

TEST_F(FmodManagerTest, InitRegistersAndLogsThePlainVersionNumber) {
    EXPECT_EQ(FmodManager::Instance(), Manager.Get());
    EXPECT_TRUE(Logged("FMOD StudioSystem CoreSystem ver 10000"));
    EXPECT_EQ(Manager->MicChannelGroup()->Name(), "mics");
    EXPECT_EQ(Manager->SongChannelGroup()->Name(), "song");

    // One call pauses both channel groups.
    Manager->PauseIngameSound(true);
    EXPECT_TRUE(Manager->MicChannelGroup()->Paused());
    EXPECT_TRUE(Manager->SongChannelGroup()->Paused());
}

TEST_F(FmodManagerTest, PlaysOneShotsAndIgnoresEmptyOnes) {
    // An empty reference and an empty string are both dropped quietly: no instance is made and no
    // error is logged.
    Manager->PlaySound(Engine::Audio::EventReference());
    Manager->PlaySound(std::string());
    EXPECT_TRUE(FmodManager::StudioSystem().Instances().empty());
    EXPECT_TRUE(Errors().empty());

    Manager->PlaySound(Engine::Audio::EventReference::Parse("event:/UI/Beep"));
    EXPECT_NEAR(Hear(440), 0.4f, 0.01f);
    Manager->PlaySound(std::string("event:/UI/Beep"));
    EXPECT_EQ(FmodManager::StudioSystem().Instances().size(), 2u);
}

TEST_F(FmodManagerTest, ChoosesTheCareerBankByLanguageAndKeepsItUntilUnloaded) {
    struct Case {
        std::vector<std::string> banks;
        Language language;
        std::string loaded;
    };
    // With no match the first entry serves; the test is containment, so "French" answers for "en".
    const std::vector<Case> cases = {
        {{"VO_en", "VO_fr"}, Language::Fr, "VO_fr"},
        {{"VO_en", "VO_de"}, Language::Fr, "VO_en"},
        {{"VO_French", "VO_en"}, Language::En, "VO_French"},
    };
    // The banks are tried in list order, which is why VO_French, with "en" inside "French", is
    // taken before VO_en. Each round must unload its bank, or the next load would be ignored.
    for (const Case& each : cases) {
        Manager->CareerVOBanks = each.banks;
        Manager->LoadCareerVoBank(each.language);
        EXPECT_EQ(Manager->CurrentCareerLoadedBank(), each.loaded);
        EXPECT_TRUE(Loaded(each.loaded));
        EXPECT_TRUE(Logged("[Fmod] LoadCareerBank : " + each.loaded));
        Manager->UnloadCareerVoBank();
        EXPECT_FALSE(Loaded(each.loaded));
        EXPECT_TRUE(Logged("[Fmod] UnloadCareerBank : " + each.loaded));
    }

    Manager->CareerVOBanks = {"VO_fr", "VO_de"};
    Manager->LoadCareerVoBank(Language::Fr);
    // VO_fr is still held, so this request does nothing. The German bank loads only after the
    // unload below has cleared the current one.
    Manager->LoadCareerVoBank(Language::De);
    EXPECT_FALSE(Loaded("VO_de"));
    Manager->UnloadCareerVoBank();
    Manager->LoadCareerVoBank(Language::De);
    EXPECT_TRUE(Loaded("VO_de"));
}

TEST_F(FmodManagerTest, AFailedBankLoadIsLoggedAndKeepsTheName) {
    Manager->CareerVOBanks = {"VO_Missing"};
    Manager->LoadCareerVoBank(Language::En);
    // The name is recorded even though the load failed, so a name here does not prove that the
    // bank is loaded.
    EXPECT_EQ(Manager->CurrentCareerLoadedBank(), "VO_Missing");
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(FmodManagerTest, The2024ManagerStaysUnsetUntilItIsInitialised) {
    // Unlike the shared manager, this one does not register when its component is added. It can
    // load and unload banks beforehand, and Instance() stays null until InitQv.
    EXPECT_EQ(Quorvel::ZR2024::FmodManager::Instance(), nullptr);
    const auto legacy = Engine::GameObject::Create("Legacy")->AddComponent<Quorvel::ZR2024::FmodManager>();
    legacy->Banks = {"VO_en", "VO_fr"};
    // The routine runs at once up to its first wait. Both banks are in by the time Start returns,
    // with no frame stepped.
    Engine::Routines::Start(legacy.Get(), legacy->LoadBanksAsync());
    EXPECT_TRUE(Loaded("VO_en"));
    EXPECT_TRUE(Loaded("VO_fr"));
    legacy->UnloadBanks();
    EXPECT_FALSE(Loaded("VO_fr"));
    legacy->InitQv();
    EXPECT_EQ(Quorvel::ZR2024::FmodManager::Instance(), legacy.Get());
    EXPECT_EQ(FmodManager::Instance(), Manager.Get());
}

TEST_F(FmodManagerTest, The2024ManagerStreamsEverySongsPreviewOneAFrameAndLetsThemGo) {
    using Quorvel::GameSong;
    using Quorvel::GameSongDatabase;
    using Quorvel::Singable;
    // Must be set before the asset paths are asked for below, so that the previews are written
    // where the manager looks for them.
    Engine::Settings::Set("folders.streaming", (TempFolder() / "streaming").string());
    // Stays open to the end, since the import, the paths and the manager's preview routine all
    // work on the 2024 catalogue.
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const Engine::Ref<GameSongDatabase> database = Engine::DataAsset::CreateInstance<GameSongDatabase>();
    GameSongDatabase::SetInstance(Engine::Edition::ZR2024, database.Get());
    Quorvel::MultiplayerShared::SKUConfig list;
    for (const char* id : {"paper_moons", "copper_hearts", "lantern_bay"}) {
        auto entry = std::make_shared<Quorvel::MultiplayerShared::Song>();
        entry->id = id;
        entry->difficulty = "Easy";
        entry->genre = "Rock";
        entry->gender = "Both";
        list.songs.push_back(entry);
    }
    Quorvel::SingableImporter::ReadSongs(list, database->Songs(), true, false, Engine::Edition::ZR2024);
    ASSERT_EQ(database->Songs().size(), 3U);
    // The last song's preview is missing: its stream is empty and the list still ends.
    for (int index = 0; index < 2; ++index) {
        const std::string path = database->Songs()[index]->GetAssetPath(Singable::AssetType::Preview);
        Signals::WriteSound(path, Signals::Sine(880, 0.5f, 48000));
    }

    const auto legacy = Engine::GameObject::Create("Legacy")->AddComponent<Quorvel::ZR2024::FmodManager>();
    int loaded = 0;
    Engine::Owner listening;
    Quorvel::ZR2024::FmodManager::OnPreviewLoaded().Subscribe(&listening, [&] { ++loaded; });
    Engine::Routines::Start(legacy.Get(), legacy->LoadPreviewsAsync());
    // Start itself handles the first song, and each later frame takes one more. The second song
    // therefore has no preview until the next step.
    EXPECT_NE(database->Songs()[0]->AudioPreview(), nullptr);
    EXPECT_EQ(database->Songs()[1]->AudioPreview(), nullptr);
    Engine::FrameLoop::Step(0.02);
    EXPECT_NE(database->Songs()[1]->AudioPreview(), nullptr);
    EXPECT_EQ(loaded, 0);
    // The third song and the end of the list fall within these two frames. The event is raised
    // once for the whole list, not once for each song.
    Engine::FrameLoop::Step(0.02);
    Engine::FrameLoop::Step(0.02);
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(database->Songs()[0]->AudioPreview()->HasSound());
    // A missing file still leaves a SoundFile on the song, only one without a sound. A non-null
    // preview is therefore not enough to know that it can play; ask HasSound.
    EXPECT_FALSE(database->Songs()[2]->AudioPreview()->HasSound());

    // Holding a reference of its own, the test can see that UnloadPreviews releases the sound
    // inside the object, even while it plays, rather than just dropping the song's pointer.
    const std::shared_ptr<Quorvel::SoundFile> preview = database->Songs()[1]->AudioPreview();
    preview->Play(true, nullptr, false);
    EXPECT_NEAR(Hear(880), 0.5f, 0.02f);
    legacy->UnloadPreviews();
    EXPECT_FALSE(preview->HasSound());
    EXPECT_NEAR(Hear(880), 0.0f, 0.01f);
    // Unloading does not raise the event again.
    EXPECT_EQ(loaded, 1);
}

}  // namespace
}  // namespace Testing
