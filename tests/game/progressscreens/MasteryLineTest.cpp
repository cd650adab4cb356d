/*
 * Checks which mastery a line picks and how it shows it on a slider or a fill image with an icon,
 * for the 2025 and the 2024 edition. Each edition's fixture fills a save and a manager with four
 * masteries, and a test then builds a row of objects whose line renders when it is enabled. Save
 * records must therefore be set before Build, or the line enabled again afterwards. The editions
 * have separate mastery, save and line types, so their fixtures share just the row layout and two
 * helpers.
 */
#include <gmock/gmock.h>

#include "engine/core/object/Edition.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Image.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/masteries/zr2024/MasteriesManager.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/progressscreens/MasteryLine.h"
#include "game/progressscreens/zr2024/MasteryLine.h"
#include "game/rewards/CareerPackagesList.h"
#include "game/rewards/MasteriesPackagesList.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/SharedRecords.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/save/zr2024/SharedRecords.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using DataAssets::Collections::MasteriesList;

/// A line's bar, fill and icon beside it, and a live marker that starts hidden.
const char* const c_Row = R"(
name: Row
children:
  - {name: Bar, Slider: {}}
  - {name: Fill, Image: {}}
  - {name: Icon, Image: {}}
  - {name: Live, active: false}
  - name: Line
    %s
)";

// Puts the component text in place of the single "%s" in the layout. The slot sits at a fixed
// indentation, so `line` has to be one line of YAML with its fields in braces. The marker must
// stay in the layout, as `replace` throws when `find` comes back empty-handed.
std::string Row(const std::string& line) {
    std::string yaml = c_Row;
    yaml.replace(yaml.find("%s"), 2, line);
    return yaml;
}

class MasteryLineTest : public Testing::EngineFixture {
protected:
    // Each call makes a new sprite on the shared texture, so comparing sprite pointers tells
    // masteries and levels apart although the icons look the same.
    Engine::Ref<Engine::Sprite> Icon() { return Engine::Sprite::Create(m_Art.Get()); }

    // The result of Find is used without a check, so `name` must be one of the objects in the row.
    template <typename T>
    Engine::Ref<T> Child(const Engine::Ref<Engine::GameObject>& root, const char* name) {
        return root->GetTransform()->Find(name)->GetGameObject()->GetComponent<T>();
    }

private:
    Engine::Ref<Engine::Texture2D> m_Art = Engine::Texture2D::Create(2, 2);
};

// Holds four masteries: 1 for the Classic mode, 2 for the Deep theme, 3 and 4 for the local and
// main stage of the festival mode. Masteries 1 and 2 share sub-category 1, so the category has to
// decide between them. The save is set first because Raise writes into the current one. The
// edition scope ends with the constructor, which is why the tests open their own.
class MasteryLine2025Test : public MasteryLineTest {
protected:
    MasteryLine2025Test() {
        SetCurrentSave(std::make_shared<SaveGlobals>());
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        m_Manager = Engine::GameObject::Create("RewardManager")->AddComponent<RewardManager>();
        m_Manager->Masteries = Engine::DataAsset::CreateInstance<MasteriesList>();
        m_Manager->Masteries->items = {Make(1, Mastery::Category::Mode, 1, 0), Make(2, Mastery::Category::Theme, 1, 0),
                                       Make(3, Mastery::Category::Mode, 3, 0), Make(4, Mastery::Category::Mode, 3, 1)};
        m_Manager->MasteriesPackages =
            Engine::DataAsset::CreateInstance<DataAssets::Collections::MasteriesPackagesList>();
        m_Manager->CareerPackages = Engine::DataAsset::CreateInstance<DataAssets::Collections::CareerPackagesList>();
        m_Manager->InitQv();
        for (std::int32_t id = 1; id <= 4; ++id) {
            Raise(id, 1, 150.0f);
        }
    }

    /// Three steps and an icon for each of the first three levels; `details` is the festival's stage.
    std::shared_ptr<Mastery> Make(std::int32_t id, Mastery::Category category, std::int32_t sub, std::int32_t details) {
        auto mastery = std::make_shared<Mastery>();
        mastery->SetID(id);
        mastery->category = category;
        mastery->subCategory = sub;
        mastery->details = details;
        mastery->levelSteps = {{100, 0}, {200, 0}, {300, 0}};
        // The level serves as the index, counted from 0: at level 2 the third icon shows.
        mastery->levelIcons = {Icon(), Icon(), Icon()};
        return mastery;
    }

    // Adds a record at the first call for an id and overwrites it at later ones, so no id gets two
    // records.
    static void Raise(std::int32_t id, std::int32_t level, float progress) {
        auto& records = CurrentSave().saveSharedReadable.masteriesData;
        auto found =
            std::find_if(records.begin(), records.end(), [id](const auto& record) { return record->id == id; });
        if (found == records.end()) {
            // The iterator is taken anew from `insert`, because growing the container may
            // invalidate the old one.
            found = records.insert(records.end(), std::make_shared<MasterySavedData>());
            (*found)->id = id;
        }
        (*found)->level = level;
        (*found)->progress = progress;
    }

    std::shared_ptr<Mastery> ById(std::int32_t id) const {
        for (const auto& mastery : m_Manager->Masteries->items) {
            if (mastery->ID() == id) {
                return mastery;
            }
        }
        return nullptr;
    }

    Engine::Ref<RewardManager> m_Manager;
};

TEST_F(MasteryLine2025Test, ShowsTheChosenMasteryOnTheBarOrTheFillWithTheIconOfItsLevel) {
    struct Case {
        const char* line;
        std::int32_t shown;
    };
    const std::vector<Case> cases = {
        {"Quorvel.MasteryLine: {mode: Classic, masteryProgressBar: ~Bar:Slider, masteryIcon: ~Icon:Image}", 1},
        {"Quorvel.MasteryLine: {modeOrTheme: THEME, theme: Deep, masteryProgressBar: ~Bar:Slider, "
         "masteryIcon: ~Icon:Image}",
         2},
        {"Quorvel.MasteryLine: {mode: Fest, stage: Main, masteryProgressBar: ~Bar:Slider, masteryIcon: ~Icon:Image}",
         4},
        {"Quorvel.MasteryLine: {mode: Fest, stage: Local, masteryProgressBar: ~Bar:Slider, masteryIcon: ~Icon:Image}",
         3},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Raised before the build, because the line reads the save when it is enabled. The 250
        // points lie halfway between the steps of 200 and 300, and level 2 has a different icon
        // from level 1.
        Raise(cases[i].shown, 2, 250.0f);
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        const Engine::Ref<Engine::GameObject> root = Build(Row(cases[i].line));
        const std::shared_ptr<Mastery> mastery = ById(cases[i].shown);
        const float fraction = mastery->GetProgressProgressBar();
        // The fraction has to lie strictly between the ends: an untouched slider reads 0, so a
        // fraction of 0 would match even if the line had written nothing.
        ASSERT_GT(fraction, 0.0f);
        ASSERT_LT(fraction, 1.0f);
        EXPECT_FLOAT_EQ(Child<Engine::Slider>(root, "Bar")->Value(), fraction) << i;
        // The sprite belongs to one mastery and one level, so this check settles which of the four
        // was chosen.
        EXPECT_EQ(Child<Engine::Image>(root, "Icon")->GetSprite().Get(), mastery->levelIcons[2].Get()) << i;
        EXPECT_FLOAT_EQ(Child<Engine::Image>(root, "Fill")->FillAmount(), 1.0f) << "the fill is left alone";
        // Back to the starting record, so that the next case has one raised mastery and the check
        // after the loop finds mastery 1 at level 1.
        Raise(cases[i].shown, 1, 150.0f);
    }

    // Without the slider the fill shows the progress instead.
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    // Both controls are given here, so `isSlider` alone decides: the progress goes to the fill and
    // the slider keeps its 0.
    const Engine::Ref<Engine::GameObject> root =
        Build(Row("Quorvel.MasteryLine: {isSlider: false, mode: Classic, masteryProgressBar: ~Bar:Slider, "
                  "masteryProgressFillBar: ~Fill:Image}"));
    EXPECT_FLOAT_EQ(Child<Engine::Image>(root, "Fill")->FillAmount(), ById(1)->GetProgressProgressBar());
    EXPECT_FLOAT_EQ(Child<Engine::Slider>(root, "Bar")->Value(), 0.0f);
}

TEST_F(MasteryLine2025Test, AMissingMasteryLeavesTheLineAndTheLiveMarkerShowsOnEnabling) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    // No mastery of the career mode exists.
    const Engine::Ref<Engine::GameObject> root =
        Build(Row("Quorvel.MasteryLine: {mode: Career, masteryProgressBar: ~Bar:Slider, masteryIcon: ~Icon:Image, "
                  "livePopup: ~Live}"));
    EXPECT_FLOAT_EQ(Child<Engine::Slider>(root, "Bar")->Value(), 0.0f);
    EXPECT_EQ(Child<Engine::Image>(root, "Icon")->GetSprite(), nullptr);
    const Engine::Ref<Engine::GameObject> live = root->GetTransform()->Find("Live")->GetGameObject();
    EXPECT_TRUE(live->ActiveSelf()) << "the marker shows whatever the planning says";

    // Enabling again renders again: the line follows a level raised meanwhile.
    const Engine::Ref<Engine::GameObject> line = root->GetTransform()->Find("Line")->GetGameObject();
    line->GetComponent<MasteryLine>()->mode = GameModes::Classic;
    // The marker is hidden by hand while the line is off, so that it takes the second enabling to
    // bring it back.
    line->SetActive(false);
    live->SetActive(false);
    // Level 3 is past the last of the three steps, so the bar is full at 1.0 even with a progress
    // of 0.
    Raise(1, 3, 0.0f);
    line->SetActive(true);
    EXPECT_FLOAT_EQ(Child<Engine::Slider>(root, "Bar")->Value(), 1.0f);
    EXPECT_TRUE(live->ActiveSelf());
}

// These masteries carry names such as "Mode_Classic" and "Genre_Rock" instead of sub-category
// numbers. Their order in the list matters: festival mastery 2 is added before 3, as the first one
// counts as the main one. Mastery 4 is saved at level 5 to reach past its two icons.
class MasteryLine2024Test : public MasteryLineTest {
protected:
    MasteryLine2024Test() {
        auto save = std::make_shared<ZR2024::SaveGlobals>();
        SetCurrentSave(save);
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        // The table is added before the manager is built, because the manager's content refers to
        // it, by its path without ".csv".
        AddContent("Data/Packages.csv", "2,Hats/Hat_Cap_Night");
        m_Manager = Build("ZR2024.Quorvel.MasteriesManager: {m_PackagesCSV: Data/Packages}")
                        ->GetComponent<ZR2024::MasteriesManager>();
        m_Manager->Masteries = Engine::DataAsset::CreateInstance<ZR2024::DataAssets::Collections::MasteryList>();
        for (const auto& [id, category, info] : std::vector<std::tuple<int, ZR2024::MasteryCategory, std::string>>{
                 {1, ZR2024::MasteryCategory::Mode, "Mode_Classic"},
                 {2, ZR2024::MasteryCategory::Mode, "Mode_Fest_Main"},
                 {3, ZR2024::MasteryCategory::Mode, "Mode_Fest_Local"},
                 {4, ZR2024::MasteryCategory::Genre, "Genre_Rock"}}) {
            auto mastery = std::make_shared<ZR2024::Mastery>();
            mastery->Id = id;
            mastery->Category = category;
            mastery->Info = info;
            mastery->lvlSteps = {{100, 0}, {250, 0}};
            mastery->icons = {Icon(), Icon()};
            auto record = std::make_shared<ZR2024::MasterySavedData>();
            record->id = id;
            record->currentLevel = id == 4 ? 5 : 1;
            record->currentProgress = 50.0f;
            save->saveSharedReadable.masteriesSavedData.push_back(record);
            m_Manager->Masteries->Add(std::make_shared<ZR2024::DataAssets::Variables::MasteryReference>(mastery));
        }
    }

    Engine::Ref<ZR2024::MasteriesManager> m_Manager;
};

TEST_F(MasteryLine2024Test, FindsModesByNameFestByStageAndGenresWithAFallbackIcon) {
    struct Case {
        const char* line;
        std::int32_t shown;
        std::size_t icon;
    };
    const std::vector<Case> cases = {
        {"ZR2024.Quorvel.MasteryLine: {mode: Classic, masteryProgressBar: ~Bar:Slider, masteryIcon: ~Icon:Image}", 1,
         1},
        // The first festival mastery is the main one: a local line takes the second.
        {"ZR2024.Quorvel.MasteryLine: {mode: Fest, stage: MAIN, masteryProgressBar: ~Bar:Slider, "
         "masteryIcon: ~Icon:Image}",
         2, 1},
        {"ZR2024.Quorvel.MasteryLine: {mode: Fest, stage: LOCAL, masteryProgressBar: ~Bar:Slider, "
         "masteryIcon: ~Icon:Image}",
         3, 1},
        // Level 5 is past the two icons: the first one shows.
        {"ZR2024.Quorvel.MasteryLine: {modeOrGenre: GENRE, genre: Rock, masteryProgressBar: ~Bar:Slider, "
         "masteryIcon: ~Icon:Image}",
         4, 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Engine::EditionScope scope(Engine::Edition::ZR2024);
        const Engine::Ref<Engine::GameObject> root = Build(Row(cases[i].line));
        // The expected fraction is asked of the mastery itself, so the check is that the line
        // hands it to the slider unchanged. At level 1 the icon with index 1 shows.
        const auto mastery = m_Manager->FindMastery(cases[i].shown);
        ASSERT_TRUE(mastery);
        EXPECT_FLOAT_EQ(Child<Engine::Slider>(root, "Bar")->Value(), mastery->GetProgressProgressBar()) << i;
        EXPECT_EQ(Child<Engine::Image>(root, "Icon")->GetSprite().Get(), mastery->icons[cases[i].icon].Get()) << i;
    }

    // A genre without a mastery leaves the line as laid out.
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    const Engine::Ref<Engine::GameObject> root =
        Build(Row("ZR2024.Quorvel.MasteryLine: {modeOrGenre: GENRE, genre: Pop, masteryProgressBar: ~Bar:Slider, "
                  "masteryIcon: ~Icon:Image}"));
    EXPECT_FLOAT_EQ(Child<Engine::Slider>(root, "Bar")->Value(), 0.0f);
    EXPECT_EQ(Child<Engine::Image>(root, "Icon")->GetSprite(), nullptr);
}

}  // namespace
}  // namespace Quorvel
