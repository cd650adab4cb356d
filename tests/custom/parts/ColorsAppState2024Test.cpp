/*
 * Drives the colours page through a fake right-hand menu and checks where its two buttons lead.
 * The constructor loads an avatar and builds the page, and Open then picks an accessory type and
 * takes the page through its start calls. From there the tests tap the buttons by name and read
 * the outcome from the page's boolean variables, toAssets and toSubCategories, which stand in for
 * real navigation. Since nothing here consumes those variables, a test has to set one back to
 * false before it can see whether a second tap raises it again.
 */
#include <gtest/gtest.h>

#include "app/states/customization/zr2024/CustomizationColorsAppState.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/manager/zr2024/AvatarManager.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "tests/custom/c2024/ShippedAvatarManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

// The shipped colours page with the app's page in place of the base, and the right-hand menu that it shares.
constexpr const char* c_Page = R"(name: Page
RectTransform: {anchor: stretch}
children:
  - name: Colours
    extends: ZR2024/UI/Menu/Customization/ColorsPage
    ZR2024.Quorvel.CustomizationColorsState: remove
    ZR2024.Quorvel.CustomizationColorsAppState:
      poolReleased: ./Released
      canvasGroup: .:CanvasGroup
      colorsAndChromas: .
      colorsContainer: ~Panels/Primary
      secondaryColorsContainer: ~Panels/Secondary
      chromasContainer: ~Panels/Chromas
      toColors: {type: BooleanVariable, value: false}
      toAssets: {type: BooleanVariable, value: false}
      toSubCategories: {type: BooleanVariable, value: false}
      currentSubCategory: {type: ZR2024.Quorvel.SubCategoryVariable}
      currentAccessory: {type: ZR2024.Quorvel.AccessoryVariable}
      currentColors: {type: ColorList}
      currentSecondaryColors: {type: ColorList}
      colorButton: ~ColorButton:Button
      backButton: ~BackButton:Button
      rightMenuTitle: ~MenuTitle:Text
  - name: ColorButton
    RectTransform: {anchor: top, size: [300, 140], pos: [-200, -40]}
    Image: {}
    Button: {}
    children:
      - {name: Label, Text: {text: Colours}}
  - name: BackButton
    RectTransform: {anchor: top, size: [300, 140], pos: [200, -40]}
    Image: {}
    Button: {}
  - name: MenuTitle
    Text: {text: Hats}
)";

/// The app's 2024 colours page over the shipped body in render slot 0.
class ColorsAppState2024 : public Testing::EngineFixture {
protected:
    // The avatar is loaded before its render is fetched, and InitQv runs here once, whereas the
    // start calls wait for Open because they need a chosen sub-category.
    ColorsAppState2024() {
        m_Manager = Build(c_ShippedAvatarManager)->GetComponent<AvatarManager>();
        m_Manager->LoadAvatar(nullptr, std::make_shared<AvatarSavedData>(0), 0, false);
        m_Render = m_Manager->GetAvatarRender(0);
        const Engine::Ref<Engine::GameObject> page = Build(c_Page);
        m_State = page->GetTransform()->Find("Colours")->GetGameObject()->GetComponent<CustomizationColorsAppState>();
        m_State->InitQv();
    }

    // The numeric value of the type serves both as the sub-category's index and as the position in
    // AccessoriesIndex, so the list and the worn item belong to the same type. The sub-category
    // variable is set first, and the colours are set up and initialised before the page starts.
    // The at() call throws if the worn index lies outside the list; a negative one becomes a huge
    // size_t and throws too.
    void Open(AccessoryType type) {
        auto subCategory = std::make_shared<SubCategory>();
        subCategory->personalizationType = PersonalizationType::Accessory;
        subCategory->index = static_cast<int>(type);
        subCategory->Id = std::string(Engine::EnumName(type));
        m_State->currentSubCategory->SetValue(subCategory);
        const std::shared_ptr<AccessoriesList> list = subCategory->GetAccessoriesList(*m_Render);
        ASSERT_TRUE(list);
        const int worn = m_Render->AccessoriesIndex()[static_cast<std::size_t>(type)];
        m_State->SetupColors(list->personalizations.at(static_cast<std::size_t>(worn))->Value(), list.get());
        m_State->InitColors();
        m_State->PreStartQv();
        m_State->StartQv();
        Step(1);
    }

    std::string ColourLabel() const { return Label("ColorButton/Label"); }

    // Declared first among the members, so the edition is already in force when the constructor's
    // body builds the manager and the page, and it is released after the references below.
    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
    Engine::Ref<AvatarManager> m_Manager;
    Engine::Ref<AvatarRender> m_Render;
    Engine::Ref<CustomizationColorsAppState> m_State;
};

TEST_F(ColorsAppState2024, TheColourButtonNamesTheSubCategoryAndLeadsBackToTheItemsOfAListOfSeveral) {
    Open(AccessoryType::Hairs);
    EXPECT_EQ(ColourLabel(), "Hats") << "the button reads the right-hand menu's title while the colours show";
    Tap("ColorButton");
    EXPECT_TRUE(m_State->toAssets->Value());
    EXPECT_FALSE(m_State->toSubCategories->Value());

    // A second tap does nothing: the handler removed itself.
    m_State->toAssets->SetValue(false);
    Tap("ColorButton");
    EXPECT_FALSE(m_State->toAssets->Value());

    // Stopping the page has to take the borrowed title off the button again.
    m_State->StopQv();
    EXPECT_NE(ColourLabel(), "Hats");
}

// The same one-shot rule holds for the other button: after the reset to false, the second tap must
// leave the variable alone.
TEST_F(ColorsAppState2024, TheBackButtonLeadsToTheSubCategoriesOnce) {
    Open(AccessoryType::Hairs);
    Tap("BackButton");
    EXPECT_TRUE(m_State->toSubCategories->Value());
    m_State->toSubCategories->SetValue(false);
    Tap("BackButton");
    EXPECT_FALSE(m_State->toSubCategories->Value());
}

}  // namespace
}  // namespace Quorvel::ZR2024
