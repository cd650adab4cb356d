/*
 * Runs downloads against a scripted web server and checks what reaches the callers, the cache and
 * the disk. A test first scripts any fault, starts the download with handlers that append to the
 * fixture's lists, and then steps frames until a condition over those lists holds. Answers arrive
 * in later frames, except for a cached address, which is answered inside the call. A plain fault
 * is spent on one request, so the next request for the same address shows how the code recovers.
 * The size and MIME type tests are pure calculations and need neither server nor frames.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/graphics/textures/Bitmap.h"
#include "engine/scene/FrameLoop.h"
#include "online/cache/DownloaderTool.h"
#include "tests/support/engine/EngineFixture.h"
#include "tests/support/standins/StandIns.h"

namespace Quorvel {
namespace {

using Tool = DownloaderTool;
constexpr Engine::Edition c_Edition = Engine::Edition::ZR2025;

class Downloader : public Testing::EngineFixture {
protected:
    // Steps a frame with no elapsed game time, so network answers are handled while nothing that
    // waits on the game clock moves on.
    static void Pump() { Engine::FrameLoop::Step(0.0); }
    static bool RunUntil(const std::function<bool()>& condition) { return Testing::Eventually(condition, &Pump); }

    std::string Cover(const std::string& id) const {
        return standIns.Url("/content/public/zr2025/assets/covers/" + id + ".png");
    }
    // Counts what the server was asked for. The callers' answers alone cannot tell a shared or
    // cached sprite from a second download.
    std::size_t Fetches() const { return standIns.Received("content.file").size(); }

    // The caller's number is stored next to the sprite, so a test can check who was answered and
    // in which order. The handler writes into the fixture, which must therefore outlive the
    // download.
    Tool::SpriteDone KeepSprite(int caller) {
        return [this, caller](Engine::Ref<Engine::Sprite> sprite) { sprites.emplace_back(caller, sprite); };
    }
    Tool::ErrorHandler KeepError() {
        return [this](const std::string& error) { errors.push_back(error); };
    }

    Testing::StandIns standIns;
    std::vector<std::pair<int, Engine::Ref<Engine::Sprite>>> sprites;
    std::vector<std::string> errors;
};

TEST_F(Downloader, SharesOneDownloadPerAddressAndAnswersFromTheCacheAtOnce) {
    Tool::DownloadSprite(c_Edition, Cover("lanternbay"), false, KeepSprite(1), KeepError());
    Tool::DownloadSprite(c_Edition, Cover("lanternbay"), false, KeepSprite(2), KeepError());
    // Two requests for one address make one pending download that holds the lock once; the second
    // caller only joins those waiting for it.
    EXPECT_EQ(Tool::PendingCount(c_Edition), 1);
    EXPECT_EQ(Tool::DownloadLockTakes(c_Edition), 1);
    ASSERT_TRUE(RunUntil([&] { return sprites.size() == 2; }));
    EXPECT_EQ(sprites[0].first, 1);
    // Both callers get the very same sprite object, not two sprites decoded from the same bytes.
    EXPECT_EQ(sprites[0].second, sprites[1].second);
    const Engine::Ref<Engine::Sprite> sprite = sprites[0].second;
    EXPECT_EQ(sprite->Rect().width, 256.0f);
    EXPECT_EQ(sprite->Pivot().x, 0.5f);
    EXPECT_EQ(Tool::PendingCount(c_Edition), 0);
    EXPECT_EQ(Tool::DownloadLockTakes(c_Edition), 0);

    Tool::DownloadSprite(c_Edition, Cover("lanternbay"), false, KeepSprite(3), KeepError());
    ASSERT_EQ(sprites.size(), 3U) << "a cached address is answered inside the call";
    EXPECT_EQ(sprites[2].second, sprite);
    // A cache hit takes no lock, so there is nothing that has to be released later.
    EXPECT_EQ(Tool::DownloadLockTakes(c_Edition), 0);

    // A forced refresh forgets the cached sprite without destroying it, and downloads again.
    Tool::DownloadSprite(c_Edition, Cover("lanternbay"), true, KeepSprite(4), KeepError());
    ASSERT_TRUE(RunUntil([&] { return sprites.size() == 4; }));
    EXPECT_TRUE(sprite);
    // The old reference still holds while the refresh delivers a different object, so whoever
    // shows the old sprite can go on doing so.
    EXPECT_NE(sprites[3].second, sprite);
    // Four requests make two fetches: callers 1 and 2 share the first, caller 3 is served from the
    // cache, and caller 4 forces the second.
    EXPECT_EQ(Fetches(), 2U);
    EXPECT_TRUE(errors.empty());

    // Each edition keeps its own cache.
    EXPECT_FALSE(Tool::IsCached(Engine::Edition::ZR2024, Cover("lanternbay")));
}

TEST_F(Downloader, AFailureReachesEveryWaitingCallerAndTheNextRequestDownloadsAgain) {
    // The fault hits one request only. Callers 1 and 2 share that request and both hear of the
    // 503, while caller 3 finds the file served again.
    standIns.Command("fail copperhearts.png 503");
    Tool::DownloadSprite(c_Edition, Cover("copperhearts"), false, KeepSprite(1), KeepError());
    Tool::DownloadSprite(c_Edition, Cover("copperhearts"), false, KeepSprite(2), KeepError());
    ASSERT_TRUE(RunUntil([&] { return errors.size() == 2; }));
    EXPECT_EQ(errors[0], "503 Service Unavailable");
    EXPECT_TRUE(sprites.empty());
    EXPECT_FALSE(Tool::IsCached(c_Edition, Cover("copperhearts")));
    // The lock has to be given back on failure as well as on success.
    EXPECT_EQ(Tool::DownloadLockTakes(c_Edition), 0);

    Tool::DownloadSprite(c_Edition, Cover("copperhearts"), false, KeepSprite(3), KeepError());
    // No frame has run since the call, so a sprite here could only come from the cache. A failed
    // download must not leave an entry behind that answers with nothing.
    EXPECT_TRUE(sprites.empty()) << "no sprite-less answer from a placeholder";
    ASSERT_TRUE(RunUntil([&] { return sprites.size() == 1; }));
    EXPECT_TRUE(sprites[0].second);
}

TEST_F(Downloader, APicturePastItsCapIsRefusedAndTheNextRequestDownloadsAgain) {
    // The two faults pass the cap in different ways, the second by just 0.01 over the 16 that the
    // message names, and both must end in the same error.
    for (const char* fault : {"endless", "oversized=16.01"}) {
        standIns.Command(std::string("fail copperhearts.png ") + fault);
        Tool::DownloadSprite(c_Edition, Cover("copperhearts"), false, KeepSprite(1), KeepError());
        ASSERT_TRUE(RunUntil([&] { return !errors.empty(); })) << fault;
        EXPECT_EQ(errors[0], "The answer is larger than 16 MB") << fault;
        EXPECT_FALSE(Tool::IsCached(c_Edition, Cover("copperhearts")));
        // The wait above ends on any error, so one left over from the first fault would satisfy
        // the second round before its download had answered.
        errors.clear();
    }
    EXPECT_TRUE(sprites.empty());
    Tool::DownloadSprite(c_Edition, Cover("copperhearts"), false, KeepSprite(2), KeepError());
    ASSERT_TRUE(RunUntil([&] { return sprites.size() == 1; }));
    EXPECT_TRUE(sprites[0].second);
}

TEST_F(Downloader, ACacheClearedMidDownloadAnswersNobodyButStillStores) {
    Tool::DownloadSprite(c_Edition, Cover("paperkites"), false, KeepSprite(1), KeepError());
    // Clearing drops the waiting callers but does not stop the running download, which keeps its
    // lock until it ends and then fills the cache.
    Tool::ClearDownloadCache(c_Edition);
    EXPECT_EQ(Tool::DownloadLockTakes(c_Edition), 1);
    ASSERT_TRUE(RunUntil([&] { return Tool::IsCached(c_Edition, Cover("paperkites")); }));
    // Two more frames give a late answer the chance to show up before its absence is checked.
    Step(2);
    EXPECT_TRUE(sprites.empty());
    EXPECT_EQ(Tool::DownloadLockTakes(c_Edition), 0);
}

TEST_F(Downloader, CompressesOnlyItsOwnTexture) {
    Tool::DownloadSprite(c_Edition, Cover("neonorchard"), false, KeepSprite(1), KeepError());
    std::vector<std::uint8_t> jpeg;
    // Asked for while the sprite of the same address is still loading, yet it makes its own fetch:
    // the count below is 2, not 1. The closing 100 bounds the size, so the cover, 256 wide, comes
    // back as 100 x 100.
    Tool::DownloadAndCompressImage(
        c_Edition, Cover("neonorchard"), [&](std::vector<std::uint8_t> bytes) { jpeg = std::move(bytes); }, KeepError(),
        100);
    ASSERT_TRUE(RunUntil([&] { return !jpeg.empty() && sprites.size() == 1; }));
    const Engine::Bitmap picture = Engine::Bitmap::Decode(jpeg);
    EXPECT_EQ(picture.Width, 100);
    EXPECT_EQ(picture.Height, 100);
    Step(2);
    const Engine::Ref<Engine::Sprite> shared = sprites[0].second;
    ASSERT_TRUE(shared && shared->Texture());
    // The cached sprite keeps its full width, which shows that the shrinking was done on a
    // separate texture. Shrinking the shared one would spoil it for everyone who shows it.
    EXPECT_EQ(shared->Texture()->Width(), 256);
    EXPECT_EQ(Fetches(), 2U);
}

TEST(DownloaderSizes, FitTheBoundAndNeverReachZero) {
    struct Case {
        int width, height, bound, newWidth, newHeight;
    };
    // The longer side is brought down to the bound and the other follows in proportion: 4000 x
    // 3000 at 1920 gives 3000 * 1920 / 4000 = 1440. A size already within the bound stays as it
    // is. For 20000 x 3 the short side would be 0.288, and it is raised to 1 because a picture
    // needs at least one pixel each way.
    const std::vector<Case> cases = {
        {4000, 3000, 1920, 1920, 1440}, {1000, 3000, 1920, 640, 1920}, {1920, 1080, 1920, 1920, 1080},
        {20000, 3, 1920, 1920, 1},      {3, 20000, 1920, 1, 1920},     {6, 10, 1, 1, 1},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Tool::BoundedSize(test.width, test.height, test.bound), std::pair(test.newWidth, test.newHeight))
            << test.width << " x " << test.height;
    }
}

TEST(DownloaderMimeTypes, ReadTheExtensionInAnyCaseWithoutItsDot) {
    EXPECT_EQ(Tool::GetMimeTypeFromExtention("PNG"), "image/png");
    EXPECT_EQ(Tool::GetMimeTypeFromExtention("jpe"), "image/jpeg");
    EXPECT_EQ(Tool::GetMimeTypeFromExtention("wbmxl"), "application/vnd.wap.wbxml");
    EXPECT_EQ(Tool::GetMimeTypeFromExtention("heif"), "image/heif");
    // The dot is not stripped, so a caller has to remove it first. Unknown extensions give the
    // same empty result.
    EXPECT_EQ(Tool::GetMimeTypeFromExtention(".png"), std::nullopt);
    EXPECT_EQ(Tool::GetMimeTypeFromExtention("json"), std::nullopt);
    EXPECT_EQ(Tool::GetMimeTypeTextFromEnum(MimeTypes::ice), "x-conference/x-cooltalk");
    // Ties the count to the enum: heif has to stay the last value, and a value added behind it
    // must be matched in both the count and this check.
    EXPECT_EQ(static_cast<int>(MimeTypes::heif), c_MimeTypeCount - 1);
}

TEST_F(Downloader, TextAndJsonReportWhatTheirHandlersCannotUse) {
    const std::string url = standIns.Url("/content/public/zr2025/some.json");
    std::vector<std::string> texts;
    // The body is a JSON string with its quotes, and the handler receives the decoded text without
    // them.
    standIns.Command("reply some.json 200 '\"Hello\"'");
    Tool::DownloadJson(
        url, [&](const std::string& text) { texts.push_back(text); }, KeepError());
    // Counting both lists ends the wait on success and on failure alike; the check after it tells
    // which of the two came.
    ASSERT_TRUE(RunUntil([&] { return texts.size() + errors.size() == 1; }));
    EXPECT_EQ(texts, std::vector<std::string>{"Hello"});

    // This is valid JSON but an object rather than a string, so the text handler is passed over
    // and the error handler is called.
    standIns.Command("reply some.json 200 '{\"a\": 1}'");
    Tool::DownloadJson(
        url, [&](const std::string& text) { texts.push_back(text); }, KeepError());
    ASSERT_TRUE(RunUntil([&] { return texts.size() + errors.size() == 2; }));
    EXPECT_EQ(errors.size(), 1U);

    standIns.Command("reply some.json 200 plain");
    // An exception thrown by the caller's own handler is caught and its message goes to the error
    // handler, instead of escaping into the frame loop.
    Tool::DownloadText(
        url, [](const std::string&) { throw std::runtime_error("unusable"); }, KeepError());
    ASSERT_TRUE(RunUntil([&] { return errors.size() == 2; }));
    EXPECT_EQ(errors[1], "unusable");
}

TEST_F(Downloader, AFileReplacesTheOldOneOnlyOnceItHasArrivedAndPassed) {
    const std::filesystem::path target = Engine::DataFolders::Persistent() / "files" / "beats.json";
    const std::string url = standIns.Url("/content/public/zr2025/assets/beats/lanternbay.json");
    int done = 0;
    // Starts one download and waits until the sum of successes and errors has grown, whichever way
    // it ends. Without an argument the validation is an empty function and nothing is checked.
    const auto download = [&](Tool::FileValidation validation = {}) {
        const std::size_t before = done + errors.size();
        Tool::DownloadFile(
            url, target, [&] { ++done; }, KeepError(), std::move(validation));
        EXPECT_TRUE(RunUntil([&] { return done + errors.size() > before; }));
    };
    // Lists the whole folder, so that a partly written file left beside the target would be
    // noticed.
    const auto contents = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    };

    standIns.Command("fail lanternbay.json cut");
    download();
    EXPECT_EQ(errors.size(), 1U);
    EXPECT_FALSE(std::filesystem::exists(target));

    // The call answers with something that counts as true when writing fails, hence the
    // ASSERT_FALSE.
    ASSERT_FALSE(Engine::Files::WriteAtomically(target, "old"));
    standIns.Command("fail lanternbay.json 500");
    download();
    // The server sends the real JSON here, so the file arrives whole and is refused only because
    // it does not begin with "<". This is error 3, after the cut answer and the 500.
    download([](const std::string& text) { return text.starts_with("<"); });
    ASSERT_EQ(errors.size(), 3U);
    EXPECT_EQ(errors[2], "file validation failed");
    EXPECT_EQ(Engine::Files::ReadText(target), "old");
    EXPECT_EQ(contents(), std::vector<std::string>{"beats.json"});

    // Files have a far higher cap than pictures, 256 MB against 16 MB, and passing it leaves the
    // old contents untouched as well.
    standIns.Command("fail lanternbay.json oversized=256.01");
    download();
    ASSERT_EQ(errors.size(), 4U);
    EXPECT_EQ(errors[3], "The answer is larger than 256 MB");
    EXPECT_EQ(Engine::Files::ReadText(target), "old");

    download([](const std::string& text) { return text.starts_with("{"); });
    // The first success of the whole test: each earlier attempt ended in an error and must not
    // have called the done handler.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Engine::Files::ReadText(target).value_or("").find("\"beats\"") != std::string::npos);
    EXPECT_EQ(contents(), std::vector<std::string>{"beats.json"});
}

}  // namespace
}  // namespace Quorvel
