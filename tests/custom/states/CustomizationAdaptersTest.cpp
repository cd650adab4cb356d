/*
 * Checks two screens of the 2025 edition on small layouts built from text instead of the full app.
 * The first half puts an item in a wide row and watches where the delayed scroll moves that row.
 * The second closes the titles pop-up through its handler and watches the badge under the titles
 * button. Both set the state by hand, call the screen's methods directly and read the scene
 * afterwards; the scroll also needs frames stepped in between.
 */
#include <gtest/gtest.h>

#include "avatar/catalogue/CustomizationAsset.h"
#include "avatar/customization/screens/CustomizationAssetsScreenApp.h"
#include "avatar/customization/screens/CustomizationCategoriesScreenApp.h"
#include "avatar/customization/zr2025/AssetsContainer.h"
#include "avatar/customization/zr2025/CustomizationSetter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/avatar/avatarmodel/LookFixture.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// The app's item grid over a horizontal row, as a layout may lay its items out.
class AssetsScreenAppTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // The scope is a local of SetUp, so it covers the build of the layout and ends before the
        // test body runs.
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        const Engine::Ref<Engine::GameObject> root = Build(R"(
name: Grid
RectTransform: {size: [1080, 400]}
CanvasGroup: {}
ZR2025.Quorvel.CustomizationAssetsScreenApp: {canvasGroup: .:CanvasGroup, assetsContainer: ./Items}
children:
  - name: Items
    RectTransform: {anchor: stretch}
    AssetsContainer: {assetsAssembly: ./Row, poolReleased: ./Row}
    children:
      - name: Row
        RectTransform: {size: [2000, 300]}
        HorizontalLayoutGroup: {spacing: 24}
        children:
          - name: Worn
            RectTransform: {size: [300, 300]}
            CustomizationSetter: {}
)");
        m_Screen = root->GetComponent<CustomizationAssetsScreenApp>();
        m_Row = Find("Row")->GetTransform();
        m_Worn = Find("Worn")->GetComponent<CustomizationSetter>();
    }

    Engine::Ref<CustomizationAssetsScreenApp> m_Screen;
    Engine::Ref<Engine::Transform> m_Row;
    Engine::Ref<CustomizationSetter> m_Worn;
};

TEST_F(AssetsScreenAppTest, TheDelayedScrollCentresTheWornItemAndSkipsARowWithoutOne) {
    // Starting at 40 rather than 0 shows whether the scroll touched the row at all.
    m_Row->SetLocalPosition({40.0f, 0.0f, 0.0f});
    m_Screen->InitAssets();
    ASSERT_FALSE(m_Screen->Container()->EquippedSetter);
    Step(2);
    EXPECT_FLOAT_EQ(m_Row->LocalPosition().x, 40.0f) << "without a worn item the row stays";

    m_Screen->InitAssets();
    // The item's place and the worn setter are given after InitAssets but before the frames are
    // stepped, so the delayed scroll finds both when it runs.
    m_Worn->GetTransform()->SetLocalPosition({150.0f, 0.0f, 0.0f});
    m_Screen->Container()->EquippedSetter = m_Worn;
    Step(2);
    EXPECT_FLOAT_EQ(m_Row->LocalPosition().x, -300.0f);
}

}  // namespace
}  // namespace Quorvel

namespace Quorvel {
namespace {

class TitlesBadgeTest : public LookFixture {};

TEST_F(TitlesBadgeTest, ClosingTheTitlesPopUpRefreshesTheTitlesButtonsBadge) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    Build(R"(
name: Categories
CanvasGroup: {}
ZR2025.Quorvel.CustomizationCategoriesScreenApp: {canvasGroup: .:CanvasGroup, titlesButton: ./Titles:TitlesButton}
children:
  - name: Titles
    TitlesButton: {newIcon: ./New}
    children:
      - {name: New, active: false}
)");
    const Engine::Ref<CustomizationCategoriesScreenApp> page =
        Find("Categories")->GetComponent<CustomizationCategoriesScreenApp>();
    const Engine::Ref<Engine::GameObject> badge = Find("Titles")->GetTransform()->Find("New")->GetGameObject();
    ICustoAssetsSubDatabase* titles =
        CustomizationAssetsDatabase::GetInstance()->GetSubDatabase(CustomizationAsset::Type::Title, -1);
    // Index 0 is read next, so the list must exist and hold at least one title.
    ASSERT_NE(titles, nullptr);
    ASSERT_GT(titles->Count(), 0);
    const std::int32_t title = titles->GetCustoID(0);

    // The badge is built inactive, so the first close proves that it is switched on and the second
    // that it is switched off again.
    CustomizationAsset::SetNew(title, true);
    page->TitlePopUp_OnPopUpClosed(true);
    EXPECT_TRUE(badge->ActiveSelf());
    CustomizationAsset::SetNew(title, false);
    page->TitlePopUp_OnPopUpClosed(false);
    EXPECT_FALSE(badge->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
