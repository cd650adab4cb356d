/*
 * Builds a sub-category header from scene text, fills it with masteries of both editions, with no
 * mastery or with the career, and reads which of its children are switched on. MakeMastery puts a
 * record with the same id into the save, which is where the level shown comes from, so the fresh
 * save of the set-up has to be in place first. Several tests fill the same header twice to see
 * that what the first call showed is taken back.
 */
#include <gmock/gmock.h>

#include "avatar/customization/parts/TitleSubCategory.h"
#include "engine/core/object/Edition.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "game/masteries/Mastery.h"
#include "game/masteries/zr2024/Mastery.h"
#include "game/save/CurrentSave.h"
#include "game/save/SaveGlobals.h"
#include "game/save/SharedRecords.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class TitleSubCategoryTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        SetCurrentSave(std::make_shared<SaveGlobals>());
        // The level text starts as 99, which no test expects, so a header that never wrote its
        // level would be noticed.
        const Engine::Ref<Engine::GameObject> root = Build(R"(name: Header
RectTransform: {size: [900, 140]}
TitleSubCategory:
  icon: ./Icon
  levelText: ./Level
  titlesParent: ./Titles
children:
  - name: Icon
    Image: {}
  - name: Level
    Text: {text: "99"}
  - name: Titles
    RectTransform: {}
)");
        m_Header = root->GetComponent<TitleSubCategory>();
        ASSERT_TRUE(m_Header);
        m_Content = Build("name: Content\nRectTransform: {}\n");
        m_Icon = Engine::Create<Engine::Sprite>();
    }

    // The shared id ties the record to the mastery: MakeMastery(0, 2) makes the header read "2".
    // Each call appends a record, so a test should use an id once.
    std::shared_ptr<Mastery> MakeMastery(std::int32_t id, int savedLevel) {
        auto mastery = std::make_shared<Mastery>();
        mastery->SetID(id);
        mastery->levelIcons = {m_Icon};
        mastery->levelSteps = {{100, 1}, {200, 2}, {300, 3}};
        auto record = std::make_shared<MasterySavedData>();
        record->id = id;
        record->level = savedLevel;
        CurrentSave().saveSharedReadable.masteriesData.push_back(record);
        return mastery;
    }

    bool IconShown() const { return m_Header->icon->GetGameObject()->ActiveSelf(); }
    bool LevelShown() const { return m_Header->levelText->GetGameObject()->ActiveSelf(); }

    Engine::Ref<TitleSubCategory> m_Header;
    Engine::Ref<Engine::GameObject> m_Content;
    Engine::Ref<Engine::Sprite> m_Icon;
};

TEST_F(TitleSubCategoryTest, OnlyTheOverallMasteryShowsItsLevel) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    m_Header->InitMastery(MakeMastery(0, 2), m_Content->GetTransform());
    // The header is moved under the content it is given, whatever its parent was before.
    EXPECT_EQ(m_Header->GetTransform()->Parent(), m_Content->GetTransform());
    EXPECT_TRUE(IconShown());
    EXPECT_TRUE(LevelShown());
    EXPECT_EQ(m_Header->levelText->GetText(), "2");

    // Id 7 has a saved level of 3, yet the level must go: what counts is the id 0 of the overall
    // mastery, not whether a level exists.
    m_Header->InitMastery(MakeMastery(7, 3), m_Content->GetTransform());
    EXPECT_TRUE(IconShown());
    EXPECT_FALSE(LevelShown());
}

TEST_F(TitleSubCategoryTest, AGroupWithoutAMasteryHasAnEmptyHeader) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    // Filled first, so that the empty mastery has an icon and a level to clear.
    m_Header->InitMastery(MakeMastery(0, 2), m_Content->GetTransform());
    m_Header->InitMastery(std::shared_ptr<Mastery>(), m_Content->GetTransform());
    EXPECT_EQ(m_Header->GroupName(), std::string());
    EXPECT_FALSE(IconShown());
    EXPECT_FALSE(LevelShown());
}

TEST_F(TitleSubCategoryTest, TheCareerHeaderNamesTheCareer) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    // Starts from an emptied header, so the name and the icon seen below can only come from
    // InitCareer.
    m_Header->InitMastery(std::shared_ptr<Mastery>(), m_Content->GetTransform());
    m_Header->InitCareer(m_Icon, m_Content->GetTransform());
    EXPECT_EQ(m_Header->GroupName(), "Career");
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(m_Header->icon->GetSprite(), m_Icon);
}

TEST_F(TitleSubCategoryTest, A2024HeaderShowsTheFirstIconAndNoLevel) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    auto mastery = std::make_shared<ZR2024::Mastery>();
    // The second sprite differs from the first, so taking the wrong entry of the list would fail
    // the comparison.
    mastery->icons = {m_Icon, Engine::Create<Engine::Sprite>()};
    m_Header->InitMastery(mastery, m_Content->GetTransform());
    EXPECT_TRUE(IconShown());
    EXPECT_EQ(m_Header->icon->GetSprite(), m_Icon);
    EXPECT_FALSE(LevelShown());

    // An empty icon list is allowed: the icon shown a moment ago is hidden.
    mastery->icons.clear();
    m_Header->InitMastery(mastery, m_Content->GetTransform());
    EXPECT_FALSE(IconShown());
}

}  // namespace
}  // namespace Quorvel
