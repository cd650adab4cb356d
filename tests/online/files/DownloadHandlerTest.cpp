#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/files/SoundFiles.h"
#include "engine/core/object/Routine.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/scene/FrameLoop.h"
#include "online/files/QuorvelDownloadHandler.h"
#include "tests/online/facade/FacadeFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Quorvel {
namespace {

using Handler = QuorvelDownloadHandler;

constexpr const char* c_PhoneDevice = "phone-77c1";

/// Song files of the content server stand-in, fetched as the song catalogue fetches them, in either edition.
class DownloadHandler : public Testing::FacadeFixture, public testing::WithParamInterface<Engine::Edition> {
protected:
    static void Pump() { Engine::FrameLoop::Step(0.0); }

    std::string Edition() const { return GetParam() == Engine::Edition::ZR2024 ? "2024" : "2025"; }
    std::string Public(const std::string& path) const {
        return standIns.Url("/content/public/zr" + Edition() + "/" + path);
    }

    std::shared_ptr<Handler> Make(const std::string& url, Handler::FileType type = Handler::FileType::File,
                                  Handler::UrlModifier modifier = {}) {
        const Engine::EditionScope scope(GetParam());
        auto handler = Handler::Create(url, type, std::move(modifier));
        handler->DownloadCallbacks().push_back(
            [this](const Handler::Downloaded& result) { results.push_back(result); });
        return handler;
    }

    /// Runs the download and waits until its callbacks have been called.
    void Run(const std::shared_ptr<Handler>& handler, std::size_t results = 1) {
        Engine::Routines::Start(nullptr, handler->DownloadFile(false));
        ASSERT_TRUE(Testing::Eventually([&] { return this->results.size() >= results; }, &Pump));
    }

    /// No file but the finished ones lies in the download folder.
    std::vector<std::string> FolderContents() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Handler::DownloadPath())) {
            names.push_back(entry.path().filename().string());
        }
        std::ranges::sort(names);
        return names;
    }

    PlayfabInstance& SignedIn() {
        PlayfabInstance& facade = MakeFacade(GetParam());
        std::optional<unsigned> status;
        facade.RetrieveServerConfig([&](unsigned answer) { status = answer; });
        EXPECT_TRUE(WaitUntilReal([&] { return status.has_value(); }));
        standIns.Command(std::string("backend link ") + c_PhoneDevice);
        Engine::Routines::Start(nullptr, facade.LoginPlayfabWithMobile(c_PhoneDevice, KeepLogins(), KeepErrors()));
        EXPECT_TRUE(WaitUntilReal([&] { return logins.size() + errors.size() == 1; }));
        EXPECT_EQ(logins.size(), 1U);
        return facade;
    }

    Testing::StandIns standIns;
    std::vector<Handler::Downloaded> results;
};

TEST(DownloadHandlerName, IsTheLastSegmentOfTheAddressItWasMadeWith) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"https://host/assets/covers/abc.png", "abc.png"},
        {"https://host/assets/covers\\old\\abc.png", "abc.png"},
        {"https://host/assets/covers/", ""},
        {"abc.png", "abc.png"},
    };
    for (const auto& [url, name] : cases) {
        EXPECT_EQ(Handler::Create(url)->Filename(), name) << url;
    }
    const auto modified = Handler::Create("assets/qvla/abc.qvla", Handler::FileType::File,
                                          [](const std::string&, const Handler::Continuation& go) {
                                              go("https://host/private/abc.qvla?expires=1&signature=x");
                                          });
    EXPECT_EQ(modified->Filename(), "abc.qvla");
    EXPECT_FALSE(modified->Downloading());
    EXPECT_FALSE(modified->TryToAbort());
}

TEST_P(DownloadHandler, PutsAPublicFileAtItsLocalPathAndACoverInATexture) {
    const auto preview = Make(Public("assets/audio_preview/lanternbay_preview.ogg"));
    Run(preview);
    const std::string local = preview->LocalPath().string();
    ASSERT_EQ(std::get<std::string>(results.at(0)), local);
    std::shared_ptr<Engine::Audio::SampleSound> sound;
    EXPECT_EQ(Engine::Audio::LoadSound(local, sound), Engine::Audio::Result::Ok);
    EXPECT_EQ(CountLogged("Downloading file to " + local), 1);
    EXPECT_EQ(CountLogged("[DownloadFileInternal] File successfully downloaded and saved to " + local), 1);
    EXPECT_FALSE(preview->Downloading());

    results.clear();
    const auto cover = Make(Public("assets/covers/lanternbay.png"), Handler::FileType::Texture);
    Run(cover);
    const auto& texture = std::get<Engine::Ref<Engine::Texture2D>>(results.at(0));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"lanternbay_preview.ogg"});

    // Without clearing, a second run calls the same callbacks again.
    results.clear();
    Run(cover);
    EXPECT_EQ(results.size(), 1U);
}

TEST_P(DownloadHandler, FetchesAPrivateFileThroughASignedAddress) {
    PlayfabInstance& facade = SignedIn();
    const auto modifier = [&facade](const std::string& url, const Handler::Continuation& go) {
        facade.GetPrivateCDNAssetUrl(url, go);
    };
    const auto chart = Make("assets/qvla/neonorchard.qvla", Handler::FileType::File, modifier);
    Run(chart);
    ASSERT_EQ(std::get<std::string>(results.at(0)), chart->LocalPath().string());
    EXPECT_TRUE(Engine::Files::ReadText(chart->LocalPath()).value_or("").find("<AnnotationFile") != std::string::npos);
    EXPECT_EQ(standIns.Received("content.file").at(0).at("private"), "true");
    EXPECT_TRUE(chart->Url().find("signature=") != std::string::npos);
    EXPECT_FALSE(Logged("signature="));

    // The same private address unsigned is refused, and nothing is left behind.
    AllowErrors("[DownloadFileInternal] 403");
    results.clear();
    const auto unsigned_ = Make(standIns.Url("/content/private/zr" + Edition() + "/assets/beats/neonorchard.json"));
    Run(unsigned_);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(results.at(0)));
    EXPECT_EQ(standIns.Received("content.refused").size(), 1U);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"neonorchard.qvla"});
}

TEST_P(DownloadHandler, ACutOrCorruptAnswerLeavesNoFileAndTheNextRunFetchesItAgain) {
    AllowErrors("[DownloadFileInternal");
    const auto beats = Make(Public("assets/beats/paperkites.json"));
    standIns.Command("fail paperkites.json cut");
    Run(beats);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(results.at(0)));
    EXPECT_TRUE(FolderContents().empty());
    EXPECT_EQ(CountLogged("[DownloadFileInternal] "), 1);

    Run(beats, 2);
    EXPECT_EQ(std::get<std::string>(results.at(1)), beats->LocalPath().string());
    EXPECT_TRUE(Engine::Files::ReadText(beats->LocalPath()).value_or("").starts_with("{"));

    // A cover that is no picture fails once, with one error line.
    results.clear();
    standIns.Command("fail paperkites.png garbage");
    const auto cover = Make(Public("assets/covers/paperkites.png"), Handler::FileType::Texture);
    Run(cover);
    Step(3);
    ASSERT_EQ(results.size(), 1U);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(results.at(0)));
    EXPECT_EQ(CountLogged("[DownloadFileInternal Texture ] "), 1);
}

TEST_P(DownloadHandler, TwoDownloadsOfOneFileNeverWriteIntoEachOther) {
    const auto first = Make(Public("assets/audio_preview/skylinesprint_preview.ogg"));
    const auto second = Make(Public("assets/audio_preview/skylinesprint_preview.ogg"));
    Engine::Routines::Start(nullptr, first->DownloadFile(false));
    Run(second, 2);
    const auto original = Engine::Files::ReadText(Engine::DataFolders::Program().parent_path() / "content" / "songs" /
                                                  "skylinesprint_preview.ogg");
    ASSERT_TRUE(original);
    EXPECT_EQ(Engine::Files::ReadText(first->LocalPath()), original);
    EXPECT_EQ(FolderContents(), std::vector<std::string>{"skylinesprint_preview.ogg"});
}

TEST_P(DownloadHandler, AnErrorPageNeverBecomesTheFile) {
    AllowErrors("[DownloadFileInternal] 404");
    const auto missing = Make(Public("assets/beats/nosuchsong.json"));
    Run(missing);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(results.at(0)));
    EXPECT_FALSE(std::filesystem::exists(missing->LocalPath()));
}

TEST_P(DownloadHandler, AnAbortedDownloadCallsNobodyAndLeavesNothing) {
    standIns.Command("delay velvetsiren 3000");
    const auto preview = Make(Public("assets/audio_preview/velvetsiren_preview.ogg"));
    Engine::Routines::Start(nullptr, preview->DownloadFile(true));
    ASSERT_TRUE(Testing::Eventually([&] { return !standIns.Received("web").empty(); }, &Pump));
    EXPECT_TRUE(preview->Downloading());
    EXPECT_TRUE(preview->TryToAbort());
    ASSERT_TRUE(Testing::Eventually([&] { return !preview->Downloading(); }, &Pump));
    Step(5);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(Logged("[DownloadFileInternal] "));
    EXPECT_TRUE(preview->DownloadCallbacks().empty());
    EXPECT_TRUE(FolderContents().empty());
}

TEST_P(DownloadHandler, ATargetThatCannotBeWrittenFailsBeforeAnythingIsSent) {
    ExpectError("[DownloadFileInternal] Cannot create download handler for file : ");
    const auto nameless = Make(Public("assets/covers/"));
    Run(nameless);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(results.at(0)));

    results.clear();
    std::filesystem::create_directories(Handler::DownloadPath() / "lanternbay.png");
    ExpectError("[DownloadFileInternal] Cannot create download handler for file : ");
    Run(Make(Public("assets/covers/lanternbay.png")));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(results.at(0)));
    EXPECT_TRUE(standIns.Received("web").empty());
}

/// Only the 2025 handler can wait before it starts.
class DelayedDownloadHandler : public DownloadHandler {};

TEST_P(DelayedDownloadHandler, AnAbortWhileItWaitsSendsNothing) {
    const auto preview = Make(Public("assets/audio_preview/lanternbay_preview.ogg"));
    Engine::Routines::Start(nullptr, preview->DownloadFileAfterDelay(1.0f));
    EXPECT_TRUE(preview->DownloadingOrWaiting());
    EXPECT_FALSE(preview->TryToAbort());
    Wait(1.5);
    Step(10);
    EXPECT_FALSE(preview->DownloadingOrWaiting());
    EXPECT_TRUE(standIns.Received("web").empty());
    EXPECT_TRUE(results.empty());
}

INSTANTIATE_TEST_SUITE_P(Editions, DownloadHandler, testing::Values(Engine::Edition::ZR2025, Engine::Edition::ZR2024),
                         [](const auto& info) { return std::string(Engine::EditionName(info.param)); });
INSTANTIATE_TEST_SUITE_P(Only2025, DelayedDownloadHandler, testing::Values(Engine::Edition::ZR2025),
                         [](const auto& info) { return std::string(Engine::EditionName(info.param)); });

}  // namespace
}  // namespace Quorvel
