/*
 * Exercises the renderer that dresses an avatar body: whole looks, single accessories, colours,
 * chromas, skins and dances, each either committed or only previewed. The stored getters give the
 * committed state, while the preview indexes, the models and the materials show what is on screen,
 * and many tests compare the two. Baking the body's textures, finishing removals and running
 * refresh routines need frames, so those tests call Step() before they look. Later fixtures add an
 * avatar manager with a genre table, and the last test drives the same renderer through the
 * buttons of a gallery scene.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "avatar/manager/zr2024/AvatarManager.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "avatar/renderer/zr2024/IAnimationPreviewCycle.h"
#include "engine/animation/controllers/Animator.h"
#include "engine/animation/controllers/AnimatorController.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/save/CurrentSave.h"
#include "game/save/zr2024/SaveGlobals.h"
#include "game/screens/routines/BehaviourManager.h"
#include "tests/support/engine/EngineFixture.h"
#include "tools/gallery/avatar/renderer/Renderer2024Fixture.h"
#include "tools/gallery/avatar/renderer/Renderer2024Stage.h"

namespace Quorvel::ZR2024 {
namespace {

using Fixture = Gallery::Renderer2024Fixture;

// The renderer's lists are indexed by the number of the accessory or blendshape type, so these
// casts serve as positions in them.
constexpr int c_Hairs = static_cast<int>(AccessoryType::Hairs);
constexpr int c_Hats = static_cast<int>(AccessoryType::Hats);
constexpr int c_Glasses = static_cast<int>(AccessoryType::Glasses);
constexpr int c_Gloves = static_cast<int>(AccessoryType::Gloves);
constexpr int c_Lipstick = static_cast<int>(AccessoryType::Lipstick);
constexpr int c_Skin = static_cast<int>(AccessoryType::Skin);
constexpr int c_Faces = static_cast<int>(BlendshapeType::FaceShapes);

/// A renderer on the plain-shaped body of the gallery, instantiated as the manager does.
class AvatarRender2024 : public Testing::EngineFixture {
protected:
    AvatarRender2024() {
        m_Body = Engine::Instantiate(&m_Fixture.BodyTemplate());
        m_Render = m_Body->GetComponent<AvatarRender>();
    }

    // Null when the slot shows no model, as with the empty hat.
    Engine::GameObject* ModelOn(AccessoryType type) { return m_Render->StoredAccessories()[static_cast<int>(type)]; }

    // Gives -1 when no hair model is worn, so that missing hair can pass neither for untouched
    // hair (0) nor for flattened hair (100).
    float HairFlatness() {
        Engine::GameObject* hair = ModelOn(AccessoryType::Hairs);
        return hair ? hair->GetComponent<Engine::SkinnedMeshRenderer>()->GetBlendShapeWeight(0) : -1.0f;
    }

    float HeadWeight(int shape) { return m_Render->HeadGeo->GetBlendShapeWeight(shape); }

    // Declared before the body and the renderer, so it is destroyed after them and the template
    // outlives its instance's references.
    Fixture m_Fixture;
    Engine::Ref<Engine::GameObject> m_Body;
    Engine::Ref<AvatarRender> m_Render;
};

TEST_F(AvatarRender2024, ACommittedLookBuildsTheBodyAndAPreviewedOneIsUndoneWhole) {
    const auto dressed = m_Fixture.DressedLook();
    // The second argument chooses between commit (false) and preview (true).
    m_Render->SetAvatar(*dressed, false, false);

    EXPECT_EQ(m_Render->AccessoriesIndex()[c_Hats], Fixture::c_HatCap);
    EXPECT_EQ(m_Render->StoredChromasIndexes()[c_Glasses], Fixture::c_GlassesGold);
    EXPECT_EQ(m_Render->StoredBlendshapesIndexes()[c_Faces], Fixture::c_FaceWide);
    EXPECT_EQ(m_Render->StoredTitle(), 1);
    EXPECT_EQ(HeadWeight(Fixture::c_WideShape), 100.0f);
    ASSERT_NE(ModelOn(AccessoryType::Hats), nullptr);
    EXPECT_EQ(HairFlatness(), 100.0f) << "the cap flattens the hair";
    // The lists hold shared pointers, so equality means the very same colour objects, not just
    // equal values.
    EXPECT_EQ(m_Render->StoredColors(), dressed->colors);
    // Kept to tell whether the preview really swaps the model or only changes an index.
    Engine::GameObject* cap = ModelOn(AccessoryType::Hats);

    // A random look previewed over it, then cancelled.
    auto random = m_Fixture.DressedLook();
    // The preview differs from the committed look in face, hat, hair and title, so each of these
    // has something to undo.
    random->blendshapes[c_Faces] = Fixture::c_FaceLong;
    random->personalizationsIndexes[c_Hats] = Fixture::c_HatTop;
    random->personalizationsIndexes[c_Hairs] = Fixture::c_HairTall;
    random->titleId = 2;
    m_Render->SetAvatar(*random, true, false);
    EXPECT_NE(ModelOn(AccessoryType::Hats), cap);
    EXPECT_EQ(HeadWeight(Fixture::c_LongShape), 100.0f);
    EXPECT_EQ(HairFlatness(), 0.0f) << "the top hat leaves the hair as it is";
    // From here the committed values are read while the preview is showing; had the preview
    // written to them, the undo below would have nothing to go back to.
    EXPECT_EQ(m_Render->AccessoriesIndex()[c_Hats], Fixture::c_HatCap);
    EXPECT_EQ(m_Render->StoredBlendshapesIndexes()[c_Faces], Fixture::c_FaceWide);
    EXPECT_EQ(m_Render->StoredTitle(), 1) << "a previewed look leaves the player's title";
    EXPECT_EQ(m_Render->CurrentTitle(), 2);

    m_Render->ResetSkinPreview();
    Step();
    EXPECT_EQ(m_Render->AccessoriesPreviewIndexes()[c_Hats], Fixture::c_HatCap);
    EXPECT_EQ(HeadWeight(Fixture::c_WideShape), 100.0f);
    // The previewed shape has to return to 0 as well; setting only the committed shape would leave
    // both faces blended together.
    EXPECT_EQ(HeadWeight(Fixture::c_LongShape), 0.0f);
    EXPECT_EQ(HairFlatness(), 100.0f);
    EXPECT_EQ(m_Render->StoredColors(), dressed->colors);
    EXPECT_EQ(m_Render->CurrentTitle(), 1);
    EXPECT_EQ(m_Render->StoredChromasIndexes()[c_Glasses], Fixture::c_GlassesGold);
}

TEST_F(AvatarRender2024, ASkinKeepsEveryBodyColourOfThePlayerAndBringsTheRest) {
    auto look = m_Fixture.DefaultLook();
    // The arguments after the type are the sub-colour index and the value: the player has skin
    // tones at sub-colours 0 and 1, and GetEquippedColor finds the second one by its index 1.
    const auto skinMain = std::make_shared<TypedColor>(AccessoryType::Skin, 0, 1, 10, Engine::Color(0.5f, 0.3f, 0.2f));
    const auto skinSecond =
        std::make_shared<TypedColor>(AccessoryType::Skin, 1, 2, 20, Engine::Color(0.4f, 0.2f, 0.1f));
    const auto pupils = std::make_shared<TypedColor>(AccessoryType::Pupils, 0, 1, 0, Engine::Color(0.3f, 0.6f, 0.2f));
    const auto hair = std::make_shared<TypedColor>(AccessoryType::Hairs, 0, 0, 0, Engine::Color(0.2f, 0.1f, 0.1f));
    look->colors = {skinMain, skinSecond, pupils, hair};
    m_Render->SetAvatar(*look, false, false);

    // A skin has no sub-type, so -1 is passed for it.
    const auto result = m_Render->SetPersonalization(PersonalizationType::Skin, Fixture::c_SkinRocker, -1, false);
    ASSERT_NE(result, nullptr);

    const auto rocker = std::static_pointer_cast<AvatarSkin>(result)->avatarSavedData;
    // The order matters for this comparison: the player's kept colours come first, then the ones
    // the skin brings. The player's hair colour and the skin's entry at index 1 must both be
    // missing.
    const std::vector<std::shared_ptr<TypedColor>> expected = {skinMain, skinSecond, pupils, rocker->colors[0],
                                                               rocker->colors[2]};
    EXPECT_EQ(m_Render->StoredColors(), expected) << "the rocker's hair and lips, the player's skin and eyes";
    // The backup list has to follow a commit, or a later undo could bring back the colours from
    // before the skin.
    EXPECT_EQ(m_Render->StoredColorsBackUp(), expected);
    EXPECT_EQ(m_Render->AccessoriesIndex()[c_Hats], Fixture::c_HatTop);
    EXPECT_EQ(m_Render->StoredTitle(), 2);
    EXPECT_EQ(m_Render->GetEquippedColor(AccessoryType::Skin, 1), skinSecond);
}

TEST_F(AvatarRender2024, AnotherPlayersBrokenLookFallsBackOrIsSkipped) {
    // A complete look goes on first, so that a skipped entry has an earlier value to keep and can
    // be told apart from one that falls back to 0.
    m_Render->SetAvatar(*m_Fixture.DressedLook(), false, false);
    ExpectError("Trying to access a personnalization that no longer exist, goes to default");

    auto broken = m_Fixture.DressedLook();
    broken->blendshapes.resize(0);
    // The hat lies past the end of its list and the hair below its start; both must end at
    // position 0, so the range is checked on both sides.
    broken->personalizationsIndexes[c_Hats] = 99;
    broken->personalizationsIndexes[c_Hairs] = -7;
    broken->chromasIndexes[c_Glasses] = 42;
    broken->animationsIndexes[0] = 12;
    broken->titleId = 77;
    m_Render->SetAvatar(*broken, false, false);

    EXPECT_EQ(m_Render->AccessoriesIndex()[c_Hats], 0);
    EXPECT_EQ(m_Render->AccessoriesIndex()[c_Hairs], 0);
    EXPECT_EQ(ModelOn(AccessoryType::Hats), nullptr);
    EXPECT_EQ(m_Render->StoredBlendshapesIndexes()[c_Faces], Fixture::c_FaceWide) << "missing entries are skipped";
    EXPECT_EQ(m_Render->StoredAnimationsIndexes()[0], 0);
    EXPECT_EQ(m_Render->StoredTitle(), 1);
    EXPECT_EQ(m_Render->StoredChromasIndexes()[c_Glasses], 42) << "kept as sent, shown as the plain glasses";

    // A list of 22 does not match the expected number of types; the incompatibility test below
    // writes out 23 positions. The error is logged, and the hat stays at the 0 left by the
    // previous call.
    broken->personalizationsIndexes.resize(22);
    ExpectError("Serialized avatar contains different number of PersonalizationTypes");
    m_Render->SetAvatar(*broken, false, false);
    EXPECT_EQ(m_Render->AccessoriesIndex()[c_Hats], 0);
}

TEST_F(AvatarRender2024, TheHatFlattensTheHairOnlyWhileBothAreShown) {
    m_Render->SetAccessory(Fixture::c_HairBob, AccessoryType::Hairs, false, false);
    EXPECT_EQ(HairFlatness(), 0.0f);
    m_Render->SetAccessory(Fixture::c_HatCap, AccessoryType::Hats, false, false);
    EXPECT_EQ(HairFlatness(), 100.0f);

    m_Render->SetAccessory(0, AccessoryType::Hats, false, false);
    // The committed position of an empty hat is 0, but its preview position reads -1, so the two
    // lists must not be compared without allowing for this.
    EXPECT_EQ(m_Render->AccessoriesPreviewIndexes()[c_Hats], -1) << "the empty hat has no model";
    EXPECT_EQ(HairFlatness(), 0.0f);

    // A position past the hats, as a stranger's look may hold, checks the first hat.
    m_Render->SetAccessory(Fixture::c_HatCap, AccessoryType::Hats, false, false);
    ExpectError("Trying to access a personnalization that no longer exist, goes to default");
    m_Render->CheckHairsBlendshapes(AccessoryType::Hats, 9);
    EXPECT_EQ(HairFlatness(), 0.0f);
}

// The photo camera draws only the body's layer, so a prop left on its template's layer would be missing from pictures.
TEST_F(AvatarRender2024, PropsTakeTheBodysLayer) {
    const int layer = Engine::LayerByName("Avatar");
    // The layer is set before the hat is put on, since the prop takes it over from the body when
    // it is attached.
    m_Render->GetGameObject()->SetLayer(layer);
    m_Render->SetAccessory(Fixture::c_HatCap, AccessoryType::Hats, false, false);

    const Engine::Ref<Engine::GameObject> hat = m_Render->StoredAccessories()[c_Hats];
    ASSERT_TRUE(hat);
    // Passing true includes inactive children, so a hidden part of the prop is checked too.
    for (const Engine::Ref<Engine::Transform>& part : hat->GetComponentsInChildren<Engine::Transform>(true)) {
        EXPECT_EQ(part->GetGameObject()->Layer(), layer) << part->Name();
    }
}

TEST_F(AvatarRender2024, GlovesThatCoverTheNailsMakeThemTransparent) {
    // Material 0 of the hands is the nails. The lambda reads it anew on each call, so it still
    // works if the renderer swaps the material in between.
    const auto nailsAlpha = [this] { return m_Render->HandsGeo->Materials()[0]->GetColor("_BaseColor").a; };
    m_Render->SetAccessory(Fixture::c_GlovesWool, AccessoryType::Gloves, false, false);
    EXPECT_EQ(nailsAlpha(), 0.0f);
    m_Render->SetAccessory(0, AccessoryType::Gloves, false, false);
    EXPECT_EQ(nailsAlpha(), 1.0f);
}

TEST_F(AvatarRender2024, GlassesColourTheFrameAndGiveTheLensesTheChromasSecondSet) {
    // The chroma is chosen before the glasses are worn, so the model has to pick up the slot's
    // stored chroma when it is created.
    m_Render->SetChroma(Fixture::c_GlassesGold, AccessoryType::Glasses, false);
    m_Render->SetAccessory(Fixture::c_GlassesRound, AccessoryType::Glasses, false, false);
    const std::vector<Engine::Ref<Engine::Material>> materials =
        m_Render->GetAccessoryMaterials(AccessoryType::Glasses);
    ASSERT_EQ(materials.size(), 2u);
    // Both references are used again after the chroma changes below, which relies on the renderer
    // altering these materials in place and not replacing them.
    const Engine::Material& frame = *materials[0];
    const Engine::Material& lens = *materials[1];
    const auto gold = m_Fixture.AccessoryOf(AccessoryType::Glasses, Fixture::c_GlassesRound)->chromas[1]->Value();

    // The cast brings both sides to the same base pointer type, so the check compares texture
    // identity.
    EXPECT_EQ(frame.GetTexture("_BaseMap").Get(),
              static_cast<Engine::Texture*>(gold->textureASN->Value()->Albedo.Get()));
    EXPECT_TRUE(frame.IsKeywordEnabled("_METALLICSPECGLOSSMAP"));
    EXPECT_EQ(frame.GetFloat("_IsChromas"), 1.0f);
    EXPECT_EQ(lens.GetTexture("_BaseMap").Get(),
              static_cast<Engine::Texture*>(gold->secondaryTextureASN->Value()->Albedo.Get()));
    // The metallic map keyword belongs to the frame's set alone; found on the lens, it would mean
    // that the first set was applied to both materials.
    EXPECT_FALSE(lens.IsKeywordEnabled("_METALLICSPECGLOSSMAP"));

    // Back to the plain chroma: the frame takes the colour in effect, and only the frame does.
    m_Render->SetColor(AccessoryType::Glasses, 0, 1, 0, Engine::Color(0.8f, 0.2f, 0.4f), false);
    m_Render->SetChroma(0, AccessoryType::Glasses, false);
    EXPECT_EQ(frame.GetColor("_BaseColor"), Engine::Color(0.8f, 0.2f, 0.4f));
    EXPECT_NE(lens.GetColor("_BaseColor"), Engine::Color(0.8f, 0.2f, 0.4f));
    EXPECT_EQ(frame.GetFloat("_IsChromas"), 0.0f);
}

TEST_F(AvatarRender2024, APreviewedColourOrChromaLeavesTheCommittedOnes) {
    const auto committed = std::make_shared<TypedColor>(AccessoryType::Hairs, 0, 0, 0, Engine::Color(0.2f, 0.1f, 0.1f));
    auto look = m_Fixture.DefaultLook();
    look->personalizationsIndexes[c_Hairs] = Fixture::c_HairBob;
    look->colors = {committed};
    m_Render->SetAvatar(*look, false, false);

    // Declared before the listener, so it outlives it: the callback writes into this list by
    // reference.
    std::vector<std::shared_ptr<TypedColor>> equipped;
    Engine::Owner listener;
    AvatarRender::OnSetEquippedColor().Subscribe(&listener,
                                                 [&](std::shared_ptr<TypedColor> color) { equipped.push_back(color); });
    m_Render->SetColor(AccessoryType::Hairs, 0, 2, 30, Engine::Color(0.6f, 0.2f, 0.7f), true);
    // A previewed colour may change what is shown, but must neither touch the committed list nor
    // raise the equipped event.
    EXPECT_EQ(m_Render->StoredColors(), look->colors);
    EXPECT_TRUE(equipped.empty());

    m_Render->SetColor(AccessoryType::Hairs, 0, 2, 30, Engine::Color(0.6f, 0.2f, 0.7f), false);
    ASSERT_EQ(m_Render->StoredColors().size(), 1u);
    EXPECT_EQ(m_Render->StoredColors()[0]->value, 2);
    EXPECT_EQ(m_Render->StoredColorsBackUp(), m_Render->StoredColors());
    // One commit raises the event more than once, so only the last colour received is compared.
    EXPECT_EQ(equipped.back(), m_Render->StoredColors()[0]) << "once for the slot and once for the new colour";

    m_Render->SetChroma(Fixture::c_GlassesGold, AccessoryType::Glasses, true);
    EXPECT_EQ(m_Render->StoredChromasIndexes()[c_Glasses], 0);
}

TEST_F(AvatarRender2024, BakesThreeMapsForHeadAndHandsOnceAFrame) {
    auto look = m_Fixture.DressedLook();
    look->personalizationsIndexes[c_Gloves] = Fixture::c_GlovesWool;
    // Gives the lips a strong red that no other part of this look has to supply, which makes the
    // bake easy to recognise in the pixels read back below.
    look->colors.push_back(std::make_shared<TypedColor>(AccessoryType::Lipstick, 0, 0, 0, Engine::Color(0.9f, 0, 0)));
    m_Render->SetAvatar(*look, false, false);
    // A second change in the same frame only leaves the bake pending; the single Step() that
    // follows does the work for both and clears the flag.
    m_Render->SetColor(AccessoryType::Hairs, 0, 1, 0, Engine::Color(0.1f, 0.1f, 0.1f), false);
    EXPECT_TRUE(m_Render->MustBake());
    Step();
    EXPECT_FALSE(m_Render->MustBake());

    const auto& head = m_Render->RenderTexturesHead();
    const auto& hands = m_Render->RenderTexturesHands();
    for (const auto* maps : {&head, &hands}) {
        for (const Engine::Ref<Engine::RenderTexture>& map : *maps) {
            ASSERT_TRUE(map);
            EXPECT_EQ(map->Width(), 1024);
            EXPECT_EQ(map->Height(), 1024);
        }
    }
    EXPECT_EQ(m_Render->HeadGeo->Materials()[0]->GetTexture("_BaseMap").Get(),
              static_cast<Engine::Texture*>(head[0].Get()));
    // On the hands the baked maps go to material 1, because material 0 is the nails. Map 0 is the
    // base colour and map 2 the normal map.
    EXPECT_EQ(m_Render->HandsGeo->Materials()[1]->GetTexture("_BumpMap").Get(),
              static_cast<Engine::Texture*>(hands[2].Get()));

    // Read back: the lips are the lipstick's red, the cheeks the skin tone, and the gloves are orange.
    const Engine::Bitmap albedo = head[0]->Read();
    const auto pixel = [](const Engine::Bitmap& bitmap, float u, float v) {
        const int x = static_cast<int>(u * bitmap.Width);
        const int y = static_cast<int>(v * bitmap.Height);
        // Four bytes make a pixel and rows follow one another. For u = 0.5 and v = 0.33 on a 1024
        // map, x is 512 and y is 337, so the offset is (337 * 1024 + 512) * 4 = 1382400. The
        // fourth byte is not read.
        const uint8_t* bytes = &bitmap.Bytes[(static_cast<size_t>(y) * bitmap.Width + x) * 4];
        return std::array<int, 3>{bytes[0], bytes[1], bytes[2]};
    };
    const auto lips = pixel(albedo, 0.5f, 0.33f);
    const auto cheek = pixel(albedo, 0.3f, 0.5f);
    EXPECT_GT(lips[0], 200);
    EXPECT_LT(lips[1], 40);
    // A tolerance of 8 accepts 132 to 148, which leaves room for filtering and rounding in the
    // bake.
    EXPECT_NEAR(cheek[0], 140, 8) << "the dressed look's darker skin";
    EXPECT_NEAR(cheek[1], 92, 8);
    const auto glove = pixel(hands[0]->Read(), 0.5f, 0.5f);
    EXPECT_GT(glove[0], 150);
    EXPECT_LT(glove[2], 60);
    const auto finish = hands[1]->Read();
    EXPECT_EQ(finish.Width, 1024);

    // No change, no bake: the same maps stay.
    const Engine::RenderTexture* before = head[0].Get();
    Step();
    EXPECT_EQ(head[0].Get(), before);
}

TEST_F(AvatarRender2024, ReleaseLeavesNoMaterialOrMapBehind) {
    const auto count = [] {
        const auto all = Engine::ObjectStore::All();
        return std::count_if(all.begin(), all.end(), [](const Engine::Ref<Engine::Object>& object) {
            // The store holds objects of many kinds, and the cast yields null for whatever is not
            // a material.
            return dynamic_cast<Engine::Material*>(object.Get()) != nullptr;
        });
    };
    // Taken after the fixture has built its own body, so that body's materials are part of the
    // baseline and do not count as left over.
    const auto materialsBefore = count();
    // Three rounds make a leak add up, so even one material left per round shows as a difference
    // of three.
    for (int round = 0; round < 3; ++round) {
        Engine::Ref<Engine::GameObject> body = Engine::Instantiate(&m_Fixture.BodyTemplate());
        auto render = body->GetComponent<AvatarRender>();
        render->SetAvatar(*m_Fixture.DressedLook(), false, false);
        Step();
        // The renderer releases what it made while its body still exists; the body goes
        // afterwards, and the last Step() lets the deferred destruction finish before the count.
        render->Release();
        Engine::Destroy(body.Get());
        Step();
    }
    EXPECT_EQ(count(), materialsBefore);
}

TEST_F(AvatarRender2024, IncompatibleAccessoriesAreRemovedOnCommitAndHiddenInPreview) {
    // The tall hair declares the top hat incompatible; the top hat declares nothing.
    auto tall = m_Fixture.AccessoryOf(AccessoryType::Hairs, Fixture::c_HairTall);
    auto variable = Engine::Create<AccessoryVariable>();
    variable->SetValue(m_Fixture.AccessoryOf(AccessoryType::Hats, Fixture::c_HatTop));
    tall->Incompatibilities = {variable};
    // This test makes its own body after declaring the rule, because the fixture's renderer
    // already existed before the incompatibility was set.
    Engine::Ref<Engine::GameObject> body = Engine::Instantiate(&m_Fixture.BodyTemplate());
    auto render = body->GetComponent<AvatarRender>();

    render->SetAccessory(Fixture::c_HairTall, AccessoryType::Hairs, false, false);
    // With both flags false, only the returned list matters here. The calls below pass true first
    // to act on the conflict, and the last flag then decides whether the item is hidden for a
    // preview or removed for good.
    const auto fromHat =
        render->CheckIncompatibilities(Fixture::c_HatTop, PersonalizationType::Accessory, c_Hats, false, false);
    ASSERT_EQ(fromHat.size(), 1u) << "the map is symmetric";
    EXPECT_EQ(fromHat[0]->PersonalizationID, "hair_tall");

    render->SetAccessory(Fixture::c_HatTop, AccessoryType::Hats, false, false);
    // The bob replaces the tall hair so that the top hat can be worn without conflict; the tall
    // hair is then only asked about, not put on.
    render->SetAccessory(Fixture::c_HairBob, AccessoryType::Hairs, false, false);
    // Safe to keep across the preview check, which deactivates the model and leaves it in its
    // slot, so that RestoreIncompatibilities can switch it on again.
    Engine::GameObject* hat = render->StoredAccessories()[c_Hats];
    render->CheckIncompatibilities(Fixture::c_HairTall, PersonalizationType::Accessory, c_Hairs, true, true);
    EXPECT_FALSE(hat->ActiveSelf());
    render->RestoreIncompatibilities();
    EXPECT_TRUE(hat->ActiveSelf());

    render->CheckIncompatibilities(Fixture::c_HairTall, PersonalizationType::Accessory, c_Hairs, true, false);
    EXPECT_EQ(render->AccessoriesIndex()[c_Hats], 0);
    EXPECT_EQ(render->AccessoriesPreviewIndexes()[c_Hats], -1);
    // The indexes change at once, but the slot is read as empty only after a frame has passed.
    Step();
    EXPECT_EQ(render->StoredAccessories()[c_Hats], nullptr);

    // This overload judges a given list of positions instead of the renderer's own state. The
    // renderer's hat has just been removed, so "hat_top" can come only from the entry at index 8
    // of this list.
    const std::vector<int> equipped = {0, 0, 0, 0, 0, 0, 0, 0, Fixture::c_HatTop, 0, 0, 0, 0, 0, 0,
                                       0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_THAT(render->CheckIncompatibilities(Fixture::c_HairTall, PersonalizationType::Accessory, c_Hairs, equipped),
                testing::ElementsAre("hat_top"));
    Engine::DestroyImmediate(variable.Get());
}

TEST_F(AvatarRender2024, NewMarksFollowTheSharedSaveList) {
    m_Render->SetNew(Fixture::c_HatCap, PersonalizationType::Accessory, c_Hats, true);
    // The second call repeats the first on purpose: an item already marked must not be entered
    // twice, or unmarking it could leave a copy behind.
    m_Render->SetNew(Fixture::c_HatCap, PersonalizationType::Accessory, c_Hats, true);
    EXPECT_TRUE(m_Render->IsNew(Fixture::c_HatCap, PersonalizationType::Accessory, c_Hats));
    // Bound by reference, so the same name shows the list before and after the mark is removed:
    // the count goes from 1 to 0.
    const auto& ids = CurrentSave().saveSharedReadable.newPersonalizations;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "hat_cap"), 1);
    m_Render->SetNew(Fixture::c_HatCap, PersonalizationType::Accessory, c_Hats, false);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "hat_cap"), 0);

    // A negative position, as an unset slot has, counts as not locked and must not be used as an
    // index.
    EXPECT_FALSE(m_Render->IsLocked(-1, PersonalizationType::Accessory, c_Hats));
    EXPECT_FALSE(m_Render->IsNew(0, PersonalizationType::Blendshape, c_Faces));
    EXPECT_TRUE(m_Render->IsEmpty(0, PersonalizationType::Accessory, c_Lipstick));
    EXPECT_TRUE(m_Render->HasColorsOrChromas(Fixture::c_GlassesRound, PersonalizationType::Accessory, c_Glasses));
    // The kind decides before the type does: with the same skin type, an accessory is not
    // cosmetic, but a chroma is.
    EXPECT_FALSE(AvatarRender::IsCosmetic(PersonalizationType::Accessory, c_Skin));
    EXPECT_TRUE(AvatarRender::IsCosmetic(PersonalizationType::Chroma, c_Skin));
}

TEST_F(AvatarRender2024, HoveringAnItemTellsItsListenersWhichOne) {
    std::vector<const UnlockablePersonalization*> hovered;
    AvatarRender::onHoverUnlockablePersonalization().Subscribe(
        m_Render.Get(), [&hovered](const UnlockablePersonalization* item) { hovered.push_back(item); });

    m_Render->SetHoveredPersonalization(PersonalizationType::Accessory, Fixture::c_HatCap, c_Hats);
    ASSERT_EQ(hovered.size(), 1U);
    EXPECT_EQ(hovered[0],
              m_Render->GetUnlockablePersonalization(PersonalizationType::Accessory, Fixture::c_HatCap, c_Hats).get());
    // Checked separately because the comparison above would also hold if both pointers were null.
    ASSERT_NE(hovered[0], nullptr);

    // A face preset is not an unlockable item, and an unknown kind is a mistake of the caller.
    m_Render->SetHoveredPersonalization(PersonalizationType::Blendshape, 0, c_Faces);
    EXPECT_EQ(hovered.size(), 1U);
    ExpectError("Unknown hovered personalization type");
    m_Render->SetHoveredPersonalization(PersonalizationType::Base, 0, 0);
    EXPECT_EQ(hovered.size(), 1U);
}

TEST_F(AvatarRender2024, RefreshRoutinesRunOneAfterTheOther) {
    Engine::Ref<Engine::GameObject> hostObject = Engine::GameObject::Create("Routines");
    // The manager is initialised before the first refresh starts, so the routines have it in place
    // when they run.
    hostObject->AddComponent<BehaviourManager>(Engine::Edition::ZR2024)->InitQv();
    std::vector<int> committedHats;
    Engine::Owner listener;
    AvatarRender::OnSetEquippedPersonalization().Subscribe(
        &listener, [&](int value, PersonalizationType kind, int type) {
            // The event covers each kind of item, and type numbers are only meaningful together
            // with the kind, so both are compared.
            if (kind == PersonalizationType::Accessory && type == c_Hats) {
                committedHats.push_back(value);
            }
        });
    m_Render->StartRefresh(m_Render->SetAccessoryRefresh(Fixture::c_HatCap, AccessoryType::Hats, false));
    m_Render->StartRefresh(m_Render->SetAccessoryRefresh(Fixture::c_HatTop, AccessoryType::Hats, false));
    // The second refresh has been requested but has committed nothing yet: it waits for the first
    // instead of running beside it.
    EXPECT_THAT(committedHats, testing::ElementsAre(Fixture::c_HatCap));
    EXPECT_FALSE(m_Body->ActiveSelf()) << "hidden during its frame";
    Step(3);
    // Each refresh commits its hat twice, once on starting and once after its hidden frame. The
    // order cap, cap, top, top proves that they do not overlap; interleaved routines would give
    // cap, top, cap, top.
    EXPECT_THAT(committedHats,
                testing::ElementsAre(Fixture::c_HatCap, Fixture::c_HatCap, Fixture::c_HatTop, Fixture::c_HatTop));
    EXPECT_TRUE(m_Body->ActiveSelf());
    EXPECT_EQ(m_Render->AccessoriesPreviewIndexes()[c_Hats], Fixture::c_HatTop);
}

}  // namespace
}  // namespace Quorvel::ZR2024

namespace Quorvel::ZR2024 {
namespace {

/// A customisation screen that counts its preview cycles.
class FakePreviewCycle : public IAnimationPreviewCycle {
public:
    void StartPreviewAnimations() override { ++started; }
    void StopPreviewAnimations() override { ++stopped; }

    int started = 0;
    int stopped = 0;
};

/// With the 2024 avatar manager, whose genre table has Pop and Rock only.
class AvatarRender2024Animations : public AvatarRender2024 {
protected:
    // The base constructor has already made the body and renderer, so the animator and menu
    // controller can be attached here.
    AvatarRender2024Animations() {
        Engine::Ref<Engine::GameObject> managerObject = Engine::GameObject::Create("AvatarManager");
        m_Manager = managerObject->AddComponent<AvatarManager>(Engine::Edition::ZR2024);
        // The order fixes the table's positions: Pop at 0 and Rock at 1, which the test below
        // relies on when it indexes the table.
        for (Genre genre : {Genre::Pop, Genre::Rock}) {
            m_Manager->overrideControllers.push_back({genre, Engine::Create<Engine::AnimatorOverrideController>()});
        }
        IAnimationPreviewCycle::SetInstance(m_Cycle);
        m_Render->animator = m_Body->AddComponent<Engine::Animator>();
        m_Render->overrideControllerMenu = Engine::Create<Engine::AnimatorOverrideController>();
    }

    Engine::Ref<AvatarManagerBase> m_Manager;
    std::shared_ptr<FakePreviewCycle> m_Cycle = std::make_shared<FakePreviewCycle>();
};

TEST_F(AvatarRender2024Animations, ADanceGoesIntoTheGenreTableAndAPreviewPlaysItUntilReset) {
    const auto dance = m_Render->SetAnimations(1, PersonalizableAnimationType::Rock, true);
    ASSERT_NE(dance, nullptr);
    // Even a preview writes the dance's controller into the manager's table, which is why the
    // reset has to put the committed one back there as well as on the animator.
    EXPECT_EQ(m_Manager->overrideControllers[1].controller, dance->animatorOverride);
    EXPECT_EQ(m_Cycle->started, 1);
    EXPECT_TRUE(m_Render->IsPreviewingAnimations());
    EXPECT_EQ(m_Render->animator->Controller().Get(), dance->animatorOverride.Get());
    // Position 1 in this list is the Rock dance, still 0 because nothing has been committed.
    EXPECT_EQ(m_Render->StoredAnimationsIndexes()[1], 0);

    m_Render->ResetAnimationPreview(PersonalizableAnimationType::Rock);
    EXPECT_EQ(m_Cycle->stopped, 1);
    EXPECT_FALSE(m_Render->IsPreviewingAnimations());
    EXPECT_EQ(m_Render->animator->Controller().Get(), m_Render->overrideControllerMenu.Get());
    EXPECT_NE(m_Manager->overrideControllers[1].controller, dance->animatorOverride) << "the committed dance is back";

    // Electro has no pair in the table: a preview changes nothing; a commit still records the position.
    m_Render->SetAnimations(1, PersonalizableAnimationType::Electro, true);
    // Still one start, from the Rock preview: a genre without a table entry must not begin a
    // preview cycle.
    EXPECT_EQ(m_Cycle->started, 1);
    m_Render->SetAnimations(1, PersonalizableAnimationType::Electro, false);
    EXPECT_EQ(m_Render->StoredAnimationsIndexes()[3], 1);
}

TEST_F(AvatarRender2024, CommittedChangesTellTheScreensWhatChanged) {
    auto changed = Engine::Create<Quorvel::DataAssets::Variables::StringOnChangeVariable>();
    m_Render->CustomizationSet = changed;
    m_Render->SetPersonalization(PersonalizationType::Accessory, 0, c_Hats, false);
    // The variable holds an optional that is empty until the first real change, so an empty value
    // proves that nothing was announced.
    EXPECT_FALSE(changed->Value().has_value()) << "position 0 is no real change";
    m_Render->SetPersonalization(PersonalizationType::Accessory, Fixture::c_HatCap, c_Hats, false);
    // An accessory is announced by the name of its type, whereas a skin always reads "Skins".
    EXPECT_EQ(changed->Value(), "Hats");
    m_Render->SetPersonalization(PersonalizationType::Skin, Fixture::c_SkinRocker, -1, false);
    EXPECT_EQ(changed->Value(), "Skins");

    const auto face =
        m_Render->SetPersonalization(PersonalizationType::Blendshape, Fixture::c_FaceLong, c_Faces, false);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->PersonalizationID, "face_long");
    // A skin has just been committed, yet the query still answers -1, so callers cannot use it to
    // find the worn skin.
    EXPECT_EQ(m_Render->GetPersonalizationIndex(PersonalizationType::Skin, -1), -1);

    // The failing call logs two errors, so both are announced before it, and it returns null
    // instead of an item.
    ExpectError("Personalization type not implemented");
    ExpectError("Personalization not implemented");
    EXPECT_EQ(m_Render->SetPersonalization(PersonalizationType::Base, 1, 0, false), nullptr);
}

TEST_F(AvatarRender2024, ALockedChromaIsShownAsTheFirstAndCommittedAsIt) {
    // A story chroma that the story has not unlocked.
    auto body = Engine::Instantiate(&m_Fixture.BodyTemplate());
    auto render = body->GetComponent<AvatarRender>();
    const auto glasses =
        render->GetUnlockablePersonalization(PersonalizationType::Accessory, Fixture::c_GlassesRound, c_Glasses);
    auto gold = std::static_pointer_cast<Accessory>(glasses)->chromas[1]->Value();
    // The flag is set on the chroma object that the renderer itself looks up, so the lock applies
    // to the calls below.
    gold->IsStorySpecific = true;
    render->SetAccessory(Fixture::c_GlassesRound, AccessoryType::Glasses, false, false);

    render->SetChroma(Fixture::c_GlassesGold, AccessoryType::Glasses, true);
    // The returned list is temporary, so this reference relies on the worn glasses keeping the
    // material alive and on both chroma calls changing it in place.
    const Engine::Material& frame = *render->GetAccessoryMaterials(AccessoryType::Glasses)[0];
    EXPECT_EQ(frame.GetFloat("_IsChromas"), 1.0f) << "previewing that very chroma shows it";
    render->SetChroma(Fixture::c_GlassesGold, AccessoryType::Glasses, false);
    // The commit stores 0, not the locked position, so the saved look agrees with the plain
    // glasses on screen.
    EXPECT_EQ(render->StoredChromasIndexes()[c_Glasses], 0);
    EXPECT_EQ(frame.GetFloat("_IsChromas"), 0.0f);
}

TEST_F(AvatarRender2024, ACaptureFillsTheLooksPreviewAtTheCamerasSize) {
    Engine::Ref<Engine::GameObject> eye = Engine::GameObject::Create("Eye");
    // Three units back along z, so that the body at the origin lies in front of the camera.
    eye->GetTransform()->SetLocalPosition({0, 0, -3});
    auto camera = eye->AddComponent<Engine::Camera>();
    auto target = Engine::RenderTexture::Create(128, 160);
    camera->SetTargetTexture(target.Get());
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    // A plain blue that can be told from the avatar, so one pixel is enough to separate background
    // from body.
    camera->SetBackgroundColor(Engine::Color(0, 0, 1, 1));
    m_Render->Camera = camera;
    m_Render->SetAvatar(*m_Fixture.DressedLook(), false, false);
    // Gives the pending bake its frame, so the capture shows the finished textures.
    Step();

    AvatarSavedData look;
    // A new look's preview starts 256 wide, so the 128 read afterwards shows that the capture
    // adopts the size of the camera's target.
    EXPECT_EQ(look.GetAvatarPreview().Width(), 256);
    m_Render->CaptureTexture2D(look);
    Engine::Texture2D& preview = look.GetAvatarPreview();
    EXPECT_EQ(preview.Width(), 128);
    EXPECT_EQ(preview.Height(), 160);
    EXPECT_EQ(preview.GetPixel(2, 2), Engine::Color(0, 0, 1, 1)) << "the background";
    // The centre of the 128 by 160 picture, where the head covers the background; the pixel at (2,
    // 2) lies in a corner that the avatar does not reach.
    EXPECT_NE(preview.GetPixel(64, 80), Engine::Color(0, 0, 1, 1)) << "the head";
    // The capture must leave no active render target behind, or later drawing and reading would
    // use this one, which is destroyed just below.
    EXPECT_EQ(Engine::RenderTexture::Active(), nullptr);
    Engine::DestroyImmediate(target.Get());
}

TEST_F(AvatarRender2024, TheFeatFlagReachesTheBodyAndTheModelsWornNow) {
    m_Render->SetAccessory(Fixture::c_HatCap, AccessoryType::Hats, false, false);
    m_Render->SetInGameFeat(true);
    EXPECT_EQ(m_Render->HeadGeo->Materials()[0]->GetFloat("_IsFeat"), 1.0f);
    EXPECT_EQ(m_Render->EyesGeo[1]->Materials()[0]->GetFloat("_IsFeat"), 1.0f);
    EXPECT_EQ(m_Render->GetAccessoryMaterials(AccessoryType::Hats)[0]->GetFloat("_IsFeat"), 1.0f);
    m_Render->SetAccessory(Fixture::c_HatTop, AccessoryType::Hats, false, false);
    // The flag is written to the models worn at the time of the call and is not remembered: a hat
    // put on later starts at 0, so SetInGameFeat has to be called again after changing clothes.
    EXPECT_EQ(m_Render->GetAccessoryMaterials(AccessoryType::Hats)[0]->GetFloat("_IsFeat"), 0.0f);
}

TEST_F(AvatarRender2024, ABeardTakesTheSkeletonOfTheBodysRendererThatSharesItsMesh) {
    // The body carries a rigged copy of the beard's mesh; the beard prop comes without bones, last in the tree.
    const Engine::Ref<Engine::Mesh> mesh = Engine::Mesh::Create(*m_Render->HeadGeo->SharedMesh());
    Engine::Ref<Engine::GameObject> rig = Engine::GameObject::Create("BeardRig", m_Body->GetTransform());
    auto rigged = rig->AddComponent<Engine::SkinnedMeshRenderer>();
    rigged->SetSharedMesh(mesh.Get());
    // A single bone, the body's own transform, is enough to recognise the skeleton once it has
    // been handed to the beard.
    rigged->SetBones({m_Body->GetTransform()});
    rigged->SetRootBone(m_Body->GetTransform());
    Engine::Ref<Engine::GameObject> prop = Engine::GameObject::Create("Beard", m_Body->GetTransform());
    auto beard = prop->AddComponent<Engine::SkinnedMeshRenderer>();
    beard->SetSharedMesh(mesh.Get());

    m_Render->RetargetBeardsBones(AccessoryType::Beards, {beard});
    // Checked as fatal because the next line reads the first bone.
    ASSERT_EQ(beard->Bones().size(), 1u);
    EXPECT_EQ(beard->Bones()[0].Get(), m_Body->GetTransform());
    EXPECT_EQ(beard->RootBone().Get(), m_Body->GetTransform());
    Engine::DestroyImmediate(mesh.Get());
}

/// The gallery's scene: its buttons preview a random look, and undo gives the look back.
class Renderer2024Scene : public Testing::EngineFixture {};

TEST_F(Renderer2024Scene, ARandomLookIsPreviewedThenUndoneThroughTheButtons) {
    OpenGalleryScene("avatar/Renderer2024");
    auto stage = Find("Singer")->GetComponent<Gallery::Renderer2024Stage>();
    const auto render = stage->Render();
    ASSERT_TRUE(render);
    // Copies, not references, so they keep the state from before the buttons are pressed.
    const auto committed = render->AccessoriesIndex();
    const auto colors = render->StoredColors();

    Tap("Random");
    Step();
    // The random look has to change the hat for the undo to be visible, while the committed list
    // stays exactly as it was.
    EXPECT_NE(render->AccessoriesPreviewIndexes()[c_Hats], committed[c_Hats]);
    EXPECT_EQ(render->AccessoriesIndex(), committed);
    Tap("Undo");
    Step();
    EXPECT_EQ(render->AccessoriesPreviewIndexes()[c_Hats], committed[c_Hats]);
    EXPECT_EQ(render->StoredColors(), colors);

    // After the undo a new preview is drawn, and Keep turns it into the committed look; the whole
    // list is compared because it is not known which slots the draw changes.
    Tap("Random");
    Tap("Keep");
    Step();
    EXPECT_NE(render->AccessoriesIndex(), committed);
    EXPECT_FALSE(render->RenderTexturesHead()[0]->Read().Bytes.empty());
}

}  // namespace
}  // namespace Quorvel::ZR2024
