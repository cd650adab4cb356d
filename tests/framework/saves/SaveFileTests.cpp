/*
 * Runs SaveFile against files in the data path's Saves folder and checks values, file text and log
 * lines together. Open() builds a save with the same three keys each time, so a second call acts
 * as the next start of the program and reads what the first left on disk. The damage tests plant a
 * text with Store(), open the save, and compare Stored() and the log with what was planted. The
 * save hooks and the file sync function are static state, so setting them affects later Open()
 * calls until they are put back.
 */
#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/storage/Files.h"
#include "engine/core/text/Strings.h"
#include "framework/files/IO.h"
#include "framework/log/QBLog.h"
#include "framework/saves/SaveFile.h"
#include "tests/framework/data/DataTest.h"
#include "tests/support/base/BoundedChild.h"
#include "tests/support/base/Impostors.h"
#include "tests/support/base/RefusedRead.h"

namespace ZADidaz {
namespace {

using EOutputMode = SaveFile::EOutputMode;

class SaveFileTest : public Testing::BaseFixture {
protected:
    /// As at a start of the program.
    SaveFile& Open(EOutputMode mode = EOutputMode::Json, SaveFile::UpgradeKeyDlg upgrade = {}) {
        QBLog::EnableLogType("Save", true);
        // The old save is destroyed by this assignment, so a reference from an earlier Open()
        // dangles afterwards. The tests go through m_Save once they have opened again.
        m_Save = std::make_unique<SaveFile>("MainSave", mode, 1);
        m_Save->AddPatternEntry("Count", 5);
        // Volume is registered at key revision 2, while Count, given no revision, is stored with
        // Rev 0. A file holding Volume at Rev 1 is therefore what sets off an upgrade.
        m_Save->AddPatternEntry("Volume", 0.5f, 2);
        m_Save->AddPatternEntry("Name", "");
        // Must come before Initialize(), which loads the file and calls the upgrade while it
        // compares the keys.
        m_Save->SetUpgradeKey(std::move(upgrade));
        m_Save->Initialize();
        return *m_Save;
    }

    static std::string Path(const std::string& extension = ".json") {
        return IO::DataPath() + "/Saves/MainSave" + extension;
    }

    static std::string Stored(const std::string& extension = ".json") {
        // A file that is missing or cannot be read becomes the text "no file", so a test can
        // compare against that instead of unpacking an optional.
        return Engine::Files::ReadText(Path(extension)).value_or("no file");
    }

    static void Store(const std::string& text, const std::string& extension = ".json") {
        // WriteAtomically() returns something that tests true on failure. A fatal assertion here
        // leaves only this helper, and the test that called it goes on.
        ASSERT_FALSE(Engine::Files::WriteAtomically(Path(extension), text));
    }

    static void StoreKeys(const std::string& members) {
        // File revision 1 matches the one Open() passes, so the file is not recreated as a whole
        // and its keys are compared one by one.
        Store(R"({"FileRevision":{"Rev":0, "Value":1}, )" + members + "}");
    }

    std::unique_ptr<SaveFile> m_Save;
};

TEST_F(SaveFileTest, TheFirstStartWritesTheDefaults) {
    SaveFile save("MainSave", EOutputMode::Json, 1);
    save.AddPatternEntry("Count", 5);
    // A repeated key is refused and logged, and the first default stays: the file below holds 5,
    // not 6.
    save.AddPatternEntry("Count", 6);
    // Ends the registration. Late comes after it, so it is logged and appears neither in the file
    // nor in the table.
    save.SetReference("registered");
    save.AddPatternEntry("Late", 7);
    save.Initialize();
    EXPECT_EQ(Stored(),
              "{\n\t\"FileRevision\":\n\t{\n\t\t\"Rev\":0, \n\t\t\"Value\":1\n\t}, \n"
              "\t\"Count\":\n\t{\n\t\t\"Rev\":0, \n\t\t\"Value\":5\n\t}\n}");
    EXPECT_TRUE(Logged("SaveFile.Pattern already contains key: Count") && Logged("Pattern Key: Late"));

    save.SetValue("Late", 1);
    EXPECT_TRUE(Logged("SaveFile.SaveTable does not contain key: Late"));
    EXPECT_FALSE(save.IsDirty());
    // Count holds an int, and asking for it as a float gives zero rather than a converted 5.
    EXPECT_EQ(save.GetValue<float>("Count"), 0.0f);
}

TEST_F(SaveFileTest, ValuesSurviveARestartAndACleanSaveIsNotWritten) {
    Open().SetValue("Name", "Zoé");
    m_Save->SetValue("Volume", 1e-5f);
    // Null is stored as a value of its own and comes back as null, not as the default 5.
    m_Save->SetValue("Count", nullptr);
    m_Save->WriteSave();
    // The added space does not disturb loading, but any rewrite would drop it, so finding it again
    // proves that the clean WriteSave() left the file alone.
    const std::string edited = Stored() + " ";
    Store(edited);

    Restart();
    EXPECT_EQ(Open().GetValue<std::string>("Name"), "Zoé");
    EXPECT_EQ(m_Save->GetValue("Volume"), 1e-5f);
    EXPECT_TRUE(m_Save->GetValue("Count").IsNull());
    m_Save->WriteSave();
    EXPECT_EQ(Stored(), edited);
    EXPECT_THAT(LogLines(), testing::IsEmpty());
}

TEST_F(SaveFileTest, KeysAreDroppedAddedAndUpgraded) {
    // One key for each outcome: Old is unknown and dropped, Count matches and is kept, Volume has
    // an older revision, and Name is missing and gets added.
    const std::string members =
        R"("Old":{"Rev":0, "Value":1}, "Count":{"Rev":0, "Value":9}, "Volume":{"Rev":1, "Value":80})";
    StoreKeys(members);
    // The callback gets the stored revision and value next to the current revision and default,
    // and what it returns becomes the value: 80 at revision 1 turns into 80 / 100 = 0.8 at
    // revision 2.
    Open(EOutputMode::Json, [](const Value& key, int from, const Value& stored, int to, const Value& pattern) {
        EXPECT_TRUE(key == "Volume" && from == 1 && to == 2 && pattern == 0.5f);
        return static_cast<float>(stored.As<int>()) / 100.0f;
    });
    EXPECT_TRUE(Logged("Removing deprecated value from table: Old") && Logged("Upgrading save file with new entries"));
    EXPECT_THAT(Stored(".json.damaged"), testing::HasSubstr("\"Old\"")) << "the dropped value is kept in a copy";
    EXPECT_THAT(Stored(), testing::AllOf(testing::HasSubstr("Name"), testing::Not(testing::HasSubstr("Old"))));
    // Opened without a callback and still 0.8, so the first start had already written the
    // converted value under revision 2, with no WriteSave() from the test.
    EXPECT_EQ(Open().GetValue("Volume"), 0.8f);
    EXPECT_EQ(m_Save->GetValue("Count"), 9);

    StoreKeys(members);
    // The same old file without a callback cannot be converted, so Volume falls back to its
    // default.
    EXPECT_EQ(Open().GetValue("Volume"), 0.5f);
    EXPECT_TRUE(Logged("Resetting value to default as KeyRevision changed: 1 vs 2"));
}

TEST_F(SaveFileTest, ADamagedFileIsKeptAsACopyAndThenRewrittenOrLeftAlone) {
    Open().SetValue("Count", 9);
    m_Save->WriteSave();
    const std::string whole = Stored();
    Open();
    // ResetSave() writes at once, which makes the file text with the defaults available to compare
    // with below.
    m_Save->ResetSave();
    const std::string defaults = Stored();
    const std::string failed = "SaveFile.LoadSave() failed - Recreating deprecated save file: ''";
    const std::string recreated = "Save - Recreating deprecated";
    // Each case holds the file text, the log line it must cause, and whether the defaults are
    // written over it during the start. Text that yields a table with a wrong revision or a
    // malformed entry is rewritten, as is text whose parsing throws. Text that yields no table
    // stays on disk as it was. Either way Count reads as 5, although most of these texts hold 9.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {R"({"FileRevision":{"Rev":0, "Value":2}, "Count":{"Rev":0, "Value":9}})", recreated, true},
        {R"({"Count":{"Rev":0, "Value":9}})", recreated, true},
        {R"({"FileRevisiom":{"Rev":0, "Value":1}, "Count":{"Rev":0, "Value":9}})", recreated, true},
        {R"({"FileRevision":{"Rev":0}, "Count":{"Rev":0, "Value":9}})", failed, true},
        {R"({"FileRevision":})", failed + " - CurlyClose", true},
        {R"({"FileRevision":{"Rev":0, "Value":1}, "Count":9})", failed, true},
        {R"({"FileRevision":{"Rev":0, "Value":1}, "Count":{"Value":9}})", failed, true},
        {R"({"FileRevision":{"Rev":0, "Value":1}, "Count":{"Rev":0, "Valve":9}})", failed, true},
        {whole.substr(0, whole.size() - 1), "Hashtable Unreadable in Json Save", false},
        {whole.substr(0, whole.size() / 2), "Hashtable Unreadable in Json Save", false},
        {"\x01\x02garbage", "Hashtable Unreadable in Json Save", false},
        {"", "string file is Null Or Empty", false},
        {"[1]", "Hashtable Unreadable in Json Save", false},
    };
    for (const auto& [text, line, isRewritten] : cases) {
        Store(text);
        ClearLog();
        EXPECT_EQ(Open().GetValue("Count"), 5) << text;
        EXPECT_TRUE(Logged(line)) << text;
        EXPECT_EQ(Stored(), isRewritten ? defaults : text);
        EXPECT_EQ(Stored(".json.damaged"), text) << "a copy of what could not be read whole";
        EXPECT_THAT(Errors(), testing::Contains(testing::AllOf(testing::HasSubstr(Path()),
                                                               testing::HasSubstr("kept as " + Path(".json.damaged")))))
            << text;
        // Removed so that the copy checked in the next round can only be the one that round made.
        std::filesystem::remove(Path(".json.damaged"));
    }

    // Another value is no damage that a reader can see: nothing is put aside.
    Store(whole);
    EXPECT_EQ(Open().GetValue("Count"), 9);
    EXPECT_EQ(Stored(".json.damaged"), "no file");
}

// A sparse save of 3 GB was read whole, and peaked at gigabytes. It is unreadable, as an empty one is: the defaults
// hold, and it is moved aside rather than copied, in a child held to 256 MB of growth. A pipe or a device in its place
// is no save at all, and the defaults replace it.
TEST_F(SaveFileTest, ASaveOfGigabytesIsUnreadableAndMovedAsideAndAPipeIsReplaced) {
    const std::string aside = Path(".json.damaged");
    for (const Testing::Impostor impostor : Testing::c_Impostors) {
        Testing::Plant(impostor, Path());
        std::filesystem::remove(aside);
        // Runs in the child, so its save and log are out of reach of the parent. It returns a
        // bool, and the parent checks only what is left on disk.
        const auto starts = [&] {
            // The line about the copy must appear for the sparse file and must be absent for the
            // other impostors, which the comparison of two booleans checks in one go.
            return Open().GetValue<int>("Count") == 5 &&
                   Logged("it was kept as " + aside) == (impostor == Testing::Impostor::SparseGigabytes);
        };
        ASSERT_EQ(Testing::RunBounded(starts, 256, std::chrono::seconds(30)), Testing::ChildEnd::Passed)
            << Testing::NameOf(impostor);
        if (impostor == Testing::Impostor::SparseGigabytes) {
            EXPECT_TRUE(Testing::Holds(aside, impostor));
            // The start that moved the file aside wrote nothing in its place, so the defaults
            // reach the disk only with the Open() that follows.
            EXPECT_FALSE(std::filesystem::exists(Path()));
            Open();
            EXPECT_THAT(Stored(), testing::HasSubstr("FileRevision")) << "the defaults, at the next start";
        } else {
            EXPECT_THAT(Stored(), testing::HasSubstr("FileRevision")) << Testing::NameOf(impostor);
        }
    }
}

// An unreadable save, or a folder in its place or a file in its folder's, lost the player's values or left the app
// unable to save for good. Each is moved aside, and the save is written again.
TEST_F(SaveFileTest, WhatCannotBeReadOrStandsInTheSavesPlaceIsMovedAsideAndTheSaveWritten) {
    const std::string saves = IO::DataPath() + "/Saves";
    // Each case names itself, the place where the obstacle must end up, and how to plant it. A
    // file standing where the Saves folder belongs is moved beside that folder's path, as nothing
    // can lie inside it.
    const std::tuple<std::string, std::string, std::function<void()>> cases[] = {
        {"unreadable", Path(".json.damaged"), [] { Store("{}"); }},
        {"folder", Path(".json.damaged"), [] { std::filesystem::create_directories(Path() + "/inside"); }},
        {"link to nothing", Path(".json.damaged"),
         [] { std::filesystem::create_symlink(IO::DataPath() + "/nowhere", Path()); }},
        {"file in the folder's place", saves + ".damaged",
         [saves] {
             // The loop has just created the folder, and a file cannot take its name until it is
             // gone.
             std::filesystem::remove_all(saves);
             ASSERT_FALSE(Engine::Files::WriteAtomically(saves, "a file"));
         }},
    };
    for (const auto& [name, aside, plant] : cases) {
        std::filesystem::remove_all(saves);
        std::filesystem::remove_all(saves + ".damaged");
        std::filesystem::create_directories(saves);
        plant();
        ClearLog();
        // Optional because only one case refuses the read, while the refusal has to outlast the
        // start and the write.
        std::optional<Testing::RefusedRead> refused;
        if (name == "unreadable") {
            refused.emplace(Path());
        }
        EXPECT_EQ(Open().GetValue("Count"), 5) << name;
        m_Save->SetValue("Count", 9);
        m_Save->WriteSave();
        // Exactly one of two wordings is expected: "moved to" for the file in the folder's place,
        // "kept as" for the other cases.
        EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr("moved to " + aside))
                                  .Times(name == "file in the folder's place" ? 1 : 0))
            << name;
        EXPECT_THAT(Errors(), testing::Contains(testing::HasSubstr("kept as " + aside))
                                  .Times(name == "file in the folder's place" ? 0 : 1))
            << name;
        // std::filesystem::exists() follows links and would answer false for the dangling one
        // moved here, so the check asks whether the name itself is taken.
        EXPECT_TRUE(Engine::Files::IsTaken(aside)) << name;
        EXPECT_FALSE(m_Save->IsDirty()) << name;
        // Lifted before the reopen, which has to read the file just written.
        refused.reset();
        EXPECT_EQ(Open().GetValue("Count"), 9) << name;
    }

    // With every place of a copy taken by a folder that cannot be moved onto, the file stays as it is.
    for (int copy = 1; copy <= 20; ++copy) {
        // The first copy has no number and the later ones count from 2: .json.damaged,
        // .json.damaged-2, and so on up to .json.damaged-20.
        const std::string place = copy == 1 ? Path(".json.damaged") : Path(".json.damaged-" + std::to_string(copy));
        std::filesystem::create_directories(place + "/full");
    }
    const std::string before = Stored();
    const Testing::RefusedRead refused(Path());
    Open().SetValue("Count", 7);
    m_Save->WriteSave();
    EXPECT_TRUE(Logged("it could not be kept aside, and is not written over"));
    // Still dirty, as the new value exists only in memory while the file is protected from being
    // overwritten.
    EXPECT_TRUE(m_Save->IsDirty());
    EXPECT_EQ(Stored(), before);
}

// A list of small numbers within the byte limit made a tree of gigabytes, and one value of megabytes went whole into
// the log, once for every copy of the line. A number of megabytes read as -1 and was written over with no copy.
TEST_F(SaveFileTest, ASaveOfTooManyValuesOrOneHugeValueIsDamageOfBoundedCost) {
    std::string many = "[";
    // The loop adds as many numbers as the limit allows and the closing one goes beyond it, so the
    // list is too long by its own elements alone.
    for (std::size_t number = 0; number < SaveFile::c_MostValues; ++number) {
        many += "1,";
    }
    many += "1]";
    const std::string digits(1'000'000, '7');
    struct Case {
        std::string Value;
        std::string Line;
        int Count;  // what the save reads: the default 5 when it was refused whole
    };
    // An unreadable whole number reads as -1, while those with a decimal point give 0 when asked
    // for as an int. The list over the limit and the stray bracket fail the whole file, which
    // leaves the default 5.
    const Case cases[] = {
        {many, "makes more than", 5},
        {digits, "Unable to read: 7777", -1},
        {digits + ".5", "Unable to read: 7777", 0},
        {"1.2.3", "Unable to read: 1.2.3", 0},
        {"]" + digits, "SquaredClose / ", 5},
    };
    for (const auto& [value, line, expected] : cases) {
        const std::string text = R"({"FileRevision":{"Rev":0, "Value":1}, "Count":{"Rev":0, "Value":)" + value + "}}";
        Store(text);
        std::filesystem::remove(Path(".json.damaged"));
        ClearLog();
        const int count = Open().GetValue<int>("Count");
        EXPECT_TRUE(Logged(line)) << line;
        EXPECT_EQ(count, expected) << line;
        // The texts run to a million digits, so a line under 1000 characters shows that only a
        // piece of the value was logged.
        for (const std::string& logged : LogLines()) {
            EXPECT_LT(logged.size(), 1000U) << logged.substr(0, 200);
        }
        // A number that cannot be read stands as -1, and the file that held it is kept before a write loses it.
        EXPECT_TRUE(Stored(".json.damaged") == text) << line;
        EXPECT_THAT(Errors(), testing::Contains(testing::AllOf(testing::HasSubstr(Path()),
                                                               testing::HasSubstr("kept as " + Path(".json.damaged")))))
            << line;
    }
}

TEST_F(SaveFileTest, EveryFormKeepsItsValuesAndSurvivesEveryCut) {
    const std::pair<EOutputMode, std::string> forms[] = {
        {EOutputMode::Json, ".json"}, {EOutputMode::Xml, ".xml"}, {EOutputMode::Binary, ".bin"}};
    for (const auto& [mode, extension] : forms) {
        // The values are awkward ones for each form: a number too large for 16 bits, a float with
        // no exact decimal, and a text with quotes, angle brackets and a line break that need
        // escaping.
        Open(mode).SetValue("Count", -70000);
        m_Save->SetValue("Volume", 0.1f);
        m_Save->SetValue("Name", "<a \"b\">\n");
        m_Save->WriteSave();
        EXPECT_EQ(Open(mode).GetValue("Count"), -70000) << extension;
        EXPECT_EQ(m_Save->GetValue("Volume"), 0.1f) << extension;
        EXPECT_EQ(m_Save->GetValue("Name"), "<a \"b\">\n") << extension;

        // An XML file that lost only its last newline is still whole and would load -70000, so
        // that newline is not among the cuts.
        const std::string whole = Engine::Strings::TrimEnd(Stored(extension), mode == EOutputMode::Xml ? "\n" : "");
        // Keeps the thousands of rewrites off the disk, and the copies of the cut files from waiting for it.
        SaveFile::Hooks().SaveData = [](const std::string&, const std::string&) {};
        Engine::Files::SetSyncFunction([](int) { return 0; });
        for (std::size_t length = 0; length < whole.size(); ++length) {
            // The temporary stream closes at the end of the statement, which puts the bytes in the
            // file before Open() reads it.
            std::ofstream(Path(extension), std::ios::binary) << whole.substr(0, length);
            ClearLog();
            ASSERT_EQ(Open(mode).GetValue("Count"), 5) << extension << " cut at " << length;
            ASSERT_TRUE(Logged("Error")) << extension << " cut at " << length;
            ASSERT_EQ(Stored(extension + ".damaged"), whole.substr(0, length)) << extension << " cut at " << length;
            std::filesystem::remove(Path(extension + ".damaged"));
        }
        // The next form begins with a WriteSave() that has to reach the disk, so the empty hook
        // must be gone by then.
        SaveFile::Hooks() = {};
        Engine::Files::SetSyncFunction(nullptr);
    }
}

TEST_F(SaveFileTest, ARefusedWriteStaysDirtyUntilOneSucceeds) {
    const std::string blocker = IO::DataPath() + "/Saves";
    Open();
    std::filesystem::remove_all(blocker);
    // Planted after Open(), because a start would have moved the file aside. Here the write itself
    // meets it and fails.
    ASSERT_FALSE(Engine::Files::WriteAtomically(blocker, "a file in the folder's place"));
    m_Save->SetValue("Count", 9);
    m_Save->WriteSave();
    EXPECT_TRUE(m_Save->IsDirty());
    EXPECT_TRUE(Logged("Error - Could not write"));

    std::filesystem::remove(blocker);
    // No value is set again: the dirty flag kept from the refused write is what makes this one
    // happen. It also creates the folder anew.
    m_Save->WriteSave();
    EXPECT_FALSE(m_Save->IsDirty());
    EXPECT_EQ(Open().GetValue("Count"), 9);
}

TEST_F(SaveFileTest, ABinarySaveRefusesAValueItCouldNotReadBack) {
    Open(EOutputMode::Binary).SetValue("Count", 9);
    m_Save->WriteSave();
    const std::string written = Stored(".bin");

    // The binary form has no bool. The whole write is refused before the file is touched, so the
    // earlier Count of 9 is still there.
    m_Save->SetValue("Name", true);
    m_Save->WriteSave();
    EXPECT_TRUE(Logged("Error - Failed to convert save to binary file"));
    EXPECT_EQ(Stored(".bin"), written);
    EXPECT_EQ(Open(EOutputMode::Binary).GetValue("Count"), 9);
}

TEST_F(SaveFileTest, TheHooksReplaceTheFile) {
    std::map<std::string, std::string> store;
    SaveFile::Hooks() = {
        .Exists = [&](const std::string& name) { return store.contains(name); },
        .LoadData = [&](const std::string& name) { return store.at(name); },
        .SaveData = [&](const std::string& name, const std::string& text) { store[name] = text; },
        .DeleteData = [&](const std::string& name) { store.erase(name); },
    };
    Open().SetValue("Count", 9);
    m_Save->WriteSave();
    EXPECT_EQ(Open().GetValue("Count"), 9);

    // With saving prevented, ResetSave() changes the table and leaves it dirty, but the store
    // keeps 9, which the next Open() reads.
    m_Save->SetPreventSave(true);
    m_Save->ResetSave();
    EXPECT_TRUE(m_Save->IsDirty());
    EXPECT_EQ(Open().GetValue("Count"), 9);

    m_Save->DeleteSave();
    EXPECT_TRUE(store.empty());
    // Deleting also returns the values in memory to their defaults.
    EXPECT_EQ(m_Save->GetValue("Count"), 5);
    EXPECT_FALSE(std::filesystem::exists(IO::DataPath() + "/Saves"));
}

}  // namespace
}  // namespace ZADidaz
