/*
 * Checks which path or address a GameSong gives for its files, and how GetFile brings a file into
 * the download folder. Each test calls Online first, creates songs with Song, and decides through
 * the backend what a request will meet. GetFile answers at once, while the outcome of a download
 * arrives later through the callback made by Keep, which fills a Received. Tests therefore wait on
 * that record before they look at paths, folder contents or logs.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/device/Device.h"
#include "engine/core/storage/DataFolders.h"
#include "game/songs/GameSong.h"
#include "tests/game/songs/SongsOnlineFixture.h"

namespace Quorvel {
namespace {

using AssetType = Singable::AssetType;

class SongFiles : public Testing::SongsOnlineFixture {
protected:
    // The scope is in force only while the song is created, yet the edition stays with the song: a
    // ZR2024 song still answers with its own folders while the backend runs as ZR2025.
    Engine::Ref<GameSong> Song(Engine::Edition edition, const std::string& id, bool online) {
        const Engine::EditionScope scope(edition);
        Engine::Ref<GameSong> song = Engine::DataAsset::CreateInstance<GameSong>();
        song->SetId(id);
        song->Sub = online;
        return song;
    }

    static std::string InCache(const std::string& name) { return (Engine::DataFolders::Cache() / name).string(); }

    /// The names in the download folder, leftovers of downloads included.
    static std::vector<std::string> CacheFiles() {
        // Iteration order is unspecified, so comparing the whole list is dependable only when at
        // most one file is expected.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Engine::DataFolders::Cache())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Two fields keep "no answer yet" apart from "answered with a failure": after a failed
    // download called is true and path is still empty.
    struct Received {
        bool called = false;
        std::optional<std::string> path;
    };

    // The callback holds a reference, so the Received must outlive the download; tests wait for
    // called before it goes out of scope. Any result other than a string leaves path empty.
    static Singable::DownloadResult Keep(Received& received) {
        return [&received](const QuorvelDownloadHandler::Downloaded& result) {
            received.called = true;
            if (const auto* path = std::get_if<std::string>(&result)) {
                received.path = *path;
            }
        };
    }
};

TEST_F(SongFiles, PathsFollowTheSongsOrigin) {
    Online(Engine::Edition::ZR2025);
    Engine::Ref<GameSong> online = Song(Engine::Edition::ZR2025, "abc", true);
    Engine::Ref<GameSong> builtIn = Song(Engine::Edition::ZR2025, "abc", false);
    Engine::Ref<GameSong> pack = Song(Engine::Edition::ZR2025, "abc", false);
    pack->isDlc = true;
    pack->dlcPath = "/packs/fr";
    Engine::Ref<GameSong> older = Song(Engine::Edition::ZR2024, "abc", true);
    const std::string streaming = Engine::DataFolders::Streaming().string();

    // The same id leads to different places: an online song's chart lies in the download folder, a
    // built-in one under the streaming folder, and a pack's files under its dlcPath. The online
    // cover is a bare "abc.png", with no folder in front.
    EXPECT_EQ(online->GetAssetPath(AssetType::Qvla), InCache("abc.qvla"));
    EXPECT_EQ(online->GetAssetPath(AssetType::Cover), "abc.png");
    EXPECT_EQ(builtIn->GetAssetPath(AssetType::Qvla), streaming + "/Songs/qvla/abc.qvla");
    EXPECT_EQ(builtIn->GetAssetPath(AssetType::Cover), "Songs/covers/abc");
    EXPECT_EQ(pack->GetAssetPath(AssetType::Instru), "/packs/fr/Songs/audio_instru/abc_instru.ogg");
    EXPECT_EQ(older->GetAssetPathFolder(AssetType::Beat), "beats");
    EXPECT_EQ(older->GetAssetPathFolder(static_cast<AssetType>(9)), "");

    const std::string publicRoot = backend.Peer().Url("/public");
    // With true as second argument the address is complete, public root included; with false it is
    // the relative "assets/videos/usd/abc.bk2". The 2024 song has no such video address and
    // answers nullopt, not an empty string.
    EXPECT_EQ(online->GetAssetUrlPath(AssetType::Cover, true), publicRoot + "/assets/covers/abc.png");
    EXPECT_EQ(online->GetAssetUrlPath(AssetType::Video, false, false), "assets/videos/usd/abc.bk2");
    EXPECT_EQ(older->GetAssetUrlPath(AssetType::Video, false), std::nullopt);

    ExpectError("[GetAssetPathFolder] Type not found");
    EXPECT_EQ(builtIn->GetAssetPathFolder(static_cast<AssetType>(8)), "");
}

TEST_F(SongFiles, AFileIsFetchedOnceAndThenReadFromTheDownloadFolder) {
    Online(Engine::Edition::ZR2025);
    Engine::Ref<GameSong> song = Song(Engine::Edition::ZR2025, "abc", true);
    ServePublic("assets/audio/abc.ogg", 200, "OggS audio");
    Received received;
    // GetFile has three answers: an empty string when it has just started a download, nullopt when
    // it has no path to give and starts nothing, and the full path once the file is local.
    EXPECT_EQ(song->GetFile(AssetType::Audio, Keep(received)), "");
    EXPECT_EQ(song->StateOf(AssetType::Audio), GameSong::AssetState::Downloading);
    // This ask falls into the running download, so it must not start a second one; the single
    // request counted at the end confirms it.
    EXPECT_EQ(song->GetFile(AssetType::Audio, {}), std::nullopt);
    ASSERT_TRUE(WaitUntilReal([&] { return received.called; }));
    EXPECT_EQ(received.path, InCache("abc.ogg"));
    EXPECT_EQ(song->StateOf(AssetType::Audio), GameSong::AssetState::Ready);
    EXPECT_EQ(Singable::LoadAssetText(InCache("abc.ogg")), "OggS audio");
    // Listing the whole folder, not just looking for abc.ogg, also shows that no partial file
    // stayed behind under another name.
    EXPECT_EQ(CacheFiles(), std::vector<std::string>{"abc.ogg"});
    EXPECT_EQ(song->GetFile(AssetType::Audio, {}), InCache("abc.ogg"));
    EXPECT_TRUE(Logged("File already exists : " + InCache("abc.ogg")));
    EXPECT_EQ(backend.Bodies("/public/assets/audio/abc.ogg").size(), 1U);
}

TEST_F(SongFiles, ACutOrRefusedDownloadLeavesNoFileAndIsFetchedAgain) {
    Online(Engine::Edition::ZR2025);
    AllowErrors("[DownloadFileInternal] ");
    Engine::Ref<GameSong> song = Song(Engine::Edition::ZR2025, "abc", true);
    backend.Peer().Command("fail /public/assets/audio/abc.ogg cut");
    Received cut;
    EXPECT_EQ(song->GetFile(AssetType::Audio, Keep(cut)), "");
    ASSERT_TRUE(WaitUntilReal([&] { return cut.called; }));
    EXPECT_EQ(cut.path, std::nullopt);

    ServePublic("assets/audio/abc.ogg", 404, R"({"error":"not found"})");
    // Each attempt needs a fresh Received: called stays true in the old one, so waiting on it
    // again would end at once, before the new answer.
    Received refused;
    // The empty string shows that the cut download no longer counts as running; otherwise this ask
    // would get nullopt. The JSON body of the 404 must not be stored as audio either, which the
    // empty folder proves.
    EXPECT_EQ(song->GetFile(AssetType::Audio, Keep(refused)), "");
    ASSERT_TRUE(WaitUntilReal([&] { return refused.called; }));
    EXPECT_EQ(refused.path, std::nullopt);
    EXPECT_TRUE(CacheFiles().empty());

    ServePublic("assets/audio/abc.ogg", 200, "OggS audio");
    Received good;
    EXPECT_EQ(song->GetFile(AssetType::Audio, Keep(good)), "");
    ASSERT_TRUE(WaitUntilReal([&] { return good.called; }));
    EXPECT_EQ(good.path, InCache("abc.ogg"));
}

TEST_F(SongFiles, TheChartComesThroughASignedAddress) {
    Online(Engine::Edition::ZR2025);
    Engine::Ref<GameSong> song = Song(Engine::Edition::ZR2025, "abc", true);
    ServePrivate("assets/qvla/abc.qvla", 200, "<AnnotationFile/>");
    Received received;
    EXPECT_EQ(song->GetFile(AssetType::Qvla, Keep(received)), "");
    ASSERT_TRUE(WaitUntilReal([&] { return received.called; }));
    EXPECT_EQ(received.path, InCache("abc.qvla"));
    // The chart is served as a private file, so one signing call has to precede the download, and
    // its body must name the file that is wanted.
    const std::vector<std::string> signing = backend.Bodies("/CloudScript/ExecuteFunction");
    ASSERT_EQ(signing.size(), 1U);
    EXPECT_NE(signing[0].find("assets/qvla/abc.qvla"), std::string::npos);
    for (const std::string& line : LogLines()) {
        EXPECT_EQ(line.find("c41f"), std::string::npos) << line;
    }
}

TEST_F(SongFiles, AnIdThatCouldLeaveTheDownloadFolderTouchesNoFile) {
    Online(Engine::Edition::ZR2025);
    AllowErrors("cannot name a file");
    // This is where the first id would end up if it were simply appended: the download folder plus
    // "../evil" plus ".ogg" is evil.ogg one level higher.
    const std::filesystem::path outside = Engine::DataFolders::Cache().parent_path() / "evil.ogg";
    WriteFile("outside.txt", "keep me");
    // The explicit length 5 keeps the zero byte and the "il" after it. Without it the string would
    // end at "ev", which is an ordinary id and would test nothing here.
    for (const std::string& id : {std::string("../evil"), std::string("..\\evil"), std::string("ev\0il", 5)}) {
        for (const Engine::Edition edition : {Engine::Edition::ZR2025, Engine::Edition::ZR2024}) {
            Engine::Ref<GameSong> song = Song(edition, id, true);
            EXPECT_EQ(song->GetAssetPath(AssetType::Audio), "");
            EXPECT_FALSE(song->IsAssetExist(AssetType::Audio));
            EXPECT_EQ(song->GetFile(AssetType::Audio, {}), std::nullopt);
            song->DeleteFile(AssetType::Audio);
            song->ClearQVLA(AssetType::Qvla);
            EXPECT_EQ(song->GetTexture({}), nullptr);
        }
    }
    Step();
    EXPECT_TRUE(backend.Bodies("evil").empty());
    EXPECT_FALSE(std::filesystem::exists(outside));
    // A dot is part of a legal id.
    Engine::Ref<GameSong> dotted = Song(Engine::Edition::ZR2025, "mr.blue", true);
    // The extension has to be appended, not substituted: treating ".blue" as an extension would
    // turn this into mr.ogg.
    EXPECT_EQ(dotted->GetAssetPath(AssetType::Audio), InCache("mr.blue.ogg"));
}

TEST_F(SongFiles, OfflineNothingIsFetched) {
    Online(Engine::Edition::ZR2025);
    Engine::Ref<GameSong> song = Song(Engine::Edition::ZR2025, "abc", true);
    Engine::Device::Profile().Reachability = Engine::NetworkReachability::NotReachable;
    EXPECT_EQ(song->GetFile(AssetType::Audio, {}), std::nullopt);
    // Ready here means that no download is under way, not that the file exists; the log line
    // checked below reports it as missing.
    EXPECT_EQ(song->StateOf(AssetType::Audio), GameSong::AssetState::Ready);
    std::shared_ptr<QuorvelDownloadHandler> download;
    // GetPreview hands its download back through the second argument, which stays null when none
    // was started.
    EXPECT_EQ(song->GetPreview({}, download), nullptr);
    EXPECT_EQ(download, nullptr);
    EXPECT_TRUE(Logged("File not found : " + InCache("abc.ogg")));
}

TEST_F(SongFiles, EveryKindButTheInstrumentalMustBeThere) {
    Online(Engine::Edition::ZR2025);
    Engine::Ref<GameSong> song = Song(Engine::Edition::ZR2025, "abc", true);
    for (const char* name : {"abc.ogg", "abc_preview.ogg", "abc.bk2", "abc_feat.qvla", "abc.qvla", "abc.json"}) {
        WriteFile("files/" + std::string(name), "x");
    }
    // Online covers are never local files: such a song is never complete.
    EXPECT_FALSE(song->IsAssetsValid());
    // The same song becomes a pack song, so its paths now start at dlcPath and the cover, too, is
    // a local file that can exist.
    song->Sub = false;
    song->isDlc = true;
    song->dlcPath = (TempFolder() / "files").string();
    for (const char* folder : {"audio", "audio_preview", "videos", "covers", "qvla", "qvla_feat", "beats"}) {
        std::filesystem::create_directories(TempFolder() / "files" / "Songs" / folder);
    }
    for (const AssetType type : {AssetType::Audio, AssetType::Preview, AssetType::Video, AssetType::Cover,
                                 AssetType::Qvla, AssetType::QvlaFeat, AssetType::Beat}) {
        // GetAssetPath gives a full path while WriteFile takes a name below the temporary folder,
        // hence the conversion. Asking the song for the path keeps the test in step with its
        // naming rules.
        WriteFile(std::filesystem::relative(song->GetAssetPath(type), TempFolder()).string(), "x");
    }
    EXPECT_TRUE(song->IsAssetsValid());
    // The loop above left out AssetType::Instru, so the song counts as complete although its
    // instrumental is absent.
    EXPECT_FALSE(song->InstruExist());
}

}  // namespace
}  // namespace Quorvel
