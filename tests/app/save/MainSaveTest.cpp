/*
 * Checks the settings save over its whole life: fallbacks before it exists, defaults in a fresh
 * one, values that survive a restart, a reset, and a damaged file. Open builds an object with the
 * save on it, and from then on the static MainSave calls work on that save. A new run of the app
 * is played by ForceSave, Restart and Open in this order, so that what is read afterwards comes
 * from the disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/save/MainSave.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "framework/saves/SaveFile.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::EVersion;
using QBGame::MainSave;

class MainSaveTest : public Testing::EngineFixture {
protected:
    void Open() { Build("name: Settings\nMainSave: {}"); }

    // Gives the file exactly as stored, or an empty string if it cannot be opened.
    static std::string StoredText() {
        std::ifstream file(Engine::DataFolders::Persistent() / "Saves" / "MainSave.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    /// Writes a stored edition, then opens the save on it.
    void OpenWithStoredVersion(const std::string& stored) {
        // Drops the save left open by an earlier case, so the helper can be called in a loop.
        Restart();
        Open();
        // Writes the text straight into the file's value, because SetAppVersion takes an EVersion
        // and could not store a wrong name.
        MainSave::File()->SetValue(MainSave::c_SelectedVersionKey, stored);
        MainSave::ForceSave();
        Restart();
        Open();
    }
};

TEST_F(MainSaveTest, AnswersItsFallbacksBeforeItExistsAndItsDefaultsAfter) {
    EXPECT_EQ(MainSave::Rate(), -1);
    // Without a save the value is dropped: the rate stays at its fallback of -1, and after Open it
    // is the default 0, not 5.
    MainSave::SetRate(5);
    EXPECT_EQ(MainSave::Rate(), -1);

    Open();
    EXPECT_EQ(MainSave::Language(), Engine::SystemLanguage::Unknown);
    EXPECT_EQ(MainSave::Rate(), 0);
    EXPECT_EQ(MainSave::CurrentTrailerSetting(), -1);
    EXPECT_FALSE(MainSave::NoSound());
    EXPECT_FALSE(MainSave::NoVibration());
    EXPECT_EQ(MainSave::AppVersion(), EVersion::Count);
    EXPECT_FALSE(MainSave::KAVRINPopupClosedHome());
    EXPECT_FALSE(MainSave::KAVRINPopupClosedSettings());
    EXPECT_EQ(MainSave::SmartLanguage(), Engine::SystemLanguage::English);
}

TEST_F(MainSaveTest, StoresSwitchesAsNumbersAndSurvivesARestart) {
    Open();
    MainSave::SetNoSound(true);
    MainSave::SetAppVersion(EVersion::ZR2024);
    MainSave::SetLanguage(Engine::SystemLanguage::German);
    MainSave::ForceSave();
    // The match includes tabs, spaces and line breaks, so a change to the file's layout fails here
    // as well as a wrong value.
    EXPECT_NE(StoredText().find("\"SND\":\n\t{\n\t\t\"Rev\":0, \n\t\t\"Value\":1"), std::string::npos) << StoredText();

    Restart();
    Open();
    EXPECT_TRUE(MainSave::NoSound());
    EXPECT_EQ(MainSave::AppVersion(), EVersion::ZR2024);
    EXPECT_EQ(MainSave::SmartLanguage(), Engine::SystemLanguage::German);
    MainSave::SetNoSound(false);
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(MainSave::File()->GetValue(MainSave::c_NoSoundKey).ValueOr<int>(-1), 0);
}

TEST_F(MainSaveTest, ReadsTheStoredEditionByItsExactName) {
    // Letter case counts, so "zr2025" gives Count. A number is taken as the enum's value, so "1"
    // gives ZR2025.
    const std::pair<std::string, EVersion> cases[] = {
        {"ZR2025", EVersion::ZR2025}, {"zr2025", EVersion::Count}, {"1", EVersion::ZR2025}, {"", EVersion::Count}};
    for (const auto& [stored, version] : cases) {
        OpenWithStoredVersion(stored);
        EXPECT_EQ(MainSave::AppVersion(), version) << stored;
    }
}

TEST_F(MainSaveTest, ResetLeavesTheDefaultsOnDisk) {
    Open();
    MainSave::SetRate(7);
    MainSave::ForceSave();
    // No ForceSave follows, so the reset itself has to put the defaults on disk; otherwise the 7
    // would come back.
    MainSave::ResetSave();
    Restart();
    Open();
    EXPECT_EQ(MainSave::Rate(), 0);
}

// The player's settings are never replaced without a copy of what they were, and a line that says where it is.
TEST_F(MainSaveTest, ADamagedSaveIsKeptAsACopyBeforeTheDefaultsReplaceIt) {
    Open();
    // Both values differ from the defaults, so falling back to the defaults can be seen.
    MainSave::SetAppVersion(EVersion::ZR2024);
    MainSave::SetRate(4);
    MainSave::ForceSave();
    const std::string whole = StoredText();
    const std::filesystem::path file = Engine::DataFolders::Persistent() / "Saves" / "MainSave.json";
    const std::string revision = "\"FileRevision\"";
    std::string renamed = whole;
    // One letter of the key changes and the length stays the same, so the text is still well
    // formed but the expected key is missing.
    renamed.replace(renamed.find(revision), revision.size(), "\"FileRevisiom\"");
    std::string broken = whole;
    // The extra 1 steps over the colon, which puts the bracket where the value should begin.
    broken.insert(broken.find(revision) + revision.size() + 1, "]");
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), whole.substr(0, 40), std::string(),
                                       std::string("garbage"), renamed, broken}) {
        Restart();
        // The call answers false when the write succeeded.
        ASSERT_FALSE(Engine::Files::WriteAtomically(file, damaged));
        // Removes the copy from the round before, which could otherwise stand in for one that was
        // not made.
        std::filesystem::remove(file.string() + ".damaged");
        AllowErrors("SaveFile");
        AllowErrors("string file is Null Or Empty");
        Open();
        EXPECT_EQ(MainSave::AppVersion(), EVersion::Count) << damaged;
        // Lets the defaults replace the damaged file, so the copy is compared after the original
        // text is gone.
        MainSave::ForceSave();
        EXPECT_EQ(Engine::Files::ReadText(file.string() + ".damaged"), damaged) << "a copy of what was there";
        EXPECT_TRUE(Logged("SaveFile: " + file.string())) << damaged;
    }
}

}  // namespace
