/*
 * Checks how the avatar view turns a look into props, blend shapes, colours and material states.
 * Tests either apply a whole AvatarModel through InitFromModel or change one item at a time, then
 * read the view's maps and materials. Props are equipped and weights written at once, whereas
 * baking and the destruction of old props wait for a Step, so the place of each Step matters. The
 * view keeps its own colours, chromas and hidden props between calls, and several tests check that
 * a new look or an edit clears them properly.
 */
#include <gtest/gtest.h>

#include "avatar/catalogue/CustoBlendshape.h"
#include "avatar/model/TypedColor.h"
#include "avatar/props/AccessoryProp.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/avatar/view/ViewFixture.h"

namespace Quorvel {
namespace {

using Engine::Color;

class PlayerAvatarViewTest : public ViewFixture {
protected:
    /// Blend shape 0 of the first renderer of the hair prop: the flattening.
    float HairFlattening() const {
        // A missing hair prop is reported as a failure. The -1 returned with it cannot be mistaken
        // for a real result, since the tests expect 0 or 100.
        const auto hairs = m_View->EquippedProps().find(AccessoryType::Hairs);
        if (hairs == m_View->EquippedProps().end() || hairs->second->Props().empty()) {
            ADD_FAILURE() << "no hair props";
            return -1.0f;
        }
        return hairs->second->Props().front()->RendererEntries().front().SkinnedMeshRenderer()->GetBlendShapeWeight(0);
    }

    // Starts from the fixture's default model and overrides only the listed types, so a test names
    // just the items it is about.
    std::shared_ptr<AvatarModel> Look(std::initializer_list<std::pair<AccessoryType, const char*>> items) const {
        std::shared_ptr<AvatarModel> model = MakeModel();
        for (const auto& [type, name] : items) {
            model->SetAccessory(type, Id(name));
        }
        return model;
    }
};

TEST_F(PlayerAvatarViewTest, AWholeLookOfZerosTakesEveryDefaultAndPutsPropsOnTheirLocators) {
    // The layer is set before the look is applied, because the props take it over when they are
    // put on.
    m_View->GetGameObject()->SetLayer(Engine::LayerByName("Model"));
    m_View->InitFromModel(MakeModel().get());

    const auto& equipped = m_View->EquippedProps();
    ASSERT_TRUE(equipped.contains(AccessoryType::Hairs));
    // The look names no hair of its own, so the short style worn here is the default for the type.
    EXPECT_EQ(equipped.at(AccessoryType::Hairs)->CustoID(), Id("HA_Short"));
    const Engine::Ref<AccessoryProp> hair = equipped.at(AccessoryType::Hairs)->Props().front();
    EXPECT_EQ(hair->GetTransform()->Parent()->GetGameObject()->Name(), "Loc_Hairs");
    // Props are drawn by whichever camera draws the avatar.
    EXPECT_EQ(hair->GetGameObject()->Layer(), Engine::LayerByName("Model"));
    // Texture-only types get no list, and the empty hat an empty one; the scarf has its prop.
    EXPECT_FALSE(equipped.contains(AccessoryType::Nails));
    ASSERT_TRUE(equipped.contains(AccessoryType::Hat));
    EXPECT_TRUE(equipped.at(AccessoryType::Hat)->Props().empty());
    EXPECT_TRUE(equipped.contains(AccessoryType::NeckClothes));
    // InitFromModel has put the props on but only asked for a bake. The next Step carries it out
    // and clears the request.
    EXPECT_TRUE(m_View->ShouldBake());
    Step();
    EXPECT_FALSE(m_View->ShouldBake());
}

TEST_F(PlayerAvatarViewTest, FaceShapesWriteTheirWeightsIntoTheHead) {
    std::shared_ptr<AvatarModel> model = MakeModel();
    model->SetBlendshape(BlendshapeType::FaceShapes, Id("FS_Oval"));
    m_View->InitFromModel(model.get());
    // No Step comes before these checks: the oval shape's weights, 80 and 30, are written into the
    // head during InitFromModel.
    EXPECT_FLOAT_EQ(m_View->HeadRenderer->GetBlendShapeWeight(0), 80.0f);
    EXPECT_FLOAT_EQ(m_View->HeadRenderer->GetBlendShapeWeight(1), 30.0f);

    // The error is announced before the call that logs it. A null shape must end in this message
    // and not in a crash.
    ExpectError("SetBlendshape RenderersValid : True");
    m_View->SetBlendshape(nullptr);
}

TEST_F(PlayerAvatarViewTest, AFlatteningHatFlattensTheHairAndTheEmptyHatLetsItUp) {
    // A whole look settles the effects between items by itself, so the hair is already flat
    // without a further call.
    m_View->InitFromModel(Look({{AccessoryType::Hat, "HT_Flat"}}).get());
    EXPECT_FLOAT_EQ(HairFlattening(), 100.0f);

    const std::shared_ptr<AvatarModel> bare = Look({{AccessoryType::Hat, "HT_None"}});
    m_View->SetAccessory(Item("HT_None"));
    // After a single change the alterations are worked out in a separate call, which takes the
    // whole model because the hair depends on the hat and on whether that hat is hidden.
    m_View->ManageAccessoryAlterations(Item("HT_None"), bare.get());
    EXPECT_FLOAT_EQ(HairFlattening(), 0.0f);

    // A hidden hat leaves new hair up.
    std::shared_ptr<AvatarModel> hidden = Look({{AccessoryType::Hat, "HT_Flat"}, {AccessoryType::Hairs, "HA_Bob"}});
    hidden->HideAccessory(AccessoryType::Hat);
    m_View->SetAccessory(Item("HA_Bob"));
    m_View->ManageAccessoryAlterations(Item("HA_Bob"), hidden.get());
    EXPECT_FLOAT_EQ(HairFlattening(), 0.0f);
}

TEST_F(PlayerAvatarViewTest, CoveringGlovesMakeTheNailsInvisibleUnlessTheyAreHidden) {
    m_View->InitFromModel(Look({{AccessoryType::Gloves, "GL_Cover"}}).get());
    // This material is fetched once and read to the end, so the test relies on the view changing
    // it in place instead of putting in a new one.
    const Engine::Ref<Engine::Material> nails = m_View->NailsMaterial();
    ASSERT_TRUE(nails);
    EXPECT_EQ(nails->GetColor("_BaseColor"), Color(0, 0, 0, 0));
    EXPECT_EQ(nails->RenderQueue(), 3000);
    EXPECT_TRUE(nails->IsKeywordEnabled("_SURFACE_TYPE_TRANSPARENT"));

    std::shared_ptr<AvatarModel> hidden = Look({{AccessoryType::Gloves, "GL_Cover"}});
    hidden->HideAccessory(AccessoryType::Gloves);
    m_View->SetAccessory(Item("NA_Plain"));
    m_View->ManageAccessoryAlterations(Item("NA_Plain"), hidden.get());
    // Everything the invisible state changed has to be put back: colour, queue, render type and
    // depth writing. A forgotten one would leave the nails drawn wrongly.
    EXPECT_EQ(nails->GetColor("_BaseColor"), Color(1, 1, 1, 1));
    EXPECT_EQ(nails->RenderQueue(), 2000);
    EXPECT_EQ(nails->GetTag("RenderType"), "Opaque");
    EXPECT_EQ(nails->GetInt("_ZWrite"), 1);

    // The nails' own bake agrees once the gloves' props are off.
    m_View->HideAccessory(AccessoryType::Gloves);
    Step();
    EXPECT_EQ(nails->RenderQueue(), 2000);
    m_View->ShowHiddenAccessories(AccessoryType::Gloves);
    // Showing the gloves is followed by equipping the nails again, which asks for a new bake. That
    // bake sees the gloves on and makes the nails transparent, so the queue returns to 3000.
    m_View->SetAccessory(Item("NA_Plain"));
    Step();
    EXPECT_EQ(nails->RenderQueue(), 3000);
}

TEST_F(PlayerAvatarViewTest, EquippingTheSameAccessoryKeepsItsPropsAndAnotherReplacesThem) {
    m_View->SetAccessory(Item("HA_Bob"));
    const Engine::Ref<AccessoryProp> first = m_View->EquippedProps().at(AccessoryType::Hairs)->Props().front();
    m_View->SetAccessory(Item("HA_Bob"));
    // Equipping the worn item again must not rebuild it: the prop is the same object as before.
    EXPECT_EQ(m_View->EquippedProps().at(AccessoryType::Hairs)->Props().front(), first);

    m_View->SetAccessory(Item("HA_Short"));
    // The replaced prop is gone only after the Step, and the Ref to it then tests false.
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(m_View->EquippedProps().at(AccessoryType::Hairs)->CustoID(), Id("HA_Short"));
}

TEST_F(PlayerAvatarViewTest, HiddenPropsAreSwitchedOffAndOnAgain) {
    m_View->SetAccessory(Item("HT_Flat"));
    const Engine::Ref<AccessoryProp> hat = m_View->EquippedProps().at(AccessoryType::Hat)->Props().front();
    m_View->HideAccessory(AccessoryType::Hat);
    // Hiding switches the prop off but does not destroy it, so the same Ref can be checked again
    // once it is shown.
    EXPECT_FALSE(hat->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(m_View->HiddenProps().contains(AccessoryType::Hat));
    // Types without props are never hidden.
    m_View->HideAccessory(AccessoryType::Nails);
    EXPECT_FALSE(m_View->HiddenProps().contains(AccessoryType::Nails));

    m_View->ShowHiddenAccessories(AccessoryType::Hat);
    EXPECT_TRUE(hat->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(m_View->HiddenProps().empty());
}

TEST_F(PlayerAvatarViewTest, ColoursComeFromTheLookThenThePaletteThenWhite) {
    const std::shared_ptr<Accessory> scarf = Item("NC_Scarf");
    // Nothing is stored yet, so the scarf's green comes from its palette.
    EXPECT_EQ(m_View->GetColor(*scarf, 0), Color(0, 1, 0));
    m_View->SetColor(scarf, 0, std::make_shared<TypedColor>(AccessoryType::NeckClothes, 0, 3, Color(1, 0, 0)));
    EXPECT_EQ(m_View->GetColor(*scarf, 0), Color(1, 0, 0));
    // No palette for the second colour, and an accessory without a colour is white whatever is stored.
    EXPECT_EQ(m_View->GetColor(*scarf, 1), Color::White());
    // Item hands out the shared catalogue entry and not a copy, so the flag must be set back
    // before the palette check below.
    scarf->hasColor = false;
    EXPECT_EQ(m_View->GetColor(*scarf, 0), Color::White());
    scarf->hasColor = true;
    // A null colour removes the stored one, and the palette's green shows again.
    m_View->SetColor(scarf, 0, nullptr);
    EXPECT_EQ(m_View->GetColor(*scarf, 0), Color(0, 1, 0));
}

TEST_F(PlayerAvatarViewTest, AChromaIndexOutsideTheListIsStoredButNotUsedAndTheNextApplyDropsIt) {
    const std::shared_ptr<Accessory> scarf = Item("NC_Scarf");
    // A negative index is not stored at all.
    m_View->SetChroma(scarf, -1);
    EXPECT_FALSE(m_View->StoredChromasIndexes().contains(AccessoryType::NeckClothes));
    m_View->SetChroma(scarf, 0);
    EXPECT_TRUE(m_View->ShouldUseChroma(*scarf));
    // The scarf lists one chroma, so 0 is its only usable index. Index 1 is still kept as given,
    // and ShouldUseChroma is what refuses it; equipping the scarf again then removes it.
    m_View->SetChroma(scarf, 1);
    EXPECT_EQ(m_View->StoredChromasIndexes().at(AccessoryType::NeckClothes), 1);
    EXPECT_FALSE(m_View->ShouldUseChroma(*scarf));
    m_View->SetAccessory(scarf);
    EXPECT_FALSE(m_View->StoredChromasIndexes().contains(AccessoryType::NeckClothes));
}

TEST_F(PlayerAvatarViewTest, AReusedBodyShowsNoColourOrChromaOfThePreviousLook) {
    std::shared_ptr<AvatarModel> first = MakeModel();
    first->SetColor(AccessoryType::NeckClothes, 0,
                    std::make_shared<TypedColor>(AccessoryType::NeckClothes, 0, 3, Color(1, 0, 0)));
    first->SetAccessory(AccessoryType::Hairs, Id("HA_Bob"));
    first->SetColor(AccessoryType::Hairs, 1, std::make_shared<TypedColor>(AccessoryType::Hairs, 1, 2, Color(0, 0, 1)));
    m_View->InitFromModel(first.get());
    ASSERT_EQ(m_View->GetColor(*Item("NC_Scarf"), 0), Color(1, 0, 0));

    // The second look sets no colours. The scarf must fall back to its palette and the bob's
    // second colour to white, not to the red and blue left from the first look.
    m_View->InitFromModel(MakeModel().get());
    EXPECT_EQ(m_View->GetColor(*Item("NC_Scarf"), 0), Color(0, 1, 0));
    EXPECT_EQ(m_View->GetColor(*Item("HA_Bob"), 1), Color::White());

    // A chroma that the accessory does not list is none, not the earlier one.
    std::shared_ptr<AvatarModel> chroma = MakeModel();
    chroma->SetChroma(*Item("NC_Scarf"), 0);
    m_View->InitFromModel(chroma.get());
    ASSERT_EQ(m_View->StoredChromasIndexes().at(AccessoryType::NeckClothes), 0);
    // The new list still has an entry at index 0, yet the chroma is dropped, which shows that the
    // look remembers the chroma itself and not its position. The index is worked out again at each
    // InitFromModel.
    Item("NC_Scarf")->ChromasIds = {Id("NC_Scarf_Other")};
    m_View->InitFromModel(chroma.get());
    EXPECT_FALSE(m_View->StoredChromasIndexes().contains(AccessoryType::NeckClothes));
}

TEST_F(PlayerAvatarViewTest, TheBaseShowsOnceTheViewIsInitialisedAndHidesWhenItIsDisabled) {
    EXPECT_TRUE(m_View->avatarBase->ActiveSelf());
    m_View->ShowBase(true);
    // One message comes from the initialisation, which has already shown the base, and one from
    // the call above.
    EXPECT_EQ(CountLogged("[PlayerAvatarView].ShowBase : True"), 2);
    m_View->Disable();
    EXPECT_FALSE(m_View->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(m_View->avatarBase->ActiveSelf());
}

TEST_F(PlayerAvatarViewTest, InFrontBrightensEveryMaterialOfTheAvatar) {
    m_View->InitFromModel(MakeModel().get());
    m_View->SetInFront(true);
    EXPECT_FLOAT_EQ(m_View->HeadMaterial()->GetFloat("_GlobalBrightness"), 1.0f);
    // The eyes have several materials, and reading the second one shows that the change does not
    // stop at the first.
    EXPECT_FLOAT_EQ(m_View->EyesMaterial()[1]->GetFloat("_GlobalBrightness"), 1.0f);
    for (const Engine::Ref<Engine::Material>& material : m_View->GetAccessoryMaterials(AccessoryType::NeckClothes)) {
        EXPECT_FLOAT_EQ(material->GetFloat("_GlobalBrightness"), 1.0f);
    }
    m_View->SetInFront(false);
    EXPECT_FLOAT_EQ(m_View->HandsMaterial()->GetFloat("_GlobalBrightness"), 0.0f);
}

TEST_F(PlayerAvatarViewTest, ReleaseUnloadsEveryProp) {
    m_View->InitFromModel(Look({{AccessoryType::Hat, "HT_Flat"}}).get());
    const Engine::Ref<AccessoryProp> hat = m_View->EquippedProps().at(AccessoryType::Hat)->Props().front();
    m_View->Release();
    Step();
    EXPECT_FALSE(hat);
    EXPECT_TRUE(m_View->EquippedProps().empty());
    // No Step ran between InitFromModel and Release, so a bake was still waiting. Release must
    // drop that request, or a later frame would bake for an avatar without props.
    EXPECT_FALSE(m_View->ShouldBake());
}

}  // namespace
}  // namespace Quorvel
