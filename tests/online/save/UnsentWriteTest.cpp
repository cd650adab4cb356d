#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/storage/Files.h"
#include "online/save/UnsentWrite.h"
#include "tests/support/base/BaseFixture.h"

namespace Quorvel {
namespace {

using UnsentWriteTest = Testing::BaseFixture;

TEST_F(UnsentWriteTest, AKeptWriteOutlivesARestartAndGoesWhenDropped) {
    UnsentWrite({UnsentWrite::DefaultFile()}).Keep({"4F2A", 17, {{"savecore", "{\"xp\":5}"}, {"saveavatars", "{}"}}});
    Restart();
    UnsentWrite kept(UnsentWrite::DefaultFile());
    ASSERT_TRUE(kept.Kept());
    EXPECT_EQ(kept.Kept()->player, "4F2A");
    EXPECT_EQ(kept.Kept()->madeOver, 17U);
    EXPECT_EQ(kept.Kept()->texts.at("savecore"), "{\"xp\":5}");
    EXPECT_EQ(kept.Kept()->texts.size(), 2U);
    EXPECT_EQ(std::filesystem::status(UnsentWrite::DefaultFile()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    kept.Drop();
    EXPECT_FALSE(kept.Kept());
    EXPECT_FALSE(std::filesystem::exists(UnsentWrite::DefaultFile()));
    EXPECT_FALSE(UnsentWrite(UnsentWrite::DefaultFile()).Kept());
}

TEST_F(UnsentWriteTest, AFileThatIsNoKeptWriteIsMovedAsideAndCountsAsNone) {
    const std::filesystem::path file = UnsentWrite::DefaultFile();
    const std::string cases[] = {
        "",
        "{\"player\":\"4F2A\",\"madeOver\":17,\"sections\":{\"savecore\":\"{\\\"xp\\\"",
        "{\"player\":\"4F2A\",\"madeOver\":17}",
        "{\"player\":\"\",\"madeOver\":17,\"sections\":{\"savecore\":\"{}\"}}",
        "{\"player\":\"4F2A\",\"madeOver\":-3,\"sections\":{\"savecore\":\"{}\"}}",
        "{\"player\":\"4F2A\",\"madeOver\":17,\"sections\":{\"savecore\":{\"xp\":5}}}",
        "[1, 2]",
    };
    for (const std::string& text : cases) {
        ClearLog();
        std::filesystem::remove(file.string() + ".damaged");
        ASSERT_FALSE(Engine::Files::WriteAtomically(file, text));
        EXPECT_FALSE(UnsentWrite(file).Kept()) << text;
        EXPECT_FALSE(std::filesystem::exists(file)) << text;
        EXPECT_EQ(Engine::Files::ReadText(file.string() + ".damaged"), text) << "the file is kept aside";
        EXPECT_EQ(Errors().size(), 1U) << text;
    }
}

TEST_F(UnsentWriteTest, AFileLargerThanAnySaveIsNotRead) {
    const std::filesystem::path file = UnsentWrite::DefaultFile();
    std::ofstream(file) << "{";
    std::filesystem::resize_file(file, 65ULL << 20);
    EXPECT_FALSE(UnsentWrite(file).Kept());
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(Errors().size(), 1U);
    EXPECT_NE(Errors()[0].find("bytes long"), std::string::npos) << Errors()[0];
}

}  // namespace
}  // namespace Quorvel
