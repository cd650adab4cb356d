/*
 * Tests the data sheets behind levels, store links, gamepads and tuning values, both as packaged
 * and with content swapped in by AddContent. Sheets are read on demand, so each test puts its
 * content and expected errors in place before the first lookup. The level tests cover how the
 * context filters the list and how an index past its end wraps. The link tests cover how a region
 * is chosen and what happens when its row is doubled or absent.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/debug/QBSetup_Context.h"
#include "app/edition/ManagersInitializer.h"
#include "app/sheets/GamepadRSD.h"
#include "app/sheets/LevelDesignRSD.h"
#include "app/sheets/LinkRSD.h"
#include "app/sheets/LinkRSD2025.h"
#include "app/sheets/SettingsRSD.h"
#include "app/sheets/SoundVolumeRSD.h"
#include "app/sheets/TimeRSD.h"
#include "engine/core/storage/Settings.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

using QBGame::ELevelContext;
using QBGame::ERegion;
using QBGame::LevelDesignRSD;

class SheetRows : public Testing::EngineFixture {
protected:
    SheetRows() { QBGame::ManagersInitializer::InstallAssetLoader(); }

    // Replaces the whole Settings sheet with one row, so it has to run before the settings are
    // first read.
    void SetLoopStart(int start) {
        AddContent("Common/RapidSheetData/Settings.sheet", "- {StartLoopLevelIndex: " + std::to_string(start) + "}");
    }
};

TEST_F(SheetRows, ThePackagedSheetsHoldWhatTheAppNeeds) {
    const auto times = QBGame::TimeRSD::Instance();
    ASSERT_TRUE(times);
    EXPECT_GT(times->PairingTimeout, times->ConnectionWaitingTime);
    EXPECT_GE(QBGame::SettingsRSD::Instance()->PingCountForAverage, 1);
    LevelDesignRSD::Init();
    const auto microphone = LevelDesignRSD::GetLevel(LevelDesignRSD::GetLevelIndexByName("Microphone"), false);
    ASSERT_TRUE(microphone);
    EXPECT_EQ(microphone->Map, "Microphone");
    // An unlisted sound gets the factor 1, which leaves its volume unchanged.
    EXPECT_FLOAT_EQ(QBGame::SoundVolumeRSD::GetVolumeCoef("NoSuchSound"), 1.0f);
    ASSERT_TRUE(QBGame::LinkRSD::Instance() && QBGame::LinkRSD2025::Instance());
    for (const ERegion region : {ERegion::International, ERegion::German, ERegion::Spanish, ERegion::French,
                                 ERegion::Australian, ERegion::UnitedKingdom}) {
        QBGame::LinkRSD::SetInstance(region);
        QBGame::LinkRSD2025::SetInstance(region);
        // SetInstance keeps the earlier row when a region has none, so a non-null Instance()
        // proves nothing. Comparing the Region field is what catches an absent row.
        EXPECT_EQ(QBGame::LinkRSD::Instance()->Region, region);
        EXPECT_EQ(QBGame::LinkRSD2025::Instance()->Region, region);
    }
}

TEST_F(SheetRows, TheLevelListFollowsTheLevelContext) {
    // The list is empty until Init() fills it. After that, a change of context alters the count
    // without another Init().
    ASSERT_EQ(LevelDesignRSD::LevelCount(), 0);
    LevelDesignRSD::Init();
    EXPECT_EQ(LevelDesignRSD::LevelCount(), 3);
    QBGame::QBSetup_Context::SetCurrentLevelContext(ELevelContext::All);
    EXPECT_EQ(LevelDesignRSD::LevelCount(), 5);
    EXPECT_EQ(LevelDesignRSD::CompileLevelNames().back(), "4 - MicrophoneTest");
    QBGame::QBSetup_Context::SetCurrentLevelContext(ELevelContext::Debug);
    EXPECT_EQ(LevelDesignRSD::GetLevelIndexByName("Template"), 3);
}

TEST_F(SheetRows, LoopingWrapsIntoTheLoopOrGivesNoLevel) {
    struct Case {
        int loopStart;
        int index;
        bool loop;
        std::optional<std::string> level;
    };
    // Three levels in the game's context: Menu, Microphone, DeviceID.
    const Case cases[] = {
        {1, 2, false, "DeviceID"},
        {1, 3, false, std::nullopt},
        {1, 3, true, "Microphone"},
        {1, 4, true, "DeviceID"},
        {1, 5, true, "Microphone"},
        {0, 7, true, "Microphone"},
        // No loop can start at the end of the list or before it, and no index lies below 0.
        {3, 3, true, std::nullopt},
        {5, 4, true, std::nullopt},
        {-1, 3, true, std::nullopt},
        {1, -1, true, std::nullopt},
    };
    // The loop runs from loopStart to the end of the list. With start 1 and three levels it is two
    // long, so index 3 gives 1 + (3 - 1) % 2 = 1, Microphone, and index 4 gives 1 + (4 - 1) % 2 =
    // 2, DeviceID. With start 0 it is three long, and 7 % 3 = 1 is Microphone again.
    for (const Case& item : cases) {
        // Each case needs a fresh start, or the settings read by the case before would still hold.
        // The fixture's constructor runs once per test, so the loader is installed again by hand.
        Restart();
        QBGame::ManagersInitializer::InstallAssetLoader();
        SetLoopStart(item.loopStart);
        // No Init() comes first: GetLevel has to load the list by itself.
        const auto level = LevelDesignRSD::GetLevel(item.index, item.loop);
        EXPECT_EQ(level ? std::optional(level->Name) : std::nullopt, item.level)
            << "start " << item.loopStart << ", index " << item.index << ", loop " << item.loop;
    }
}

TEST_F(SheetRows, TheStoreRegionComesFromTheCurrencyFirst) {
    struct Case {
        const char* country;
        const char* currency;
        ERegion region2024;
        ERegion region2025;
    };
    // AUD wins over the country FR. GBP leads to the United Kingdom in the 2025 links only; the
    // 2024 ones fall back to International. EUR is shared by several countries, so there the
    // country decides, and IT, which has no region of its own, becomes International.
    const Case cases[] = {
        {"FR", "AUD", ERegion::Australian, ERegion::Australian},
        {"GB", "GBP", ERegion::International, ERegion::UnitedKingdom},
        {"FR", "EUR", ERegion::French, ERegion::French},
        {"DE", "EUR", ERegion::German, ERegion::German},
        {"IT", "EUR", ERegion::International, ERegion::International},
    };
    for (const Case& item : cases) {
        Engine::Settings::Set("region.country", item.country);
        Engine::Settings::Set("region.currency", item.currency);
        EXPECT_EQ(QBGame::LinkRSD::GetRegion(), item.region2024) << item.country << " " << item.currency;
        EXPECT_EQ(QBGame::LinkRSD2025::GetRegion(), item.region2025) << item.country << " " << item.currency;
    }
    // Settings::Set is not bound to a scope as SettingOverride is, so the keys are removed
    // explicitly.
    Engine::Settings::Unset("region.country");
    Engine::Settings::Unset("region.currency");
}

TEST_F(SheetRows, ASecondLinkRowOfARegionIsReportedAndARegionWithoutARowKeepsTheRowBefore) {
    ExpectError("LinkRSD2025.FetchLinks() - Multiple Link instance detected: French");
    AddContent("Common/RapidSheetData/Links2025.sheet",
               "- {Region: International, StoreXboxLink: everywhere}\n"
               "- {Region: French, StoreXboxLink: first}\n"
               "- {Region: French, StoreXboxLink: second}\n");
    Engine::Settings::Set("region.country", "FR");
    // This first read loads the sheet and reports the doubled row. Country FR with no currency set
    // picks French, and the earlier of its two rows stays.
    EXPECT_EQ(QBGame::LinkRSD2025::Instance()->StoreXboxLink, "first");
    ExpectError("LinkRSD2025.SetInstance(region) - Did not find region: German");
    QBGame::LinkRSD2025::SetInstance(ERegion::German);
    // The lookup for German fails and the French row remains; it does not fall back to the
    // International row, whose link is "everywhere".
    EXPECT_EQ(QBGame::LinkRSD2025::Instance()->StoreXboxLink, "first");
    Engine::Settings::Unset("region.country");
}

TEST_F(SheetRows, ASecondGamepadRowOfATypeIsReportedAndTheFirstKept) {
    ExpectError("Multiple Gamepad instance detected: Switch");
    AddContent("Common/RapidSheetData/Gamepad.sheet",
               "- {Type: Switch, Button_A: First}\n"
               "- {Type: Switch, Button_A: Second}\n");
    EXPECT_EQ(QBGame::GamepadRSD::GetGamepad(QBGame::EGamepadType::Switch)->Button_A, "First");
    // Keyboard has no row in this sheet, so the lookup reports the type and gives null, which
    // callers must check for.
    ExpectError("type is unknown: Keyboard");
    EXPECT_EQ(QBGame::GamepadRSD::GetGamepad(QBGame::EGamepadType::Keyboard), nullptr);
}

}  // namespace
