/*
 * Checks the components that write a colour or a number into the material of an image or line
 * renderer. The point throughout is where the value lands: in a copy owned by one object, or in
 * the Data/Glow asset that several objects share. Objects are built from content text, frames are
 * stepped so that the controllers run, and the property is then read back from the object's
 * material and from the shared asset. That asset is added in SetUp, before any test loads it.
 */
#include <gmock/gmock.h>

#include "engine/content/Assets.h"
#include "engine/core/device/Device.h"
#include "engine/core/reflection/Json.h"
#include "engine/graphics/effects/LineRenderer.h"
#include "game/controllers/ColorAnimationMaterialController.h"
#include "game/controllers/FloatMaterialController.h"
#include "game/controllers/GradientScaleMaterialController.h"
#include "game/controllers/MatColorASetter.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using Engine::Color;

class ControllersTest : public Testing::EngineFixture {
protected:
    void SetUp() override { AddContent("Data/Glow.yaml", "type: Material\n"); }

    /// Two images that share Data/Glow, each with a colour controller.
    Engine::Ref<Engine::GameObject> TwoTiles(const std::string& edition, bool ownCopies) {
        // The edition text is pasted straight before the component's type name, so it needs its
        // trailing dot, as in "ZR2024."; an empty string leaves the plain name.
        const std::string instanciate = ownCopies ? "true" : "false";
        return Build(R"(name: Tiles
children:
  - name: Left
    Image: {material: Data/Glow}
    )" + edition + R"(ColorAnimationMaterialController:
      ImageControlled: .
      InstanciateMat: )" +
                     instanciate + R"(
      ColorToControl: _Tint
      Value: "#FF0000"
  - name: Right
    Image: {material: Data/Glow}
    )" + edition + R"(ColorAnimationMaterialController:
      ImageControlled: .
      InstanciateMat: )" +
                     instanciate + R"(
      ColorToControl: _Tint
      Value: "#0000FF"
)");
    }

    static Color TintOf(const Engine::Ref<Engine::GameObject>& tiles, const std::string& name) {
        // Reads the material the image uses at that moment, which may be its own copy or the
        // shared one.
        return tiles->GetTransform()->Find(name)->GetComponent<Engine::Image>()->GetMaterial()->GetColor("_Tint");
    }
};

TEST_F(ControllersTest, ImagesThatShareAMaterialShowTheirOwnColoursInBothEditions) {
    for (const std::string edition : {"ZR2024.", "ZR2025."}) {
        const auto tiles = TwoTiles(edition, true);
        Step(1);
        EXPECT_EQ(TintOf(tiles, "Left"), Color(1, 0, 0, 1)) << edition;
        EXPECT_EQ(TintOf(tiles, "Right"), Color(0, 0, 1, 1)) << edition;
        const auto left = tiles->GetTransform()->Find("Left")->GetComponent<Engine::Image>()->GetMaterial();
        // The name shows that the image holds a copy and no longer the asset itself.
        EXPECT_EQ(left->Name(), "Glow(Clone)");

        // Enabling again drives the copy that is there.
        const auto controller = tiles->GetTransform()->Find("Left")->GetComponent<ColorAnimationMaterialController>();
        // Switching off and on must not copy the copy: the address has to stay the same.
        controller->SetEnabled(false);
        controller->SetEnabled(true);
        EXPECT_EQ(controller->ControlledMaterial().Get(), left.Get());
        // The tiles are removed and a frame stepped so that the next edition starts without them.
        Engine::Destroy(tiles);
        Step(1);
    }
}

TEST_F(ControllersTest, WithoutCopiesTheSharedMaterialShowsTheColourWrittenLast) {
    const auto tiles = TwoTiles("", false);
    Step(1);
    const auto shared = Engine::Assets::Load<Engine::Material>("Data/Glow");
    EXPECT_EQ(TintOf(tiles, "Left"), TintOf(tiles, "Right"));
    // Both controllers write into one material, so either colour may remain. The test accepts both
    // and does not depend on the update order.
    EXPECT_THAT(shared->GetColor("_Tint"), testing::AnyOf(Color(1, 0, 0, 1), Color(0, 0, 1, 1)));
}

TEST_F(ControllersTest, OutsidePlayOnlyAControllerThatPlaysInTheEditorWritesIntoTheSharedMaterial) {
    // Set before the tiles are built, so their controllers are outside play from the start.
    Engine::Device::Profile().IsPlaying = false;
    const auto tiles = TwoTiles("", true);
    Step(1);
    const auto shared = Engine::Assets::Load<Engine::Material>("Data/Glow");
    // Although copies were asked for, neither controller has written to the asset.
    EXPECT_FALSE(shared->HasProperty("_Tint"));

    const auto right = tiles->GetTransform()->Find("Right");
    // Overwrites just the field named in the text; the target, property and blue value from the
    // content stay as they were.
    Engine::Json::FromJsonOverwrite(R"({"PlayOnEditor":true})",
                                    *right->GetComponent<ColorAnimationMaterialController>());
    Step(1);
    EXPECT_EQ(shared->GetColor("_Tint"), Color(0, 0, 1, 1));
    // Even with PlayOnEditor the image keeps the asset: outside play no copy is made, which is why
    // the blue shows up in the shared material.
    EXPECT_EQ(right->GetComponent<Engine::Image>()->GetMaterial().Get(), shared.Get());
}

TEST_F(ControllersTest, AColourControllerPassesOverAMaterialThatWasNeverCopied) {
    // Copying is switched on after the enable, so there is no copy to write into: nothing breaks, nothing is written.
    const auto tiles = TwoTiles("", false);
    const auto left = tiles->GetTransform()->Find("Left")->GetComponent<ColorAnimationMaterialController>();
    // The green is a colour neither tile had before, so finding it in the asset would give this
    // controller away.
    Engine::Json::FromJsonOverwrite(R"({"InstanciateMat":true,"Value":"#00FF00"})", *left);
    Step(2);
    EXPECT_EQ(left->ControlledMaterial().Get(), nullptr);
    // Only the other controller writes into the shared material now.
    EXPECT_EQ(Engine::Assets::Load<Engine::Material>("Data/Glow")->GetColor("_Tint"), Color(0, 0, 1, 1));
}

TEST_F(ControllersTest, APlayerSelectionColourShowsBrighterAndOpaqueFromItsFirstFrame) {
    const auto tile = Build(R"(name: Tile
Image: {material: Data/Glow}
ColorAnimationMaterialController:
  ImageControlled: .
  ColorToControl: _Tint
  isPlayerSelection: true
  Value: [0.4, 0.2, 0.6, 0.3]
)");
    // Read without a Step first, so the colour must have been written as the object was built.
    const Color written = tile->GetComponent<Engine::Image>()->GetMaterial()->GetColor("_Tint");
    // The selection colour is the value times 1.5: 0.4 gives 0.6, 0.2 gives 0.3 and 0.6 gives 0.9.
    // Alpha is not scaled but set to 1, in place of the 0.3 in the content.
    EXPECT_NEAR(written.r, 0.6f, 1e-6f);
    EXPECT_NEAR(written.g, 0.3f, 1e-6f);
    EXPECT_NEAR(written.b, 0.9f, 1e-6f);
    EXPECT_EQ(written.a, 1.0f);

    const auto plain = Build(R"(name: Plain
Image: {material: Data/Glow}
ZR2024.ColorAnimationMaterialController: {ImageControlled: ., ColorToControl: _Tint, Value: [0.4, 0.2, 0.6, 0.3]}
)");
    // Without the selection flag the four numbers arrive unchanged, alpha included.
    EXPECT_EQ(plain->GetComponent<Engine::Image>()->GetMaterial()->GetColor("_Tint"), Color(0.4f, 0.2f, 0.6f, 0.3f));
}

TEST_F(ControllersTest, FloatAndGradientControllersWriteTheirNumbers) {
    const auto tile = Build(R"(name: Tile
children:
  - name: Span
    RectTransform: {size: [640, 40]}
  - name: Fill
    Image: {material: Data/Glow}
    FloatMaterialController: {ImageControlled: ., FloatToControl: _Amount, Value: 0.25}
  - name: Gradient
    Image: {material: Data/Glow}
    GradientScaleMaterialController: {ImageControlled: ., rectReference: ../Span, ScaleParameterName: _Width}
)");
    Step(1);
    const auto fill = tile->GetTransform()->Find("Fill");
    EXPECT_FLOAT_EQ(fill->GetComponent<Engine::Image>()->GetMaterial()->GetFloat("_Amount"), 0.25f);
    // The new value reaches the material with the next frame, hence the Step before it is read.
    fill->GetComponent<FloatMaterialController>()->SetValue(0.75f);
    Step(1);
    EXPECT_FLOAT_EQ(fill->GetComponent<Engine::Image>()->GetMaterial()->GetFloat("_Amount"), 0.75f);

    // An image given the shared material again gets a copy of its own at the next frame.
    const auto gradient = tile->GetTransform()->Find("Gradient")->GetComponent<Engine::Image>();
    // The width of Span, 640, is what the controller writes under the name _Width. Span is a
    // sibling, reached through the relative path in the content.
    EXPECT_FLOAT_EQ(gradient->GetMaterial()->GetFloat("_Width"), 640.0f);
    const auto shared = Engine::Assets::Load<Engine::Material>("Data/Glow");
    gradient->SetMaterial(shared);
    Step(1);
    EXPECT_NE(gradient->GetMaterial().Get(), shared.Get());
    // The width went into the new copy, so the asset must not have gained the property.
    EXPECT_FALSE(shared->HasProperty("_Width"));
}

TEST_F(ControllersTest, TheAlphaSetterKeepsTheColourAndSetsItsAlpha) {
    const auto object = Engine::GameObject::Create("Trail");
    // The object stays inactive until the renderer has its material and the setter its fields, so
    // that the setter first becomes active with everything in place.
    object->SetActive(false);
    const auto renderer = object->AddComponent<Engine::LineRenderer>();
    renderer->SetSharedMaterial(Engine::Assets::Load<Engine::Material>("Data/Glow").Get());
    const auto setter = object->AddComponent<MatColorASetter>();
    Engine::Json::FromJsonOverwrite(R"({"a":0.5,"nameID":"_Tint"})", *setter);
    object->SetActive(true);
    // Written into the renderer's own material. The setter must leave the red alone and lower just
    // the alpha, from 1 to 0.5.
    renderer->Material()->SetColor("_Tint", Color(1, 0, 0, 1));
    Step(2);
    EXPECT_EQ(renderer->Material()->GetColor("_Tint"), Color(1, 0, 0, 0.5f));
    EXPECT_FALSE(Engine::Assets::Load<Engine::Material>("Data/Glow")->HasProperty("_Tint"));
}

}  // namespace
}  // namespace Quorvel
