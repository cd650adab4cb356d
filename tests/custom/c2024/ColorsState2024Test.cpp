/*
 * Drives the 2024 colours page against a real avatar render, tapping swatches and moving the shade
 * slider, then reading back what the render has stored. The fixture builds the manager, loads an
 * avatar into slot 0 and initialises the page once; Open then runs the page's setup and start
 * sequence for one accessory type. Open can be called again in the same test, and several tests
 * use this to check that nothing of the former type stays behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "avatar/customization/parts/zr2024/ColorSetter.h"
#include "avatar/customization/parts/zr2024/ColorSlider.h"
#include "avatar/customization/parts/zr2024/ColorsContainer.h"
#include "avatar/customization/zr2024/CustomizationColorsState.h"
#include "avatar/customization/zr2024/SubCategory.h"
#include "avatar/manager/zr2024/AvatarManager.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/model/zr2024/TypedColor.h"
#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "tests/custom/c2024/ShippedAvatarManager.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

/// The colours page of the shipped layout over the shipped body in render slot 0.
class ColorsState2024 : public Testing::EngineFixture {
protected:
    // m_Edition is a member, so the 2024 edition is already set when this body runs. The avatar
    // has to be loaded before its render is fetched, and the page is initialised here just once,
    // however often Open is called.
    ColorsState2024() {
        m_Manager = Build(c_ShippedAvatarManager)->GetComponent<AvatarManager>();
        m_Manager->LoadAvatar(nullptr, std::make_shared<AvatarSavedData>(0), 0, false);
        m_Render = m_Manager->GetAvatarRender(0);
        m_Page = LoadLayout("ZR2024/UI/Menu/Customization/ColorsPage");
        m_State = m_Page->GetComponent<CustomizationColorsState>();
        m_State->InitQv();
    }

    /// Opens the page for the accessory worn in the type's list, as the items page does.
    void Open(AccessoryType type, bool secondColour = false) {
        auto subCategory = std::make_shared<SubCategory>();
        subCategory->personalizationType = PersonalizationType::Accessory;
        subCategory->index = static_cast<int>(type);
        subCategory->Id = std::string(Engine::EnumName(type));
        m_State->currentSubCategory->SetValue(subCategory);
        const std::shared_ptr<AccessoriesList> list = subCategory->GetAccessoriesList(*m_Render);
        // A failed ASSERT leaves Open but not the test that called it, so later expectations in
        // the test may fail as a consequence.
        ASSERT_TRUE(list);
        // The worn index is a position in the list's personalizations; at() throws if it lies
        // outside.
        const int worn = m_Render->AccessoriesIndex()[static_cast<std::size_t>(type)];
        std::shared_ptr<Accessory> accessory = list->personalizations.at(static_cast<std::size_t>(worn))->Value();
        // The flag is set on a copy, so the accessory in the render's list stays unchanged for a
        // later Open without a second colour.
        if (secondColour) {
            accessory = std::make_shared<Accessory>(*accessory);
            accessory->hasSecondaryColor = true;
        }
        // The accessory and its palette are handed over before the page starts, and the frame
        // stepped at the end lets the page settle before a test taps or measures it.
        m_State->SetupColors(accessory, list.get());
        m_State->SetInitColorsOnPreStart(true);
        m_State->PreStartQv();
        m_State->StartQv();
        Step(1);
    }

    Engine::Color Palette(int index) const { return (*m_State->currentColors)[index]->Value(); }
    ColorSlider& Shade() const { return *Get<ColorSlider>("Primary/Shade"); }
    // Empty when the type has no colour of its own, which the first test expects of the bare
    // nails.
    std::shared_ptr<TypedColor> Stored(AccessoryType type) const { return m_Render->GetEquippedColor(type, 0); }

    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
    Engine::Ref<AvatarManager> m_Manager;
    Engine::Ref<AvatarRender> m_Render;
    Engine::Ref<Engine::GameObject> m_Page;
    Engine::Ref<CustomizationColorsState> m_State;
};

TEST_F(ColorsState2024, TheShadeBlendsTowardsTheNextColourAndRecoloursSkinHandsAndBareNails) {
    Open(AccessoryType::Skin);
    const int count = m_State->currentColors->Count();
    ASSERT_GE(count, 3);
    struct Case {
        int swatch;
        float shade;
        int towards;  // the palette colour at the end of the slider
    };
    // A shade of 5 is the end of the slider and gives the next colour in full: swatch 1 reaches
    // colour 2, and the last swatch wraps round to colour 0. With shade 0 the swatch keeps its own
    // colour and towards isn't read, so the 3 does no harm in a palette of just three.
    const Case cases[] = {{1, 5.0f, 2}, {count - 1, 5.0f, 0}, {2, 0.0f, 3}};
    for (const Case& c : cases) {
        // Set without notifying, so that the tap alone applies the colour together with this
        // shade.
        Shade().SetValueWithoutNotify(c.shade);
        Tap("Primary/Grid/Swatch" + std::to_string(c.swatch));
        const std::shared_ptr<TypedColor> skin = Stored(AccessoryType::Skin);
        ASSERT_TRUE(skin) << c.swatch;
        EXPECT_EQ(skin->value, c.swatch);
        EXPECT_EQ(skin->fadeValue, static_cast<int>(c.shade));
        const Engine::Color expected = c.shade == 0.0f ? Palette(c.swatch) : Palette(c.towards);
        EXPECT_NEAR(skin->GetColor().r, expected.r, 1e-4f) << c.swatch;
        EXPECT_NEAR(skin->GetColor().b, expected.b, 1e-4f) << c.swatch;
        const std::shared_ptr<TypedColor> hands = Stored(AccessoryType::Hands);
        ASSERT_TRUE(hands);
        EXPECT_EQ(hands->value, c.swatch) << "the hands follow the skin";
        EXPECT_EQ(hands->fadeValue, static_cast<int>(c.shade));
    }
    EXPECT_FALSE(Stored(AccessoryType::Fingernails)) << "bare nails are tinted, never given a colour of their own";

    // Moving the slider re-applies the worn swatch with the new shade; the stored shade is the whole part.
    Shade().SetValue(3.0f);
    // Swatch 2 is still worn from the last case, so the value stays 2 while the shade goes from 0
    // to 3.
    EXPECT_EQ(Stored(AccessoryType::Skin)->value, 2);
    EXPECT_EQ(Stored(AccessoryType::Skin)->fadeValue, 3);
    EXPECT_EQ(Stored(AccessoryType::Hands)->fadeValue, 3);
}

TEST_F(ColorsState2024, APaletteWithoutAWornSwatchAppliesNoneThatWasReleasedOrReused) {
    Open(AccessoryType::Skin);
    // A skin swatch must be worn first; otherwise there would be no old setter for the hair page
    // to wrongly keep.
    ASSERT_TRUE(m_State->EquippedColorSetter());
    // The hair stores a colour beyond its palette, so no hair swatch is worn once the page is rebuilt for it; the
    // skin's swatches go back to the pool and come out again as hair swatches.
    m_Render->SetColor(AccessoryType::Hairs, 0, 99, 0, Engine::Color::White(), false);
    const std::shared_ptr<TypedColor> skinBefore = Stored(AccessoryType::Skin);
    Open(AccessoryType::Hairs);
    EXPECT_FALSE(m_State->EquippedColorSetter());

    // Moving the slider re-applies the worn swatch. As none is worn, the hair keeps 99, and the
    // skin must still hold the very same object, since comparing shared pointers compares identity
    // and not colour.
    Shade().SetValue(4.0f);
    EXPECT_EQ(Stored(AccessoryType::Hairs)->value, 99);
    EXPECT_EQ(Stored(AccessoryType::Skin), skinBefore);
}

TEST_F(ColorsState2024, PanelsAreNamedByTypeAndASinglePanelLoopsThroughItsSlider) {
    struct Case {
        AccessoryType type;
        const char* primary;
        const char* secondary;
    };
    const Case cases[] = {
        {AccessoryType::Hairs, "Hair colour", "Highlights"},
        {AccessoryType::Skin, "Main colour", "Second colour"},
    };
    for (const Case& c : cases) {
        // The second colour is forced on, as the skin has none by itself and its secondary panel
        // would not be there to read.
        Open(c.type, true);
        EXPECT_EQ(Label("Primary/Name"), c.primary);
        EXPECT_EQ(Label("Secondary/Name"), c.secondary);
    }
    // The loop has just shown the skin with a second panel, so this also checks that reopening the
    // page hides it again.
    Open(AccessoryType::Skin);
    EXPECT_FALSE(IsShown("Panels/Secondary")) << "the skin has no second colour";
    // The skin has one palette and no chroma: down from its slider comes back to the first swatch, up from the first
    // row goes to the slider.
    const Engine::Navigation navigation = Shade().GetNavigation();
    EXPECT_EQ(navigation.down.Get(), Get<Engine::Button>("Primary/Grid/Swatch0").Get());
    EXPECT_EQ(Get<Engine::Button>("Primary/Grid/Swatch0")->GetNavigation().up.Get(), &Shade());
}

TEST_F(ColorsState2024, TheChosenColourLeadsThePaletteNameOnItsLineWithAGap) {
    Open(AccessoryType::Hairs, true);
    for (const std::string panel : {"Primary", "Secondary"}) {
        const Engine::Vector2 dot = PointOf(panel + "/Chosen");
        const Engine::Vector2 name = PointOf(panel + "/Name");
        EXPECT_NEAR(dot.y, name.y, 4.0f) << panel;
        // Compares the middle of the dot's right edge with the middle of the name's left edge. The
        // gap must exceed 16: a dot that ends at x = 100 needs a name that starts beyond 116.
        EXPECT_LT(PointOf(panel + "/Chosen", {1.0f, 0.5f}).x + 16.0f, PointOf(panel + "/Name", {0.0f, 0.5f}).x)
            << panel;
    }
}

}  // namespace
}  // namespace Quorvel::ZR2024
