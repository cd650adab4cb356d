/*
 * Checks how a player's unsent save sections last on disk from Keep until Drop, and what becomes
 * of a file that cannot be used. The tests work on UnsentWrite::DefaultFile(), and a new
 * UnsentWrite on that path picks up what an earlier one left there. A file that is refused is
 * moved to the same name with ".damaged" added and costs one logged error, after which the store
 * counts as empty. Where the file can neither be read nor moved, it stays untouched and the new
 * write lives in memory alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/storage/Files.h"
#include "online/save/UnsentWrite.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/RefusedRead.h"

namespace Quorvel {
namespace {

using UnsentWriteTest = Testing::BaseFixture;

TEST_F(UnsentWriteTest, AKeptWriteOutlivesARestartAndGoesWhenDropped) {
    // This store is a temporary, gone at the end of the statement, so what the next store holds
    // has to come from the file.
    UnsentWrite({UnsentWrite::DefaultFile()}).Keep({"4F2A", 17, {{"savecore", "{\"xp\":5}"}, {"saveavatars", "{}"}}});
    Restart();
    UnsentWrite kept(UnsentWrite::DefaultFile());
    ASSERT_TRUE(kept.Kept());
    EXPECT_EQ(kept.Kept()->player, "4F2A");
    EXPECT_EQ(kept.Kept()->madeOver, 17U);
    EXPECT_EQ(kept.Kept()->texts.at("savecore"), "{\"xp\":5}");
    EXPECT_EQ(kept.Kept()->texts.size(), 2U);
    // The file must be open to its owner alone, mode 0600. The comparison is exact: one more bit,
    // such as group read in 0640, fails it.
    EXPECT_EQ(std::filesystem::status(UnsentWrite::DefaultFile()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    kept.Drop();
    EXPECT_FALSE(kept.Kept());
    EXPECT_FALSE(std::filesystem::exists(UnsentWrite::DefaultFile()));
    // A third store on the same path shows that Drop cleared the disk as well as the memory of the
    // second.
    EXPECT_FALSE(UnsentWrite(UnsentWrite::DefaultFile()).Kept());
}

TEST_F(UnsentWriteTest, AFileThatIsNoKeptWriteIsMovedAsideAndCountsAsNone) {
    const std::filesystem::path file = UnsentWrite::DefaultFile();
    // Each text breaks a different rule: an empty file, JSON cut off inside a string, no sections,
    // an empty player, a negative madeOver, a section that is an object instead of text, and an
    // array at the top.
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
        // The copy from the round before has to go, or its name would be taken when this round's
        // file is moved aside.
        std::filesystem::remove(file.string() + ".damaged");
        ASSERT_FALSE(Engine::Files::WriteAtomically(file, text));
        EXPECT_FALSE(UnsentWrite(file).Kept()) << text;
        EXPECT_FALSE(std::filesystem::exists(file)) << text;
        EXPECT_EQ(Engine::Files::ReadText(file.string() + ".damaged"), text) << "the file is kept aside";
        EXPECT_EQ(Errors().size(), 1U) << text;
    }
}

// Four times the largest answer that hands a save back: a file of 64 MB was read, and its one number cost 600 MB.
TEST_F(UnsentWriteTest, AFileLargerThanAnySaveIsNotRead) {
    const std::filesystem::path file = UnsentWrite::DefaultFile();
    std::ofstream(file) << "{";
    // 16ULL << 20 is 16,777,216, so the file becomes 16,777,217 bytes long without the test
    // writing them out.
    std::filesystem::resize_file(file, (16ULL << 20) + 1);
    EXPECT_FALSE(UnsentWrite(file).Kept());
    EXPECT_FALSE(std::filesystem::exists(file));
    ASSERT_EQ(Errors().size(), 1U);
    // A lone "{" is no valid JSON either, so the message is what shows that the size was the
    // reason.
    EXPECT_NE(Errors()[0].find("bytes long"), std::string::npos) << Errors()[0];
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

// The player's refused look was removed when it could not be read, and written over by the next refused write.
TEST_F(UnsentWriteTest, AFileThatCannotBeReadIsKeptAsideOrLeftAloneBeforeTheNextWrite) {
    const std::filesystem::path file = UnsentWrite::DefaultFile();
    const std::filesystem::path aside = file.string() + ".damaged";
    const UnsentWrite::Copy first{"4F2A", 17, {{"savecore", "{\"xp\":5}"}}};
    // Player, madeOver and sections are well formed here. What sets the text apart is the extra
    // array of 2001 numbers: 2000 from the loop, and a last one without a comma.
    std::string many = "{\"player\":\"4F2A\",\"madeOver\":17,\"sections\":{\"savecore\":\"{}\"},\"many\":[";
    for (int number = 0; number < 2000; ++number) {
        many += "1,";
    }
    many += "1]}";
    for (const std::string plant : {"unreadable", "folder", "many values"}) {
        std::filesystem::remove_all(aside);
        std::filesystem::remove_all(file);
        if (plant == "folder") {
            // The child keeps the folder from being empty, which is also why the clean-up above
            // uses remove_all: a plain remove fails on a folder with content.
            std::filesystem::create_directories(file / "inside");
        } else if (plant == "many values") {
            ASSERT_FALSE(Engine::Files::WriteAtomically(file, many));
        } else {
            UnsentWrite(file).Keep(first);
        }
        Restart();
        ClearLog();
        // The optional lets one round in three set up the refusal, and its scope keeps it in force
        // during the Keep below.
        const std::optional<Testing::RefusedRead> refused =
            plant == "unreadable" ? std::make_optional<Testing::RefusedRead>(file) : std::nullopt;
        UnsentWrite(file).Keep({"4F2A", 18, {{"savecore", "{\"xp\":6}"}}});
        ASSERT_EQ(Errors().size(), 1U) << plant;
        EXPECT_NE(Errors()[0].find(file.string() + ", cannot be used"), std::string::npos) << Errors()[0];
        EXPECT_NE(Errors()[0].find("it was moved to " + aside.string()), std::string::npos) << Errors()[0];
        EXPECT_TRUE(Engine::Files::IsTaken(aside)) << plant;
        if (plant == "unreadable") {
            // 17 belongs to the first write and 18 to the new one, so this proves that the older
            // content was moved and not replaced.
            EXPECT_NE(Engine::Files::ReadText(aside)->find("\"madeOver\":17"), std::string::npos);
        }
    }

    // With every place of a copy taken by a folder that cannot be moved onto, the file stays where it is, untouched.
    std::filesystem::remove_all(aside);
    // Together with the plain ".damaged" name these are twenty places, each a folder with a child,
    // so no rename can replace it.
    for (int copy = 2; copy <= 20; ++copy) {
        std::filesystem::create_directories(aside.string() + "-" + std::to_string(copy) + "/full");
    }
    std::filesystem::create_directories(aside / "full");
    UnsentWrite(file).Keep(first);
    // Taken before the refusal is set up, as the content that must still be there at the end.
    const std::optional<std::string> before = Engine::Files::ReadText(file);
    Restart();
    const Testing::RefusedRead refused(file);
    UnsentWrite unsent(file);
    unsent.Keep({"4F2A", 18, {{"savecore", "{}"}}});
    EXPECT_TRUE(Logged("it could not be moved aside, and is left as it is"));
    EXPECT_TRUE(Logged("it lives until the app is closed"));
    EXPECT_EQ(unsent.Kept()->madeOver, 18U);
    // Drop forgets the copy in memory, but must not delete a file that this store could neither
    // read nor write over.
    unsent.Drop();
    EXPECT_EQ(Engine::Files::ReadText(file), before);
}

}  // namespace
}  // namespace Quorvel
