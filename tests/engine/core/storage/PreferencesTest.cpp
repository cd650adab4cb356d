/*
 * Sets, deletes and reads Preferences values, then calls Restart so that the next read has to come
 * from the JSON file in the persistent folder. The tests kill the process in the middle of a
 * write, or plant damaged text, folders, pipes and oversized contents where the file belongs. They
 * then look at three things: the values read back, the errors logged, and the ".damaged" copy set
 * beside the file. Anything that would end or choke the test program runs in a child process, and
 * the parent judges what is left on disk.
 */
#include "engine/core/storage/Preferences.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <vector>

#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/BoundedChild.h"
#include "tests/support/base/Impostors.h"
#include "tests/support/base/RefusedRead.h"

namespace Engine {
namespace {

class PreferencesTest : public Testing::BaseFixture {
protected:
    static std::filesystem::path File() { return DataFolders::Persistent() / "Preferences.json"; }

    /// Has the kernel stop a write at exactly that byte, and kills the process there.
    static void DieAtByte(rlim_t size) {
        // The default action of SIGXFSZ would end the process under that signal's own name.
        // Raising SIGKILL instead ends it with no chance to tidy up, and gives the death tests the
        // signal they wait for.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        // Soft and hard limit are equal, so the process cannot raise the limit again without
        // privileges. Call this only in a child that is meant to die, or later writes of the test
        // program fall under the limit too.
        const rlimit limit{size, size};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirTypes) {
    Preferences::SetInt("", 3);
    // A third has no exact decimal form, and the comparison after the restart is exact, so the
    // file must hold enough digits to give back the very same float.
    Preferences::SetFloat("third", 1.0f / 3.0f);
    Preferences::SetString("name", "Zoé \"\n");
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt(""), 3);
    EXPECT_EQ(Preferences::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(Preferences::GetString("name"), "Zoé \"\n");
    // The key was stored as an int, so asking for text gives the caller's default and not "3".
    EXPECT_EQ(Preferences::GetString("", "no text"), "no text");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, KillingTheProcessDuringAWriteLeavesTheOldValuesWhole) {
    const std::string large(50'000, 'x');
    Preferences::SetString("pairing", "old");
    // The sizes run from no byte at all to one byte short of the 50,000 characters in the value,
    // so at none of them can the new file be complete.
    for (const rlim_t size : {0, 1, 30, 4096, 49'999}) {
        // The comma sets the limit before the write, and both happen in the death test's child.
        // The parent keeps its own memory, which still says "old"; without the Restart after it,
        // the read would prove nothing about the file.
        EXPECT_EXIT((DieAtByte(size), Preferences::SetString("pairing", large)), testing::KilledBySignal(SIGKILL), "");
        Restart();
        EXPECT_EQ(Preferences::GetString("pairing"), "old") << size;
    }
    // No limit this time: the kill comes right after SetString returns, with no call to Save. The
    // value must therefore be on disk by the time the setter is done.
    EXPECT_EXIT((Preferences::SetString("pairing", large), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Preferences::GetString("pairing"), large);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(PreferencesTest, AWriteRemovesTheDraftsThatKilledWritersLeft) {
    // Builds the name of a writer's draft, for example "Preferences.json.12.tmp" for "12".
    const auto draft = [](const std::string& thread) { return File().string() + "." + thread + ".tmp"; };
    Preferences::SetString("pairing", "old");
    EXPECT_EXIT((DieAtByte(30), Preferences::SetString("pairing", std::string(100, 'x'))),
                testing::KilledBySignal(SIGKILL), "");
    const auto files = [] {
        std::vector<std::string> names;
        for (const std::filesystem::directory_entry& entry :
             std::filesystem::directory_iterator(DataFolders::Persistent())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory is listed in no fixed order, so the names are sorted before they are
        // compared one by one.
        std::ranges::sort(names);
        return names;
    };
    ASSERT_EQ(files().size(), 2u) << "the file and the killed write's draft";
    // A recent draft may be a live writer's; another file's draft and a name that only looks like one are not ours.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(2);
    // The number in the killed writer's draft is not known here, so the draft is found by its
    // extension and made two minutes old.
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(DataFolders::Persistent())) {
        if (entry.path().extension() == ".tmp") {
            std::filesystem::last_write_time(entry.path(), old);
        }
    }
    // All three are as old as the killed draft, so only the name can save them. The one with plain
    // digits must go; "1x" is no number and "Other.json" is another file, so those two stay.
    for (const std::string& name :
         {draft("99999999"), draft("1x"), (DataFolders::Persistent() / "Other.json.7.tmp").string()}) {
        ASSERT_FALSE(Files::WriteAtomically(name, "draft"));
        std::filesystem::last_write_time(name, old);
    }
    // Written after the ageing above and left with its fresh time: the name fits a draft, and only
    // its age keeps it from being removed.
    ASSERT_FALSE(Files::WriteAtomically(draft("12"), "live"));

    Restart();
    Preferences::SetString("pairing", "new");
    // Two names are gone, the killed writer's draft and "99999999".
    EXPECT_THAT(files(), testing::ElementsAre("Other.json.7.tmp", "Preferences.json", "Preferences.json.12.tmp",
                                              "Preferences.json.1x.tmp"));
    EXPECT_EQ(Preferences::GetString("pairing"), "new");
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsACopyBeforeItIsReplaced) {
    const std::string whole = "{\"volume\": {\"int\": \"4\"}, \"name\": {\"string\": \"Ada\"}}";
    // The first two are cut short, one by its closing brace and one after {"volume": {"i. An empty
    // file and a stray control byte follow. The last three are valid JSON, but their root is not
    // an object.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() - 1), whole.substr(0, 14), std::string(), std::string("\x01garbage"),
          std::string("[1, 2]"), std::string("null"), std::string("\"text\"")}) {
        ASSERT_FALSE(Files::WriteAtomically(File(), damaged));
        // Without this, the copy from the round before could pass for this round's.
        std::filesystem::remove(File().string() + ".damaged");
        Restart();
        // Clearing the log after Restart means that the one error expected below has to come from
        // SetInt, the first use of the file.
        ClearLog();
        Preferences::SetInt("other", 1);

        EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr(File().string() + " cannot be read"))) << damaged;
        EXPECT_EQ(Files::ReadText(File().string() + ".damaged"), damaged);
        EXPECT_EQ(Preferences::GetInt("other"), 1);
    }
}

// The next write would drop the key, and with it a pairing, without a word.
TEST_F(PreferencesTest, AKeyWithoutAValueIsReportedAndTheFileKeptWhileTheOthersRead) {
    // Only "volume" holds a value. "pairing" is null and "name" is an object with no typed entry
    // in it; a single error must name both.
    const std::string stored = R"({"volume": {"int": "4"}, "pairing": null, "name": {}})";
    ASSERT_FALSE(Files::WriteAtomically(File(), stored));
    Restart();
    EXPECT_EQ(Preferences::GetInt("volume"), 4);
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr(File().string()),
                                                              testing::HasSubstr(R"(no value for "pairing", "name")"),
                                                              testing::HasSubstr("kept as"))));
    EXPECT_EQ(Files::ReadText(File().string() + ".damaged"), stored);
}

// A pipe in the file's place blocked the start for good, and a link to the zero device or a sparse file of gigabytes
// was read whole. Each is refused at once, in a child held to 256 MB of growth and watched, and moved aside: a
// person may still look at it, and the next write makes a file again.
TEST_F(PreferencesTest, APipeADeviceOrGigabytesInTheFilesPlaceAreMovedAsideAtOnce) {
    const std::filesystem::path aside = File().string() + ".damaged";
    for (const Testing::Impostor impostor : Testing::c_Impostors) {
        Testing::Plant(impostor, File());
        std::filesystem::remove(aside);
        Restart();
        // Runs in the child, so its findings come back as one bool. What it writes to disk remains
        // for the parent to check.
        const auto startsAndWrites = [&] {
            // The default of 7 differs from the 4 written next, so a 7 shows that nothing was read
            // from the impostor.
            const bool defaults = Preferences::GetInt("volume", 7) == 7;
            Preferences::SetInt("volume", 4);
            const std::vector<std::string> errors = Errors();
            return defaults && errors.size() == 1 && errors[0].find("kept as " + aside.string()) != std::string::npos;
        };
        ASSERT_EQ(Testing::RunBounded(startsAndWrites, 256, std::chrono::seconds(30)), Testing::ChildEnd::Passed)
            << Testing::NameOf(impostor);
        EXPECT_TRUE(Testing::Holds(aside, impostor)) << Testing::NameOf(impostor);
        // The child's SetInt never touched the parent's memory, so the 4 read after this comes
        // from the file the child wrote.
        Restart();
        EXPECT_EQ(Preferences::GetInt("volume"), 4) << Testing::NameOf(impostor);
    }
}

// The pairing lives here: a file that cannot be read, or a folder in its place, went without a line and was replaced
// by the next write, and a file of small values made a tree a hundred times its size.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsMovedAsideBeforeTheNextWrite) {
    const std::filesystem::path aside = File().string() + ".damaged";
    std::string many = "{";
    // Each entry takes at most 23 bytes, so the whole text stays under 350 KB. It is valid JSON,
    // yet the test expects it to be refused.
    for (int number = 0; number < 15'000; ++number) {
        many += fmt::format("\"{}\": {{\"int\": \"1\"}}, ", number);
    }
    many += "\"last\": {\"int\": \"1\"}}";
    for (const std::string plant : {"unreadable", "folder", "many values"}) {
        // The copy left by the "folder" round is a folder with something inside, which a plain
        // remove would not delete.
        std::filesystem::remove_all(aside);
        std::filesystem::remove_all(File());
        if (plant == "folder") {
            std::filesystem::create_directories(File() / "inside");
        } else {
            ASSERT_FALSE(Files::WriteAtomically(File(), plant == "many values" ? many : "{}"));
        }
        Restart();
        ClearLog();
        // Only the "unreadable" round holds this guard, and it lasts until the round ends, so it
        // covers the SetInt below.
        const std::optional<Testing::RefusedRead> refused =
            plant == "unreadable" ? std::make_optional<Testing::RefusedRead>(File()) : std::nullopt;
        Preferences::SetInt("volume", 4);
        EXPECT_THAT(Errors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr(File().string() + " cannot be read"),
                                                        testing::HasSubstr("kept as " + aside.string()))))
            << plant;
        EXPECT_TRUE(Files::IsTaken(aside)) << plant;
        Restart();
        EXPECT_EQ(Preferences::GetInt("volume"), 4) << plant;
    }
}

TEST_F(PreferencesTest, ARefusedWriteIsLoggedAndMadeUpFor) {
    // This read comes while no file exists. If SetInt were the first use, it would meet the folder
    // while loading and move it aside, as in the test above, and the write would not be refused.
    EXPECT_FALSE(Preferences::HasKey("volume"));
    std::filesystem::create_directories(File());
    Preferences::SetInt("volume", 4);
    EXPECT_TRUE(Logged("cannot be written"));
    EXPECT_FALSE(Preferences::Save());

    std::filesystem::remove(File());
    // Save is given no value: the 4 from the refused SetInt was kept in memory and is written now
    // that the folder is gone.
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("volume"), 4);
}

}  // namespace
}  // namespace Engine
