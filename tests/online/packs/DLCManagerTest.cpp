/*
 * Checks how song packs are read at the start, for both editions of DLCManager. The 2025 edition
 * reads a fixed list of packaged packs during Init, while the 2024 one follows the name in
 * name.txt to a single pack file in the DLCMobile folder once Init and EnumerateContent have run.
 * The songs go to a recording catalogue, the pack's name decides the current Sku, and subscribers
 * are told through OnAllDLCInstalled. Skus are global and a manager is reached through Instance,
 * so tests set their starting values themselves.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/globals/GameGlobals.h"
#include "app/globals/zr2024/GameGlobals.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "game/seasons/SkuConfig.h"
#include "online/packs/DLCManager.h"
#include "tests/support/base/BoundedChild.h"
#include "tests/support/base/Impostors.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// Keeps the songs that the packs add, as the catalogue would, with its own rule for repeated ids.
class RecordingCatalogue : public PackCatalogue {
public:
    void Clear() override {
        ++clears;
        songs.clear();
    }
    bool Contains(const std::string& id) const override {
        return std::ranges::any_of(songs, [&id](const auto& song) { return song.first == id; });
    }
    std::string AddPackSong(const MultiplayerShared::Song& row, const std::string& dlcPath) override {
        if (row.gender == "Choir") {
            // Thrown before the song is stored, so a refused row leaves nothing behind while the
            // rows before it stay.
            throw std::invalid_argument("Choir names no gender");  // as the 2024 importer refuses such a row
        }
        songs.emplace_back(row.id, dlcPath);
        return row.id;
    }

    int clears = 0;
    std::vector<std::pair<std::string, std::string>> songs;
};

class Packs : public Testing::EngineFixture {
protected:
    // Catalogue and subscription have to be in place before Init, or its songs and events would be
    // missed. Each call adds a further subscription, so a test calls this once; a second call
    // would record every event twice.
    DLCManager& Manager(Engine::Edition edition) {
        DLCManager::SetCatalogue(edition, catalogue);
        DLCManager::OnAllDLCInstalled(edition).Subscribe(nullptr, [this](int count) { installed.push_back(count); });
        return DLCManager::Instance(edition);
    }

    std::shared_ptr<RecordingCatalogue> catalogue = std::make_shared<RecordingCatalogue>();
    std::vector<int> installed;
};

TEST_F(Packs, The2025LineReadsEveryPackagedPackOnceAndTheLastOneDecidesTheSku) {
    // Left over from an earlier fill: it must be gone from the ids below, which shows that the
    // catalogue is emptied before the packs are read.
    catalogue->songs.emplace_back("stale", "");
    // A value that differs from the expected result, so that Base can only have come from the
    // packs.
    QBGame::GameGlobals::SetCurrentSku(QBGame::Skus::Fr);
    DLCManager& manager = Manager(Engine::Edition::ZR2025);
    manager.Init();

    EXPECT_EQ(catalogue->clears, 1);
    std::vector<std::string> ids;
    for (const auto& [id, path] : catalogue->songs) {
        ids.push_back(id);
        EXPECT_EQ(path, "");
    }
    // Packs in list order; a song that an earlier pack added is not added again.
    EXPECT_EQ(ids, (std::vector<std::string>{"slow_tide", "neon_harbour", "paper_comets", "velvet_static",
                                             "glass_parade", "midnight_orchard"}));
    EXPECT_EQ(QBGame::GameGlobals::CurrentSku(), QBGame::Skus::Base);
    EXPECT_TRUE(manager.IsDLCSKUInstalled());
    // Subscribers are told once for each pack read, seven times with a count of 0, and not once at
    // the end.
    EXPECT_EQ(installed, std::vector<int>(7, 0));
    EXPECT_EQ(CountLogged("[AllDlcInstalled] Sku found : Uk"), 1);
    EXPECT_EQ(CountLogged("[AllDlcInstalled] Sku found : Base"), 1);
    EXPECT_FALSE(manager.IsDLCAlreadyInstalled("songs_base"));
}

TEST_F(Packs, The2025LineSkipsAPackThatIsNoSongList) {
    // The text breaks off inside the list, so the whole pack is unreadable. The packs before it
    // still count: six events instead of seven, and the Sku stays at Uk, which the last readable
    // pack gave.
    AddContent("Common/SKUSongs/songs_base.json", "{\"name\": \"Base\", \"songs\": [");
    ExpectError("[DLCMobile] Cannot read the pack songs_base");
    Manager(Engine::Edition::ZR2025).Init();
    EXPECT_EQ(QBGame::GameGlobals::CurrentSku(), QBGame::Skus::Uk);
    EXPECT_EQ(installed.size(), 6U);
    EXPECT_FALSE(catalogue->Contains("midnight_orchard"));
}

TEST_F(Packs, APackThatNamesNoSkuOfTheEditionGivesBaseWithAnError) {
    // The pack itself is valid and is read last. Its unknown name does not leave the Uk of an
    // earlier pack in place but falls back to Base.
    AddContent("Common/SKUSongs/songs_base.json", R"({"name": "Us", "songs": []})");
    ExpectError("[EnumerateContent] No Sku found ");
    Manager(Engine::Edition::ZR2025).Init();
    EXPECT_EQ(QBGame::GameGlobals::CurrentSku(), QBGame::Skus::Base);
}

TEST_F(Packs, The2024LineReadsOnlyAPlainPackNameOfItsFolder) {
    // One content of the folder and what must come of it. Int as the expected sku means that no
    // pack was accepted, because the loop sets Int before each run.
    struct Case {
        std::string nameText;  // none: no name.txt
        std::optional<std::string> packFile;
        std::string packText;
        ::ZR2024::QBGame::Skus sku;
        std::size_t songs;
        std::string error;
    };
    const std::string frPack = R"({"name": "Fr", "songs": [{"id": "lunedesquais"}, {"id": "harbourlights"}]})";
    // The first row is fine and the second is refused by the catalogue, so one song stays although
    // the pack as a whole fails.
    const std::string badRow = R"({"name": "Fr", "songs": [{"id": "emberwaltz"}, {"id": "x", "gender": "Choir"}]})";
    // The first case shows that only the first line of name.txt counts, without its trailing
    // blanks: "fr_pack   " leads to fr_pack.json. In the second, Uk is no Sku of this edition, so
    // the pack is accepted with Base and an error. The others must leave the Sku alone.
    const std::vector<Case> cases = {
        {"fr_pack   \nsecond line\n", "fr_pack.json", frPack, ::ZR2024::QBGame::Skus::Fr, 2, ""},
        {"uk_pack", "uk_pack.json", R"({"name": "Uk", "songs": []})", ::ZR2024::QBGame::Skus::Base, 0,
         "[EnumerateContent] No Sku found "},
        {"../fr_pack", "fr_pack.json", frPack, ::ZR2024::QBGame::Skus::Int, 0, "names no file of the folder"},
        {"", std::nullopt, "", ::ZR2024::QBGame::Skus::Int, 0, "names no file of the folder"},
        {"absent", std::nullopt, "", ::ZR2024::QBGame::Skus::Int, 0, "absent.json cannot be read"},
        {"broken", "broken.json", "{\"name\": ", ::ZR2024::QBGame::Skus::Int, 0, "broken.json: "},
        {"badrow", "badrow.json", badRow, ::ZR2024::QBGame::Skus::Int, 1, "badrow.json: Choir names no gender"},
    };
    const std::filesystem::path folder = Engine::DataFolders::Persistent() / "DLCMobile";
    DLCManager& manager = Manager(Engine::Edition::ZR2024);
    for (const Case& test : cases) {
        // Each case starts from an empty folder, or a pack from the case before could be read
        // again.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "inner");
        // WriteAtomically gives something that tests true on failure, hence the check for false.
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
        catalogue->songs.clear();
        installed.clear();
        // The cases share one manager and the global Sku, so both are put back before each run.
        manager.SetDialogAssetPath("");
        ::ZR2024::QBGame::GameGlobals::Get().CurrentSku = ::ZR2024::QBGame::Skus::Int;
        // The log runs on through all the cases, so the difference is compared and not the total.
        const int noPack = CountLogged("NO DLC");

        manager.Init();
        manager.EnumerateContent();
        EXPECT_EQ(::ZR2024::QBGame::GameGlobals::Get().CurrentSku, test.sku) << test.nameText;
        EXPECT_EQ(catalogue->songs.size(), test.songs) << test.nameText;
        EXPECT_EQ(installed, std::vector<int>{0}) << test.nameText;
        // Works because no case expects Int from an accepted pack; the uk_pack case ends with Base
        // and so counts as read.
        const bool read = test.sku != ::ZR2024::QBGame::Skus::Int;
        EXPECT_EQ(CountLogged("NO DLC") - noPack, read ? 0 : 1) << test.nameText;
        EXPECT_EQ(manager.IsDLCSKUInstalled(), read) << test.nameText;
        EXPECT_EQ(manager.DialogAssetPath(), read ? folder.string() : "") << test.nameText;
    }
    // Two cases write a pack with this song, but the one whose name leads out of the folder must
    // not be read, so the line appears once.
    EXPECT_EQ(CountLogged("DLC Mobile ADD SONG : lunedesquais"), 1);
    EXPECT_EQ(catalogue->clears, 0) << "the 2024 catalogue is not emptied first";
}

// The pack's files were read with no limit: a pipe held the start for good and a link to the zero device read on. The
// app never writes them, so they stay where they are.
TEST_F(Packs, The2024LineRefusesAPipeOrADeviceInThePacksPlaceAndLeavesIt) {
    const std::filesystem::path folder = Engine::DataFolders::Persistent() / "DLCMobile";
    DLCManager& manager = Manager(Engine::Edition::ZR2024);
    // Both files on the way to a pack are tried: first name.txt itself, then the pack file that a
    // proper name.txt leads to.
    for (const bool inName : {true, false}) {
        for (const Testing::Impostor impostor : Testing::c_Impostors) {
            std::filesystem::remove_all(folder);
            std::filesystem::create_directories(folder);
            ASSERT_FALSE(Engine::Files::WriteAtomically(folder / "name.txt", "fr_pack"));
            const std::filesystem::path planted = folder / (inName ? "name.txt" : "fr_pack.json");
            Testing::Plant(impostor, planted);
            // Runs in the bounded child and looks at the log there. A read that never ends then
            // fails as an end other than Passed instead of holding up the whole test run.
            const auto noPack = [&] {
                manager.Init();
                manager.EnumerateContent();
                return Logged("NO DLC") && Logged("[EnumerateContent] Cannot read the DLC pack");
            };
            EXPECT_EQ(Testing::RunBounded(noPack, 256, std::chrono::seconds(30)), Testing::ChildEnd::Passed)
                << Testing::NameOf(impostor) << " in " << planted;
            // The planted thing must still be in place after the refusal: it may be neither
            // removed nor replaced.
            EXPECT_TRUE(Testing::Holds(planted, impostor)) << Testing::NameOf(impostor) << " in " << planted;
        }
    }
}

TEST_F(Packs, The2024LineWithoutANameFileHasNoPack) {
    ::ZR2024::QBGame::GameGlobals::Get().CurrentSku = ::ZR2024::QBGame::Skus::Spa;
    // The Spa set above must survive: with no pack the Sku is left alone and merely reported.
    // Subscribers still get their one event with 0, so code that waits for it can go on.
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
    const auto song = DLCManager::Instance(Engine::Edition::ZR2025).GetSongInfo(file.string());
    ASSERT_TRUE(song);
    EXPECT_EQ(song->Id, "emberwaltz");
    EXPECT_EQ(song->Uid, 4021U);
    EXPECT_EQ(song->Year, 2005);
    EXPECT_TRUE(song->Feat);
    // The file has no such element, so the field stays empty and the rest is still read.
    EXPECT_EQ(song->Difficulty_, "");
    // A file that does not exist gives an empty result instead of an exception.
    EXPECT_FALSE(DLCManager::Instance(Engine::Edition::ZR2025).GetSongInfo(file.string() + ".missing"));
}

}  // namespace
}  // namespace Quorvel
