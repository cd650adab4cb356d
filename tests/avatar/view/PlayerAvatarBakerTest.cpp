/*
 * Checks what the baker leaves in the avatar's materials by changing the view, letting a Step run
 * the bake and reading pixels or render states back. Edits only take effect in the textures at
 * that Step, so several edits in one frame share a bake. Other tests count live bakes, textures
 * and materials, to show that pooled objects go back and are used again, also when two avatars
 * exist and one is released.
 */
#include <gtest/gtest.h>

#include "avatar/bake/PlayerAvatarBaker.h"
#include "avatar/model/TypedColor.h"
#include "avatar/props/AccessoryProp.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "tests/avatar/bake/BakeTesting.h"
#include "tests/avatar/view/ViewFixture.h"

namespace Quorvel {
namespace {

using Engine::Color;

class PlayerAvatarBakerTest : public ViewFixture {
protected:
    /// The scarf prop's frame material, as its bake left it.
    Engine::Ref<Engine::Material> ScarfMaterial() {
        return m_View->GetAccessoryMaterials(AccessoryType::NeckClothes).front();
    }

    static Color AlbedoOf(Engine::Material& material) {
        // A baked albedo is a RenderTexture, so the cast tells it from a texture loaded as an
        // asset. On a mismatch the failure is recorded and a transparent black returned, and the
        // test goes on without touching a null pointer.
        auto* baked = dynamic_cast<Engine::RenderTexture*>(material.GetTexture("_Albedo").Get());
        if (baked == nullptr) {
            ADD_FAILURE() << material.Name() << " shows no baked albedo";
            return Color(0, 0, 0, 0);
        }
        return ReadPixel(*baked, 100, 100);
    }

    static std::shared_ptr<TypedColor> Colour(AccessoryType type, int subColor, const Color& color) {
        return std::make_shared<TypedColor>(type, subColor, 1, color);
    }
};

TEST_F(PlayerAvatarBakerTest, LipMakeUpIsBakedIntoTheLowerFaceAndTheHandsKeepTheirOwnLayer) {
    m_View->InitFromModel(MakeModel().get());
    Step();
    // Row 100 lies in the lower face and row 900 in the upper one, so the two readings tell where
    // the lip colour went.
    const Color bare = HeadAlbedoAt(*m_View, 512, 100);
    ExpectPixel(*dynamic_cast<Engine::RenderTexture*>(m_View->HandsMaterial()->GetTexture("_Albedo").Get()), 10, 10,
                Color(1, 1, 1));

    std::shared_ptr<AvatarModel> model = MakeModel();
    model->SetAccessory(AccessoryType::LipsMakeUp, Id("LM_Red"));
    model->SetColor(AccessoryType::LipsMakeUp, 0, Colour(AccessoryType::LipsMakeUp, 0, Color(0.9f, 0.1f, 0.2f)));
    m_View->InitFromModel(model.get());
    Step();
    const Color lips = HeadAlbedoAt(*m_View, 512, 100);
    EXPECT_NE(lips, bare);
    EXPECT_NEAR(lips.r, 0.9f, 0.02f);
    EXPECT_NEAR(lips.g, 0.1f, 0.02f);
    // The upper face keeps the skin.
    EXPECT_NEAR(HeadAlbedoAt(*m_View, 512, 900).g, 1.0f, 0.02f);
    // The make-up does not take the place of the skin: the head's own albedo slot still holds the
    // skin's texture.
    EXPECT_EQ(m_View->HeadMaterial()->GetTexture("_Albedo")->Name(), "Default_SK_Light_Albedo");
}

TEST_F(PlayerAvatarBakerTest, ThreeColourChangesInOneFrameGiveOneBake) {
    m_View->InitFromModel(MakeModel().get());
    Step();
    // The bake of the first look must have expired before counting, or it would be added to the
    // one expected below.
    Wait(1.2);
    ASSERT_EQ(LiveBakes(), 0);

    const std::shared_ptr<Accessory> scarf = Item("NC_Scarf");
    m_View->SetColor(scarf, 0, Colour(AccessoryType::NeckClothes, 0, Color(1, 0, 0)));
    m_View->SetColor(scarf, 0, Colour(AccessoryType::NeckClothes, 0, Color(0, 1, 1)));
    // The last colour wins. A blue near 0 rules out the cyan set just before, whose blue is 1.
    m_View->SetColor(scarf, 0, Colour(AccessoryType::NeckClothes, 0, Color(1, 1, 0)));
    Step();
    EXPECT_EQ(LiveBakes(), 1);
    const Color baked = AlbedoOf(*ScarfMaterial());
    EXPECT_NEAR(baked.r, 1.0f, 0.02f);
    EXPECT_NEAR(baked.b, 0.0f, 0.02f);
    // The copy lives a second.
    Wait(1.2);
    EXPECT_EQ(LiveBakes(), 0);
}

TEST_F(PlayerAvatarBakerTest, AChromaReplacesTheFreeColours) {
    std::shared_ptr<AvatarModel> model = MakeModel();
    model->SetColor(AccessoryType::NeckClothes, 0, Colour(AccessoryType::NeckClothes, 0, Color(1, 0, 0)));
    m_View->InitFromModel(model.get());
    Step();
    EXPECT_NEAR(AlbedoOf(*ScarfMaterial()).r, 1.0f, 0.02f);

    // The chroma's own colour is blue, so red drops to 0 while it is on. The red set in the look
    // stays stored underneath: removing the chroma brings it back without another SetColor.
    m_View->SetChroma(Item("NC_Scarf"), 0);
    Step();
    const Color chroma = AlbedoOf(*ScarfMaterial());
    EXPECT_NEAR(chroma.r, 0.0f, 0.02f);
    EXPECT_NEAR(chroma.b, 1.0f, 0.02f);

    m_View->RemoveChroma(Item("NC_Scarf"));
    Step();
    EXPECT_NEAR(AlbedoOf(*ScarfMaterial()).r, 1.0f, 0.02f);
}

TEST_F(PlayerAvatarBakerTest, HairWithAFaceLayerPaintsTheFaceUntilAStyleWithoutOneReplacesIt) {
    std::shared_ptr<AvatarModel> model = MakeModel();
    model->SetAccessory(AccessoryType::Hairs, Id("HA_Bob"));
    model->SetColor(AccessoryType::Hairs, 0, Colour(AccessoryType::Hairs, 0, Color(0.2f, 0.1f, 0.0f)));
    m_View->InitFromModel(model.get());
    Step();
    // The bob has a layer for the face, which puts the hair type into the head's bake list. The
    // upper face then takes the hair colour, with red at 0.2 where bare skin gives 1.
    ASSERT_TRUE(m_View->Baker()->HeadList().Contains(AccessoryType::Hairs));
    EXPECT_NEAR(HeadAlbedoAt(*m_View, 512, 900).r, 0.2f, 0.02f);

    m_View->SetAccessory(Item("HA_Short"));
    Step();
    // The type must leave the list when the new style has no face layer, or the old hair colour
    // would stay painted on the skin.
    EXPECT_FALSE(m_View->Baker()->HeadList().Contains(AccessoryType::Hairs));
    EXPECT_NEAR(HeadAlbedoAt(*m_View, 512, 900).r, 1.0f, 0.02f);
}

TEST_F(PlayerAvatarBakerTest, GlassesGetAnOpaqueFrameAndATransparentLens) {
    std::shared_ptr<AvatarModel> model = MakeModel();
    model->SetAccessory(AccessoryType::Glasses, Id("GA_Round"));
    m_View->InitFromModel(model.get());
    Step();
    const Engine::Ref<AccessoryProp> glasses = m_View->EquippedProps().at(AccessoryType::Glasses)->Props().front();
    const Engine::Ref<Engine::Material> lens = glasses->LensesMaterial();
    ASSERT_TRUE(lens);
    // One prop carries two kinds of material. The lens sits in queue 3000, while the frame stays
    // in 2000 with the specular setup.
    EXPECT_EQ(lens->RenderQueue(), 3000);
    EXPECT_EQ(lens->GetInt("_SrcBlend"), 5);
    EXPECT_EQ(lens->GetInt("_DstBlend"), 10);
    EXPECT_FLOAT_EQ(lens->GetFloat("_Cull"), 0.0f);
    const Engine::Ref<Engine::Material> frame = glasses->Materials().front();
    EXPECT_EQ(frame->RenderQueue(), 2000);
    EXPECT_TRUE(frame->IsKeywordEnabled("_SPECULAR_SETUP"));
    EXPECT_EQ(frame->GetInt("_IsMetallic"), 0);
}

TEST_F(PlayerAvatarBakerTest, RepeatedEditsLeaveAsManyRenderTexturesAndMaterialsAsTheFirstRound) {
    const std::shared_ptr<Accessory> scarf = Item("NC_Scarf");
    const auto editRound = [&] {
        for (int edit = 0; edit < 6; ++edit) {
            // The float divisor matters, as integer division would give 0 for all six edits. Red
            // runs from 0 to 5 / 6, so each edit needs a new bake, while lips and hair alternate
            // between a style with a layer and one without.
            m_View->SetColor(scarf, 0, Colour(AccessoryType::NeckClothes, 0, Color(edit / 6.0f, 0, 0)));
            m_View->SetAccessory(Item(edit % 2 == 0 ? "LM_Red" : "LM_None"));
            m_View->SetAccessory(Item(edit % 2 == 0 ? "HA_Bob" : "HA_Short"));
            Step();
        }
        // Each round ends on the default look and waits until the short-lived bake copies are
        // gone, so that the counts are taken in the same state.
        m_View->InitFromModel(MakeModel().get());
        Step();
        Wait(1.2);
    };
    m_View->InitFromModel(MakeModel().get());
    // The first round fills the pools with what a look needs at most.
    editRound();
    const int textures = CountLive<Engine::RenderTexture>();
    const int materials = CountLive<Engine::Material>();

    // Three more rounds make 18 edits. A single texture or material lost per edit would raise the
    // count by 18, so the comparison is exact.
    for (int round = 0; round < 3; ++round) {
        editRound();
    }
    EXPECT_EQ(CountLive<Engine::RenderTexture>(), textures);
    EXPECT_EQ(CountLive<Engine::Material>(), materials);
}

TEST_F(PlayerAvatarBakerTest, AfterOneAvatarIsReleasedTheOtherKeepsItsTexturesAndRebakesFromNewPools) {
    const Engine::Ref<PlayerAvatarView> other = MakeView();
    m_View->InitFromModel(MakeModel().get());
    other->InitFromModel(MakeModel().get());
    Step();
    const Engine::Ref<Engine::Texture> kept = other->HeadMaterial()->GetTexture("_Albedo");

    m_View->Release();
    Step();
    // A Ref to a destroyed object tests false, so this shows that releasing the first avatar did
    // not destroy a texture the second still uses. The line after it shows that the slot was not
    // refilled either.
    EXPECT_TRUE(kept);
    EXPECT_EQ(other->HeadMaterial()->GetTexture("_Albedo"), kept);

    // The remaining avatar must still be able to bake after the release, here a blue scarf.
    other->SetColor(Item("NC_Scarf"), 0, Colour(AccessoryType::NeckClothes, 0, Color(0, 0, 1)));
    Step();
    EXPECT_NEAR(AlbedoOf(*other->GetAccessoryMaterials(AccessoryType::NeckClothes).front()).b, 1.0f, 0.02f);
}

TEST_F(PlayerAvatarBakerTest, ARebakeThatMakesNothingLeavesNoPooledTextureInTheMaterial) {
    m_View->InitFromModel(MakeModel().get());
    Step();
    const Engine::Ref<Engine::Material> nails = m_View->NailsMaterial();
    const Engine::Ref<Engine::Texture> baked = nails->GetTexture("_Albedo");
    ASSERT_TRUE(dynamic_cast<Engine::RenderTexture*>(baked.Get()));

    // Bare nails have no texture set: the texture goes back to its pool, and the next 256-pixel bake takes it.
    m_View->SetAccessory(Item("NA_None"));
    Step();
    EXPECT_FALSE(nails->GetTexture("_Albedo"));
    m_View->SetAccessory(Item("NA_Plain"));
    Step();
    // Comparing the object itself, and not just its size, proves that the pooled texture was
    // reused.
    EXPECT_EQ(nails->GetTexture("_Albedo"), baked);
}

TEST_F(PlayerAvatarBakerTest, TextureSizesFollowTheType) {
    using Size = TextureBaker::TextureSize;
    // Being on the face does not settle the size: eyebrows are baked at 1024 but eyelashes at 256.
    const std::vector<std::pair<AccessoryType, Size>> cases{
        {AccessoryType::Skin, Size::_1024},     {AccessoryType::LipsMakeUp, Size::_1024},
        {AccessoryType::Eyebrows, Size::_1024}, {AccessoryType::Eyelashes, Size::_256},
        {AccessoryType::Nails, Size::_256},     {AccessoryType::HandJewels, Size::_256},
        {AccessoryType::Pupils, Size::_512},    {AccessoryType::Microphone, Size::_512},
    };
    for (const auto& [type, size] : cases) {
        // The type's number is added to the message so that a failure tells which row it came
        // from.
        EXPECT_EQ(PlayerAvatarBaker::GetTextureSize(type), size) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace Quorvel
