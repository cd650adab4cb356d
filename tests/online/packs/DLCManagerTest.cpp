#include <gtest/gtest.h>

#include <filesystem>

#include "app/globals/GameGlobals.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "game/seasons/SkuConfig.h"
#include "game/songs/GameSong.h"
#include "game/songs/GameSongDatabase.h"
#include "online/packs/DLCManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class Packs : public Testing::EngineFixture {
protected:
    DLCManager& Manager(Engine::Edition edition) {
        DLCManager::OnAllDLCInstalled(edition).Subscribe(nullptr, [this](int count) { installed.push_back(count); });
        return DLCManager::Instance(edition);
    }

    static std::vector<std::string> Ids(Engine::Edition edition) {
        std::vector<std::string> ids;
        for (const auto& song : GameSongDatabase::Instance(edition)->Songs()) {
            ids.push_back(song->SongId());
        }
        return ids;
    }

    std::vector<int> installed;
};

TEST_F(Packs, The2025LineReadsEveryPackagedPackOnceAndTheLastOneDecidesTheSku) {
    ExpectError("[EnumerateContent] No Sku found ");
    QBGame::GameGlobals::SetCurrentSku(QBGame::Skus::Fr);
    DLCManager& manager = Manager(Engine::Edition::ZR2025);
    manager.Init();

    // Packs in list order, the packaged catalogue emptied first; a song that an earlier pack added is not added again.
    EXPECT_EQ(
        Ids(Engine::Edition::ZR2025),
        (std::vector<std::string>{"redgumroad", "harbourlights", "sunday_voltage", "honey_circuit", "nachtzugnord",
                                  "glasscanyon", "solderecreo", "rainonregent", "neon_harbour", "paper_comets",
                                  "velvet_static", "slow_tide", "glass_parade", "midnight_orchard"}));
    for (const auto& song : GameSongDatabase::Instance(Engine::Edition::ZR2025)->Songs()) {
        EXPECT_TRUE(song->isDlc);
        EXPECT_EQ(song->dlcPath, "");
        EXPECT_EQ(song->GetEdition(), Engine::Edition::ZR2025);
    }
    EXPECT_EQ(QBGame::GameGlobals::CurrentSku(), QBGame::Skus::Base);
    EXPECT_TRUE(manager.IsDLCSKUInstalled());
    EXPECT_EQ(installed, std::vector<int>(7, 0));
    EXPECT_EQ(CountLogged("[AllDlcInstalled] Sku found : Uk"), 1);
    EXPECT_EQ(CountLogged("[AllDlcInstalled] Sku found : Base"), 1);
    EXPECT_FALSE(manager.IsDLCAlreadyInstalled("songs_base"));
}

TEST_F(Packs, The2025LineSkipsAPackThatIsNoSongList) {
    AddContent("SKUSongs/songs_base.json", "{\"name\": \"Base\", \"songs\": [");
    ExpectError("[DLCMobile] Cannot read the pack songs_base");
    Manager(Engine::Edition::ZR2025).Init();
    EXPECT_EQ(QBGame::GameGlobals::CurrentSku(), QBGame::Skus::Uk);
    EXPECT_EQ(installed.size(), 6U);
    EXPECT_FALSE(GameSongDatabase::Instance(Engine::Edition::ZR2025)->GetSongById("neon_harbour"));
}

TEST_F(Packs, The2024LineReadsOnlyAPlainPackNameOfItsFolder) {
    struct Case {
        std::string nameText;  // none: no name.txt
        std::optional<std::string> packFile;
        std::string packText;
        ::ZR2024::QBGame::Skus sku;
        std::size_t songs;
        std::string error;
    };
    const std::string frPack = R"({"name": "Fr", "songs": [
        {"id": "lunedesquais", "difficulty": "Medium", "genre": "Ballad", "gender": "Women"},
        {"id": "neon_harbour", "difficulty": "Easy", "genre": "Pop", "gender": "Both"}]})";
    const std::string badRow = R"({"name": "Fr", "songs": [
        {"id": "lunedesquais", "difficulty": "Medium", "genre": "Ballad", "gender": "Women"},
        {"id": "nobody", "difficulty": "Medium", "genre": "Ballad", "gender": "Choir"}]})";
    const std::vector<Case> cases = {
        {"fr_pack   \nsecond line\n", "fr_pack.json", frPack, ::ZR2024::QBGame::Skus::Fr, 2, ""},
        {"uk_pack", "uk_pack.json", R"({"name": "Uk", "songs": []})", ::ZR2024::QBGame::Skus::Base, 0,
         "[EnumerateContent] No Sku found "},
        {"../fr_pack", "fr_pack.json", frPack, ::ZR2024::QBGame::Skus::Int, 0, "names no file of the folder"},
        {"", std::nullopt, "", ::ZR2024::QBGame::Skus::Int, 0, "names no file of the folder"},
        {"absent", std::nullopt, "", ::ZR2024::QBGame::Skus::Int, 0, "absent.json cannot be read"},
        {"broken", "broken.json", "{\"name\": ", ::ZR2024::QBGame::Skus::Int, 0, "broken.json: "},
        {"badrow", "badrow.json", badRow, ::ZR2024::QBGame::Skus::Int, 0, "badrow.json: "},
    };
    const std::filesystem::path folder = Engine::DataFolders::Persistent() / "DLCMobile";
    DLCManager& manager = Manager(Engine::Edition::ZR2024);
    for (const Case& test : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "inner");
        ASSERT_FALSE(Engine::Files::WriteAtomically(folder / "name.txt", test.nameText));
        if (test.packFile) {
            // The escaping name would reach a pack beside the folder, which must stay unread.
            const bool outside = test.nameText.starts_with("../");
            ASSERT_FALSE(Engine::Files::WriteAtomically((outside ? folder.parent_path() : folder) / *test.packFile,
                                                        test.packText));
        }
        if (!test.error.empty()) {
            ExpectError(test.error);
        }
        const std::size_t before = GameSongDatabase::Instance(Engine::Edition::ZR2024)->Songs().size();
        installed.clear();
        manager.SetDialogAssetPath("");
        ::ZR2024::QBGame::GameGlobals::Get().CurrentSku = ::ZR2024::QBGame::Skus::Int;
        const int noPack = CountLogged("NO DLC");

        manager.Init();
        manager.EnumerateContent();
        EXPECT_EQ(::ZR2024::QBGame::GameGlobals::Get().CurrentSku, test.sku) << test.nameText;
        const auto& songs = GameSongDatabase::Instance(Engine::Edition::ZR2024)->Songs();
        ASSERT_EQ(songs.size() - before, test.songs) << test.nameText;
        for (std::size_t index = before; index < songs.size(); ++index) {
            EXPECT_TRUE(songs[index]->isDlc);
            EXPECT_EQ(songs[index]->dlcPath, folder.string());
        }
        EXPECT_EQ(installed, std::vector<int>{0}) << test.nameText;
        const bool read = test.sku != ::ZR2024::QBGame::Skus::Int;
        EXPECT_EQ(CountLogged("NO DLC") - noPack, read ? 0 : 1) << test.nameText;
        EXPECT_EQ(manager.IsDLCSKUInstalled(), read) << test.nameText;
        EXPECT_EQ(manager.DialogAssetPath(), read ? folder.string() : "") << test.nameText;
    }
    EXPECT_EQ(CountLogged("DLC Mobile ADD SONG : lunedesquais"), 1);
    // The 2024 catalogue is not emptied first, and a pack song is added beside a packaged one of the same id.
    const std::vector<std::string> ids = Ids(Engine::Edition::ZR2024);
    EXPECT_EQ(ids.front(), "neon_harbour");
    EXPECT_EQ(ids.back(), "neon_harbour");
}

TEST_F(Packs, The2024LineWithoutANameFileHasNoPack) {
    ::ZR2024::QBGame::GameGlobals::Get().CurrentSku = ::ZR2024::QBGame::Skus::Spa;
    DLCManager& manager = Manager(Engine::Edition::ZR2024);
    manager.Init();
    manager.EnumerateContent();
    EXPECT_EQ(CountLogged("NO DLC"), 1);
    EXPECT_EQ(installed, std::vector<int>{0});
    EXPECT_EQ(CountLogged("[AllDlcInstalled] Sku found : Spa"), 1);
    EXPECT_FALSE(manager.BShouldInstallDLC());
}

TEST_F(Packs, ReadsASongDescriptionFromItsXmlFile) {
    const std::filesystem::path file = Engine::DataFolders::Persistent() / "song.xml";
    ASSERT_FALSE(Engine::Files::WriteAtomically(
        file,
        "<?xml version=\"1.0\"?><DLCSong><Id>emberwaltz</Id><Uid>4021</Uid><Artist>Theo Lind</Artist>"
        "<Title>Ember Waltz</Title><Year>2005</Year><Genre_>Ballad</Genre_><Feat>true</Feat></DLCSong>"));
    const auto described = DLCSong::ReadXml(file);
    ASSERT_TRUE(described);
    EXPECT_TRUE(described->Feat);
    EXPECT_EQ(described->Difficulty_, "");

    const Engine::Ref<GameSong> song = DLCManager::Instance(Engine::Edition::ZR2024).GetSongInfo(file.string());
    ASSERT_TRUE(song);
    EXPECT_EQ(song->SongId(), "emberwaltz");
    EXPECT_EQ(song->Uid, 4021U);
    EXPECT_EQ(song->Year, 2005);
    EXPECT_EQ(song->Genre_, Genre::Ballad);
    EXPECT_EQ(song->GetEdition(), Engine::Edition::ZR2024);
    EXPECT_EQ(DLCSong(*song).Title, "Ember Waltz");
    EXPECT_FALSE(DLCManager::Instance(Engine::Edition::ZR2025).GetSongInfo(file.string() + ".missing"));
}

}  // namespace
}  // namespace Quorvel
