/*
 * Checks the sheets that are read as one row and the trailer presets that resize the screen. The
 * single-row tests replace a sheet's content or read the packaged one, then ask for Instance().
 * The preset test follows one index through the settings save, the device profile and the change
 * event, so its steps build on each other and their order matters.
 */
#include <gtest/gtest.h>

#include "app/edition/ManagersInitializer.h"
#include "app/save/MainSave.h"
#include "app/sheets/InputRSD.h"
#include "app/sheets/TrailerSettingsRSD.h"
#include "app/sheets/VideoRecorderRSD.h"
#include "engine/core/device/Device.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::TrailerSettingsRSD;

class PresetSheets : public Testing::EngineFixture {
protected:
    // The asset loader has to be in place before a test first asks for a sheet.
    PresetSheets() { QBGame::ManagersInitializer::InstallAssetLoader(); }
};

TEST_F(PresetSheets, TheOneRowSheetsTakeTheirFirstRowAndAnEmptySheetGivesNone) {
    // The second row holds 9 in both columns, so reading the wrong row would show at once.
    AddContent("Common/RapidSheetData/Input.sheet",
               "- {SlideSensitivity: 1.5, SlideSmoothStrength: 0.25}\n"
               "- {SlideSensitivity: 9, SlideSmoothStrength: 9}\n");
    AddContent("Common/RapidSheetData/VideoRecorder.sheet", "[]\n");
    const auto input = QBGame::InputRSD::Instance();
    ASSERT_TRUE(input);
    EXPECT_FLOAT_EQ(input->SlideSensitivity, 1.5f);
    EXPECT_FLOAT_EQ(input->SlideSmoothStrength, 0.25f);
    EXPECT_EQ(QBGame::VideoRecorderRSD::Instance(), nullptr);
}

TEST_F(PresetSheets, ThePackagedVideoRowIsAPortraitSizeAtARealRate) {
    const auto video = QBGame::VideoRecorderRSD::Instance();
    ASSERT_TRUE(video);
    EXPECT_GT(video->Height, video->Width);
    EXPECT_GT(video->Framerate, 0);
}

TEST_F(PresetSheets, APresetResizesTheScreenIsKeptAndTheFirstReadAppliesNone) {
    Build("name: Settings\nMainSave: {}");
    // Kept before the presets are first read, so the -1 below shows that reading them does not
    // apply a kept index.
    QBGame::MainSave::SetCurrentTrailerSetting(2);
    int raised = 0;
    const Engine::Owner listener;
    TrailerSettingsRSD::OnSetCurrentSetting().Subscribe(&listener, [&raised] { ++raised; });

    // The preset kept in the settings save waits for the developer to pick one.
    EXPECT_EQ(TrailerSettingsRSD::Settings().size(), 3u);
    EXPECT_EQ(TrailerSettingsRSD::CurrentSettingIdx(), -1);
    EXPECT_EQ(TrailerSettingsRSD::CurrentSetting(), nullptr);
    EXPECT_EQ(Engine::Device::Profile().ScreenSize, Engine::Vector2Int(1080, 2340));
    EXPECT_EQ(TrailerSettingsRSD::CompileSettingNames().at(1), "1 - Tall phone");

    TrailerSettingsRSD::SetCurrentSetting(1);
    EXPECT_EQ(Engine::Device::Profile().ScreenSize, Engine::Vector2Int(1080, 2400));
    EXPECT_EQ(QBGame::MainSave::CurrentTrailerSetting(), 1);
    EXPECT_EQ(raised, 1);

    // A refetch, as after a pull, applies the kept preset again.
    TrailerSettingsRSD::FetchSettings();
    EXPECT_EQ(TrailerSettingsRSD::CurrentSetting()->Name, "Tall phone");
    // The count goes from 1 to 3: a refetch raises the event twice, where a plain
    // SetCurrentSetting raises it once.
    EXPECT_EQ(raised, 3);

    ExpectError("TrailerSettingsRSD.SetCurrentSetting(3) is invalid");
    // With three presets the valid indices are 0 to 2, so 3 is the first one past the end. It
    // clears the current preset but leaves the saved index, the screen size and the event count as
    // they were.
    TrailerSettingsRSD::SetCurrentSetting(3);
    EXPECT_EQ(TrailerSettingsRSD::CurrentSetting(), nullptr);
    EXPECT_EQ(QBGame::MainSave::CurrentTrailerSetting(), 1);
    EXPECT_EQ(Engine::Device::Profile().ScreenSize, Engine::Vector2Int(1080, 2400));
    EXPECT_EQ(raised, 3);
}

}  // namespace
