/*
 * Checks how a row of colour buttons is filled, emptied, refilled and folded, and how a single
 * button decides that it is locked or worn. The fixture builds one catalogue and two rows that
 * differ in SubColorIndex and share the same button prefabs and the same inactive Released parent.
 * Tests on the rows go through SetupColorButtons with an accessory from the catalogue, while the
 * test on worn state initialises the prefab buttons directly against a hand-made look. Expected
 * counts are read from the catalogue instead of being written down, so a change to a palette's
 * length does not break them.
 */
#include <gmock/gmock.h>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/customization/parts/ColorsContainer.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/model/TypedColor.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

/// Two rows of the colours panel on the shipped catalogue, with no avatar loaded, so that no button is worn.
class ColorsContainerTest : public Testing::EngineFixture {
protected:
    // The edition scope ends with this method, which is why each test opens one of its own. A
    // failed ASSERT here keeps the test body from running, so the tests can use the members
    // without checking them.
    void SetUp() override {
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        Build("name: Manager\nGameManagerApp: {CustomizationAssetsDatabase: ZR2025/Avatar/Catalogue}\n");
        m_Catalogue = CustomizationAssetsDatabase::GetInstance();
        ASSERT_TRUE(m_Catalogue);
        const Engine::Ref<Engine::GameObject> root = Build(R"(name: Panel
RectTransform: {size: [1000, 600]}
children:
  - name: Released
    active: false
    children:
      - name: ColorButton
        RectTransform: {size: [130, 130]}
        Image: {}
        ColorSetter: {image: .}
      - name: ChromaButton
        RectTransform: {size: [130, 130]}
        Image: {}
        ChromaSetter: {image: .}
  - name: Main
    RectTransform: {}
    ColorsContainer:
      SubColorIndex: 0
      colorSetterPrefab: ../Released/ColorButton
      chromaSetterPrefab: ../Released/ChromaButton
      Content: ./Content
    children:
      - name: Content
        RectTransform: {}
  - name: Secondary
    RectTransform: {}
    ColorsContainer:
      SubColorIndex: 1
      colorSetterPrefab: ../Released/ColorButton
      chromaSetterPrefab: ../Released/ChromaButton
      Content: ./Content
    children:
      - name: Content
        RectTransform: {}
)");
        // Released is switched off in the layout, so the prefabs below it are inactive in the
        // hierarchy. Both rows receive this one transform in Init.
        const Engine::Ref<Engine::Transform> released = root->GetTransform()->Find("Released");
        m_Main = root->GetTransform()->Find("Main")->GetGameObject()->GetComponent<ColorsContainer>();
        m_Secondary = root->GetTransform()->Find("Secondary")->GetGameObject()->GetComponent<ColorsContainer>();
        // These two are the prefab buttons themselves, not copies made by a row.
        m_Chroma = released->Find("ChromaButton")->GetGameObject()->GetComponent<ChromaSetter>();
        m_Colour = released->Find("ColorButton")->GetGameObject()->GetComponent<ColorSetter>();
        m_Main->Init(nullptr, released);
        m_Secondary->Init(nullptr, released);
    }

    // The cast gives null both for an unknown name and for an item that is not an accessory. The
    // check is an EXPECT because ASSERT cannot be used in a function that returns a value, so a
    // caller that needs the item must test the result itself.
    std::shared_ptr<Accessory> Load(const char* name) const {
        const auto accessory = std::dynamic_pointer_cast<Accessory>(m_Catalogue->GetCustoByName(name));
        EXPECT_TRUE(accessory) << name;
        return accessory;
    }

    // The sub-colour matches a row's SubColorIndex: 0 for the main row, 1 for the secondary one.
    // The cast to int keeps the comparisons with button counts signed.
    int PaletteSize(AccessoryType type, int subColor) const {
        return static_cast<int>(m_Catalogue->GetColorOptions(type, subColor)->Items().size());
    }

    // Holds the instance that SetUp's manager object provides; Load and PaletteSize both read from
    // it.
    Engine::Ref<CustomizationAssetsDatabase> m_Catalogue;
    Engine::Ref<ColorsContainer> m_Main;
    Engine::Ref<ColorsContainer> m_Secondary;
    Engine::Ref<ChromaSetter> m_Chroma;
    Engine::Ref<ColorSetter> m_Colour;
};

TEST_F(ColorsContainerTest, TheMainRowShowsThePaletteThenTheChromas) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const std::shared_ptr<Accessory> cap = Load("HT_Cap");
    ASSERT_TRUE(cap);
    m_Main->SetupColorButtons(cap);
    m_Secondary->SetupColorButtons(cap);

    const int palette = PaletteSize(AccessoryType::Hat, 0);
    // The extra button is the cap's single chroma. This has to be an ASSERT, since the loop below
    // indexes Setters up to the palette's size.
    ASSERT_EQ(static_cast<int>(m_Main->Setters.size()), palette + 1);
    for (int index = 0; index < palette; ++index) {
        EXPECT_FALSE(m_Main->Setters[index]->IsChroma());
        EXPECT_EQ(m_Main->Setters[index]->ColorIndex(), index);
        EXPECT_EQ(m_Main->Setters[index]->GridIndex(), index);
    }
    // The colour index restarts at 0 for the chromas, while the grid index runs on through the
    // whole row. With a palette of 12, the colours take 0 to 11 in both, and the chroma has colour
    // index 0 and grid index 12.
    const BaseColorSetter& chroma = *m_Main->Setters.back();
    EXPECT_TRUE(chroma.IsChroma());
    EXPECT_EQ(chroma.ColorIndex(), 0);
    EXPECT_EQ(chroma.GridIndex(), palette);
    // The button must hang under the row's Content, not under the parent of the prefabs.
    EXPECT_EQ(chroma.GetTransform()->Parent(), m_Main->Content.Get());
    EXPECT_EQ(m_Main->DefaultSetter, m_Main->Setters.front());
    EXPECT_TRUE(m_Main->GetGameObject()->ActiveSelf());

    // The secondary row has the palette of the second colour and no chromas.
    EXPECT_EQ(static_cast<int>(m_Secondary->Setters.size()), PaletteSize(AccessoryType::Hat, 1));
    EXPECT_TRUE(std::none_of(m_Secondary->Setters.begin(), m_Secondary->Setters.end(),
                             [](const auto& setter) { return setter->IsChroma(); }));
}

TEST_F(ColorsContainerTest, AnAccessoryWithoutColoursHidesBothRowsAndReopeningReusesTheButtons) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const std::shared_ptr<Accessory> cap = Load("HT_Cap");
    m_Main->SetupColorButtons(cap);
    // Holding a reference keeps this button comparable after the row has been emptied.
    const Engine::Ref<BaseColorSetter> first = m_Main->Setters.front();

    m_Main->SetupColorButtons(Load("HT_None"));
    m_Secondary->SetupColorButtons(Load("HT_None"));
    EXPECT_TRUE(m_Main->Empty());
    EXPECT_FALSE(m_Main->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(m_Secondary->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(m_Main->Folded);

    // The row was hidden by the accessory without colours, and the test switches it on itself
    // before filling it again.
    m_Main->GetGameObject()->SetActive(true);
    m_Main->SetupColorButtons(cap);
    // Looks for the old button anywhere in the row, so the order in which buttons are reused stays
    // open.
    EXPECT_TRUE(std::any_of(m_Main->Setters.begin(), m_Main->Setters.end(),
                            [&](const auto& setter) { return setter == first; }));
}

TEST_F(ColorsContainerTest, APooledButtonLockedInItsLastUseShowsTheWornColourAsWorn) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const std::int32_t night = CustomizationAssetsDatabase::GetIdForName("HT_Cap_Night");
    AvatarSavedData look(4);
    // Item and chroma are stored under the same slot, the numeric value of the type, and both are
    // needed for the chroma to count as worn.
    look.accessoryIDs[static_cast<std::size_t>(AccessoryType::Hat)] =
        CustomizationAssetsDatabase::GetIdForName("HT_Cap");
    look.chromaIDs[static_cast<std::size_t>(AccessoryType::Hat)] = night;
    const PlayerAvatarController avatar(look, nullptr);
    ASSERT_TRUE(m_Catalogue->GetCustoByName("HT_Cap_Night"));

    // Locking the button before Init imitates what an earlier use may leave behind. Init has to
    // clear the lock before it decides on the worn state, because a locked button refuses that
    // state.
    m_Chroma->SetIsLocked(true);
    m_Chroma->Init(m_Main.Get(), 0, 0, AccessoryType::Hat, &avatar);
    EXPECT_EQ(m_Chroma->GetCustoID(), night);
    EXPECT_FALSE(m_Chroma->IsLocked());
    EXPECT_TRUE(m_Chroma->IsEquipped());
    // A button that finds itself worn also registers with its row.
    EXPECT_EQ(m_Main->EquippedSetter.Get(), m_Chroma.Get());

    // A locked button refuses to show as worn.
    m_Chroma->SetIsLocked(true);
    m_Chroma->SetIsEquipped(true);
    EXPECT_FALSE(m_Chroma->IsEquipped());

    // A palette colour is worn when the look's free colour of its row holds its index.
    m_Colour->SetIsLocked(true);
    // The test writes an item and a chroma into the look but no free colour, so the palette button
    // is expected to stay unworn.
    m_Colour->Init(m_Main.Get(), 0, 0, AccessoryType::Hat, &avatar);
    EXPECT_FALSE(m_Colour->IsEquipped());
}

TEST_F(ColorsContainerTest, ARowFoldsAndDisablesThroughItsAnimatorAndFoldsAgainWhenSwitchedOff) {
    const auto controller = Engine::Create<Engine::AnimatorController>();
    // The controller gets parameters only. Name and hash are both filled in by hand, and the hash
    // comes from AnimatorParameterId so that it agrees with lookups by name.
    for (const char* name : {"Fold", "Normal", "Disable"}) {
        controller->parameters.push_back({.name = name, .nameHash = Engine::AnimatorParameterId(name).hash});
    }
    const Engine::Ref<Engine::Animator> animator = m_Main->GetGameObject()->AddComponent<Engine::Animator>();
    animator->SetController(controller.Get());
    // The panel's layout gives the row no animator, so the field is set here.
    m_Main->animator = animator;
    // A row starts folded, which makes the first Fold(false) a real change.
    ASSERT_TRUE(m_Main->Folded);

    // Fold and Normal are kept as opposites: each call has to set one and clear the other.
    m_Main->Fold(false);
    EXPECT_FALSE(m_Main->Folded);
    EXPECT_FALSE(animator->GetBool("Fold"));
    EXPECT_TRUE(animator->GetBool("Normal"));
    m_Main->Fold(true);
    EXPECT_TRUE(animator->GetBool("Fold"));
    EXPECT_FALSE(animator->GetBool("Normal"));

    // The parameter has the inverse sense of the argument, so Enable(false) raises Disable.
    m_Main->Enable(false);
    EXPECT_TRUE(animator->GetBool("Disable"));
    m_Main->Enable(true);
    EXPECT_FALSE(animator->GetBool("Disable"));

    // Unfolding first matters: the row was left folded above, and without this the last check
    // would pass even if switching off did nothing.
    m_Main->Fold(false);
    m_Main->GetGameObject()->SetActive(false);
    EXPECT_TRUE(m_Main->Folded);
}

}  // namespace
}  // namespace Quorvel
