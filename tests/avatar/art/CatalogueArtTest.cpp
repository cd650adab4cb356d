/*
 * Checks that the 2025 catalogue is complete and fits the code that shows it: icons, textures,
 * props, ids and the special items that change others. SetUp loads the catalogue once for each
 * test, and the helpers narrow its entries to accessories and their graphic assets. Some tests
 * walk all the items or all the types, others fetch one item by name and look at its meshes and
 * materials. The props are examined as stored in the assets, without placing them on a body.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/Chroma.h"
#include "avatar/catalogue/CustoBlendshape.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/props/AccessoryGraphicAssets.h"
#include "avatar/props/AccessoryProp.h"
#include "avatar/view/TextureASN.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

using Kind = CustomizationAsset::Type;

/// The 2025 catalogue as shipped, with the art that the build makes for it.
class CatalogueArt : public Testing::EngineFixture {
protected:
    // The base class goes first, since assets are loaded here. The edition scope ends with this
    // method, so the tests themselves run outside it. A failed ASSERT here keeps the test's body
    // from running.
    void SetUp() override {
        EngineFixture::SetUp();
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        m_Catalogue = Engine::Assets::Load<CustomizationAssetsDatabase>("ZR2025/Avatar/Catalogue");
        ASSERT_TRUE(m_Catalogue);
    }

    // Keeps the catalogue's order and includes the empty items, so callers that need something to
    // wear have to check IsEmpty.
    std::vector<std::shared_ptr<Accessory>> Accessories(AccessoryType type) const {
        std::vector<std::shared_ptr<Accessory>> result;
        for (const auto& asset : m_Catalogue->GetCustosOfType(Kind::Accessory, static_cast<std::int32_t>(type))) {
            result.push_back(std::dynamic_pointer_cast<Accessory>(asset));
        }
        return result;
    }

    // Graphic assets of another class come back as an empty reference. The local reference holds
    // the object until the result has been made.
    Engine::Ref<AccessoryGraphicAssets> Graphics(Accessory& accessory) const {
        const Engine::Ref<Engine::Object> graphics = accessory.GetGraphicAssets();
        return Engine::Ref<AccessoryGraphicAssets>(dynamic_cast<AccessoryGraphicAssets*>(graphics.Get()));
    }

    // No texture at all is fine, as many items need none. One that is set must be a texture
    // variable with a value and an albedo. ASSERT leaves only this helper, so the calling test
    // goes on to its next check.
    static void ExpectSetLoads(const Engine::Ref<Engine::DataAsset>& asset, const std::string& name) {
        if (!asset) {
            return;
        }
        const auto* variable = dynamic_cast<const TextureASNVariable*>(asset.Get());
        ASSERT_NE(variable, nullptr) << name;
        ASSERT_TRUE(variable->Value()) << name;
        EXPECT_TRUE(variable->Value()->Albedo) << name << " has no albedo";
    }

    Engine::Ref<CustomizationAssetsDatabase> m_Catalogue;
};

TEST_F(CatalogueArt, EveryItemHasItsIconArtAndIdFromItsName) {
    int checked = 0;
    for (const std::shared_ptr<CustomizationAsset>& asset : m_Catalogue->GetAllCustos()) {
        ASSERT_TRUE(asset);
        // The id is computed from the name, so renaming an item also means giving it the new id.
        EXPECT_EQ(asset->CustoID, CustomizationAssetsDatabase::GetIdForName(asset->Name)) << asset->Name;
        // Titles are the one kind that may come without an icon.
        if (asset->CustoType() != Kind::Title) {
            EXPECT_TRUE(asset->GetCustoIcon()) << asset->Name << " has no icon";
        }
        if (const auto accessory = std::dynamic_pointer_cast<Accessory>(asset)) {
            const Engine::Ref<AccessoryGraphicAssets> graphics = Graphics(*accessory);
            // Ends the whole test at the first such item, because the checks below read through
            // the reference.
            ASSERT_TRUE(graphics) << accessory->Name << " has no graphic assets";
            ExpectSetLoads(graphics->DefaultTexture, accessory->Name);
            ExpectSetLoads(graphics->AdditionalTexture, accessory->Name);
            // Worn items show something: a prop, or a picture for the skin's layers.
            EXPECT_TRUE(accessory->IsEmpty || graphics->Prop || graphics->DefaultTexture || graphics->AdditionalTexture)
                << accessory->Name << " shows nothing";
            for (const AdditionalProp& additional : graphics->AdditionalProps) {
                EXPECT_TRUE(additional.Prop) << accessory->Name << " lacks a prop on a further bone";
            }
        }
        // An item that is neither an accessory nor a chroma has only its id and icon checked.
        if (const auto chroma = std::dynamic_pointer_cast<Chroma>(asset)) {
            ASSERT_TRUE(chroma->DefaultTexture) << chroma->Name;
            ExpectSetLoads(chroma->DefaultTexture, chroma->Name);
            ExpectSetLoads(chroma->AdditionalTexture, chroma->Name);
        }
        ++checked;
    }
    // Guards against a catalogue that loads but is nearly empty, for which the loop would find no
    // fault.
    EXPECT_GT(checked, 100);
}

TEST_F(CatalogueArt, EachTypeOffersSeveralDifferentItems) {
    // Minimums for the types that need more choice. Types not listed here fall back to 3 below.
    const std::map<AccessoryType, int> most = {
        {AccessoryType::Hairs, 6}, {AccessoryType::Hat, 6}, {AccessoryType::Glasses, 6}, {AccessoryType::Beard, 6}};
    for (int type = 0; type < static_cast<int>(AccessoryType::Count); ++type) {
        const auto accessoryType = static_cast<AccessoryType>(type);
        int worn = 0;
        for (const auto& accessory : Accessories(accessoryType)) {
            // The empty item does not count as a choice: a type with one empty item and two others
            // has 2 and fails.
            worn += accessory->IsEmpty ? 0 : 1;
        }
        const auto wanted = most.find(accessoryType);
        EXPECT_GE(worn, wanted != most.end() ? wanted->second : 3) << Engine::EnumName(accessoryType);
    }
    for (int type = 0; type < static_cast<int>(BlendshapeType::Count); ++type) {
        EXPECT_GE(m_Catalogue->GetSubDatabase(Kind::Blendshape, type)->Count(), 3) << type;
    }
    // Titles are not split by a type enum here, so -1 stands in the subtype's place.
    EXPECT_GE(m_Catalogue->GetSubDatabase(Kind::Title, -1)->Count(), 6);
}

TEST_F(CatalogueArt, FacePresetsNameTheHeadsOwnBlendShapes) {
    const Engine::Ref<Engine::Mesh> head = Engine::Assets::Load<Engine::Mesh>("Avatar/Bodies/Singer2025#Head");
    ASSERT_TRUE(head);
    for (const auto& asset : m_Catalogue->GetCustosOfType(Kind::Blendshape, -1)) {
        const auto preset = std::dynamic_pointer_cast<CustoBlendshape>(asset);
        ASSERT_TRUE(preset);
        for (const CustoBlendshape::BlendshapeValue& value : preset->blendshapesValues) {
            // A preset stores both the name and the index of a shape, and they must agree.
            // Reordering the head's blend shapes therefore breaks presets even when no name
            // changes.
            EXPECT_EQ(head->GetBlendShapeIndex(value.BlendShapeName), value.index) << preset->Name;
        }
    }
}

/// The items that change other items or the body: they are what the view's special cases need.
TEST_F(CatalogueArt, HasTheItemsThatAlterOthers) {
    // An unknown name or an item that is no accessory gives null, so each use is followed by an
    // ASSERT.
    const auto named = [this](const char* name) {
        return std::dynamic_pointer_cast<Accessory>(m_Catalogue->GetCustoByName(name));
    };

    const auto beanie = named("HT_Beanie");
    ASSERT_TRUE(beanie);
    EXPECT_TRUE(beanie->Flatten);
    // Unlike the beards below, no hair is skipped here: an empty one without a prop would fail.
    for (const auto& hair : Accessories(AccessoryType::Hairs)) {
        // Every hair can be flattened: its first blend shape presses it under a hat.
        const Engine::Ref<AccessoryProp> prop = Graphics(*hair)->Prop;
        ASSERT_TRUE(prop) << hair->Name;
        const auto renderer = prop->GetGameObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
        ASSERT_TRUE(renderer) << hair->Name;
        // The shape must be the first one, not just present, so a new hair needs it ahead of its
        // other shapes.
        EXPECT_EQ(renderer->SharedMesh()->GetBlendShapeIndex("Flatten"), 0) << hair->Name;
    }

    const auto gloves = named("GV_Leather");
    ASSERT_TRUE(gloves);
    EXPECT_TRUE(gloves->CoverNails);
    // The main prop is one glove and the single additional prop the other.
    EXPECT_EQ(Graphics(*gloves)->AdditionalProps.size(), 1u) << "a glove for each hand";

    const auto lenses = named("GL_Lenses");
    ASSERT_TRUE(lenses);
    const Engine::Ref<AccessoryProp> glasses = Graphics(*lenses)->Prop;
    ASSERT_TRUE(glasses);
    int lensMaterials = 0;
    // Looks through the materials of every renderer, since the lenses are only one part of the
    // glasses. Other materials, such as a frame's, may be opaque.
    for (const auto& renderer : glasses->Renderers()) {
        for (const auto& material : renderer->SharedMaterials()) {
            lensMaterials += material->Name().find("Lenses") != std::string::npos ? 1 : 0;
            if (material->Name().find("Lenses") != std::string::npos) {
                EXPECT_LT(material->GetColor("_BaseColor").a, 1.0f) << "lenses let the eyes show";
            }
        }
    }
    // Also fails at 0, when a renamed material would have made the alpha check above pass unseen.
    EXPECT_EQ(lensMaterials, 1);

    for (const auto& beard : Accessories(AccessoryType::Beard)) {
        // Leaves out the empty beard and beards that come without a prop.
        const Engine::Ref<AccessoryProp> prop = beard->IsEmpty ? nullptr : Graphics(*beard)->Prop;
        if (!prop) {
            continue;
        }
        // A search that may only start at position 0 is a test for the prefix: "BD_Full" gives 0,
        // while a name with "BD_" further in gives npos.
        EXPECT_EQ(prop->GetGameObject()->Name().rfind("BD_", 0), 0u) << beard->Name;
        // Stored beards are skinned, and they become rigid only when placed on a head.
        EXPECT_TRUE(prop->GetGameObject()->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true)) << beard->Name;
    }
}

}  // namespace
}  // namespace Quorvel
