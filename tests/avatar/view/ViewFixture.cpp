/*
 * Composes a small customization catalogue as YAML text, registers it under Test/ paths and loads
 * it by building a game manager that points at it. Names tie the pieces together: one name gives
 * an item its ID and its Test/Custos entry, and gives a wearable its graphic assets too. Once the
 * catalogue is loaded, the texture sets are painted with plain colours; then the baker is made,
 * and after it a body that is initialised with that baker. The remaining functions let tests look
 * up items and texture sets, read baked pixels and count bakes.
 */
#include "tests/avatar/view/ViewFixture.h"

#include <fmt/format.h>

#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "tests/avatar/bake/BakeTesting.h"

namespace Quorvel {
namespace {

using Engine::Color;

// Doubled braces come out of fmt as single ones, so SK_Light gives {CustoID: <its id>, asset:
// "Test/Custos#SK_Light"}. The name must be an entry of Test/Custos, and the ID is computed from
// it here just as in Entry, so the two agree.
std::string Reference(const std::string& name) {
    return fmt::format("{{CustoID: {}, asset: \"Test/Custos#{}\"}}", CustomizationAssetsDatabase::GetIdForName(name),
                       name);
}

// The fields go straight after the ID inside the same braces, so a non-empty string has to start
// with ", ". With an empty one the map simply closes after CustoID.
std::string Entry(const std::string& variable, const std::string& name, const std::string& fields) {
    return fmt::format("  {}:\n    type: Quorvel.{}\n    value: {{Name: {}, CustoID: {}{}}}\n", name, variable, name,
                       CustomizationAssetsDatabase::GetIdForName(name), fields);
}

/// An accessory whose graphic assets are "Test/Graphics#<name>".
std::string Wearable(const std::string& name, const std::string& type, const std::string& fields = {}) {
    // The type and the graphics path are put in front of the caller's fields, which keep their own
    // leading ", ". A wearable called LM_Red therefore needs an LM_Red entry in c_Graphics as
    // well.
    return Entry("AccessoryVariable", name,
                 fmt::format(", type: {}, graphicAssetsReference: Test/Graphics#{}{}", type, name, fields));
}

// Makes one element of the AccessoriesByType list, indented to sit below its "elements:" line. The
// type fills both the key and the Type field through {0}, so they can't differ. The references
// come as one string, already joined with ", ", because the brackets are added here.
std::string Database(const std::string& type, const std::string& defaultName, const std::string& references) {
    return fmt::format(
        "    - key: {0}\n      value: {{type: Quorvel.AccessoriesDatabaseVariable, value: {{Type: {0}, "
        "defaultID: {1}, references: [{2}]}}}}\n",
        type, CustomizationAssetsDatabase::GetIdForName(defaultName), references);
}

// The sets start without textures; SetUp assigns each Albedo after loading. It writes through the
// variable's Value(), so the sets need a value object here, even an empty one.
constexpr const char* c_Sets = R"(assets:
  SkinFace: {type: Quorvel.TextureASNVariable, value: {}}
  SkinHands: {type: Quorvel.TextureASNVariable, value: {}}
  Lips: {type: Quorvel.TextureASNVariable, value: {}}
  HairFace: {type: Quorvel.TextureASNVariable, value: {}}
  Plain: {type: Quorvel.TextureASNVariable, value: {}}
  Blue: {type: Quorvel.TextureASNVariable, value: {}}
  Lens: {type: Quorvel.TextureASNVariable, value: {}}
)";

// Holds one entry for each Wearable in SetUp, under the same name. The *_None entries have neither
// prop nor texture, to match items marked IsEmpty. NC_Scarf_Blue is the exception: it is a texture
// set rather than graphic assets, and the scarf's chroma takes its DefaultTexture from it.
constexpr const char* c_Graphics = R"(assets:
  SK_Light: {type: Quorvel.AccessoryGraphicAssets, DefaultTexture: "Test/Sets#SkinFace", AdditionalTexture: "Test/Sets#SkinHands"}
  LM_Red: {type: Quorvel.AccessoryGraphicAssets, DefaultTexture: "Test/Sets#Lips"}
  LM_None: {type: Quorvel.AccessoryGraphicAssets}
  HA_Bob: {type: Quorvel.AccessoryGraphicAssets, Prop: Test/Hair, DefaultTexture: "Test/Sets#Plain", AdditionalTexture: "Test/Sets#HairFace"}
  HA_Short: {type: Quorvel.AccessoryGraphicAssets, Prop: Test/Hair, DefaultTexture: "Test/Sets#Plain"}
  HT_Flat: {type: Quorvel.AccessoryGraphicAssets, Prop: Test/Hat, DefaultTexture: "Test/Sets#Plain"}
  HT_None: {type: Quorvel.AccessoryGraphicAssets}
  GL_Cover: {type: Quorvel.AccessoryGraphicAssets, Prop: Test/Hat, DefaultTexture: "Test/Sets#Plain"}
  GL_None: {type: Quorvel.AccessoryGraphicAssets}
  NA_Plain: {type: Quorvel.AccessoryGraphicAssets, DefaultTexture: "Test/Sets#Plain"}
  NA_None: {type: Quorvel.AccessoryGraphicAssets}
  NC_Scarf: {type: Quorvel.AccessoryGraphicAssets, Prop: Test/Scarf, DefaultTexture: "Test/Sets#Plain"}
  NC_Scarf_Blue: {type: Quorvel.TextureASNVariable, value: {}}
  GA_Round: {type: Quorvel.AccessoryGraphicAssets, Prop: Test/Glasses, DefaultTexture: "Test/Sets#Plain", AdditionalTexture: "Test/Sets#Lens"}
  GA_None: {type: Quorvel.AccessoryGraphicAssets}
)";

/// A prop template: one skinned renderer that borrows the body's head mesh, for its blend shapes, with the named
/// materials.
std::string Prop(const std::string& name, const std::string& materials) {
    // The materials string goes into the list as it stands, so several are passed joined with ",
    // ", as the glasses do for frame and lenses. The renderer is listed by the child's name, Mesh,
    // so the two have to change together.
    return fmt::format(R"(name: {0}
AccessoryProp: {{Renderers: [~Mesh]}}
children:
  - name: Mesh
    SkinnedMeshRenderer: {{mesh: "Avatar/Bodies/Singer2025#Head", materials: [{1}]}}
)",
                       name, materials);
}

}  // namespace

// The order matters: content is added before the manager that names the catalogue is built, the
// catalogue is fetched before Item can use it, and the baker exists before MakeView dereferences
// it.
void ViewFixture::SetUp() {
    EngineFixture::SetUp();
    AddContent("Test/Sets.yaml", c_Sets);
    AddContent("Test/Graphics.yaml", c_Graphics);
    AddContent("Test/Materials.yaml", R"(assets:
  Frame: {type: Material, shader: Avatar/Lit}
  Lenses: {type: Material, shader: Avatar/Lit}
)");
    AddContent("Test/Hair.yaml", Prop("HA_Prop", "Test/Materials#Frame"));
    AddContent("Test/Hat.yaml", Prop("HT_Prop", "Test/Materials#Frame"));
    AddContent("Test/Scarf.yaml", Prop("NC_Prop", "Test/Materials#Frame"));
    AddContent("Test/Glasses.yaml", Prop("GA_Prop", "Test/Materials#Frame, Test/Materials#Lenses"));
    // The scarf lists its chroma by ID, so NC_Scarf_Blue has to be both an entry here and a
    // reference under Chromas in the catalogue. FS_Round carries no blend shape values, while
    // FS_Oval sets shape 0 to 80 and shape 1 to 30, which lets a test tell the two apart on the
    // head.
    AddContent("Test/Custos.yaml",
               "assets:\n" + Wearable("SK_Light", "Skin") + Wearable("LM_None", "LipsMakeUp", ", IsEmpty: true") +
                   Wearable("LM_Red", "LipsMakeUp") + Wearable("HA_Bob", "Hairs", ", hasSecondaryColor: true") +
                   Wearable("HA_Short", "Hairs") + Wearable("HT_None", "Hat", ", IsEmpty: true") +
                   Wearable("HT_Flat", "Hat", ", Flatten: true") + Wearable("GL_None", "Gloves", ", IsEmpty: true") +
                   Wearable("GL_Cover", "Gloves", ", CoverNails: true") + Wearable("NA_Plain", "Nails") +
                   Wearable("NA_None", "Nails", ", IsEmpty: true") +
                   Wearable("NC_Scarf", "NeckClothes", fmt::format(", ChromasIds: [{}]", Id("NC_Scarf_Blue"))) +
                   Wearable("GA_None", "Glasses", ", IsEmpty: true") + Wearable("GA_Round", "Glasses") +
                   Entry("ChromaVariable", "NC_Scarf_Blue", ", DefaultTexture: \"Test/Graphics#NC_Scarf_Blue\"") +
                   Entry("CustoBlendshapeVariable", "FS_Round", ", type: FaceShapes") +
                   Entry("CustoBlendshapeVariable", "FS_Oval",
                         ", type: FaceShapes, blendshapesValues: [{index: 0, value: 80}, {index: 1, value: 30}]"));
    AddContent("Test/Palettes.yaml",
               "assets:\n"
               "  Main: {type: Quorvel.DataAssets.Collections.ColorList, items: [{ConstantValue: '#00FF00'}]}\n");
    // Each defaultID is among the references of its own type. Lips, hat, gloves and glasses
    // default to their empty item, whereas hair, nails and neck start with a visible one.
    // NeckClothes is written out by hand because Database has no place for the Colors list.
    AddContent(
        "Test/Catalogue.yaml",
        "type: Quorvel.CustomizationAssetsDatabase\n"
        "BlendshapesByType:\n"
        "  elements:\n" +
            fmt::format("    - key: FaceShapes\n      value: {{type: Quorvel.CustoBlendshapesDatabaseVariable, value: "
                        "{{Type: FaceShapes, defaultID: {}, references: [{}, {}]}}}}\n",
                        Id("FS_Round"), Reference("FS_Round"), Reference("FS_Oval")) +
            "AccessoriesByType:\n"
            "  elements:\n" +
            Database("Skin", "SK_Light", Reference("SK_Light")) +
            Database("LipsMakeUp", "LM_None", Reference("LM_None") + ", " + Reference("LM_Red")) +
            Database("Hairs", "HA_Short", Reference("HA_Short") + ", " + Reference("HA_Bob")) +
            Database("Hat", "HT_None", Reference("HT_None") + ", " + Reference("HT_Flat")) +
            Database("Gloves", "GL_None", Reference("GL_None") + ", " + Reference("GL_Cover")) +
            Database("Nails", "NA_Plain", Reference("NA_Plain") + ", " + Reference("NA_None")) +
            fmt::format("    - key: NeckClothes\n      value: {{type: Quorvel.AccessoriesDatabaseVariable, value: "
                        "{{Type: NeckClothes, defaultID: {}, Colors: [Test/Palettes#Main], references: [{}]}}}}\n",
                        Id("NC_Scarf"), Reference("NC_Scarf")) +
            Database("Glasses", "GA_None", Reference("GA_None") + ", " + Reference("GA_Round")) +
            fmt::format("Chromas: {{type: Quorvel.ChromasDatabaseVariable, value: {{references: [{}]}}}}\n",
                        Reference("NC_Scarf_Blue")));

    {
        // The edition is set for the building of the manager and ends with this block, before the
        // textures are painted and the view is made.
        const Engine::EditionScope scope(Engine::Edition::ZR2025);
        Build("name: Manager\nGameManagerApp: {CustomizationAssetsDatabase: Test/Catalogue}\n");
    }
    // The instance comes from the manager built just above. If it is missing, the fatal failure
    // ends SetUp and GoogleTest skips the test body, so tests can use m_Catalogue unchecked.
    m_Catalogue = CustomizationAssetsDatabase::GetInstance();
    ASSERT_TRUE(m_Catalogue);

    // The textures: a light skin, lips that cover the lower half of the face, hair that covers the upper half.
    Set("SkinFace")->Albedo = Solid(Color(1, 1, 1));
    Set("SkinHands")->Albedo = Solid(Color(1, 1, 1));
    // Alpha marks what is covered: 1 in the first row and 0 in the second. HairFace has the two
    // swapped, so lips and hair don't cover the same row and a pixel shows which of them was baked
    // there.
    Set("Lips")->Albedo = TwoRows(Color(1, 1, 1, 1), Color(1, 1, 1, 0));
    Set("HairFace")->Albedo = TwoRows(Color(1, 1, 1, 0), Color(1, 1, 1, 1));
    Set("Plain")->Albedo = Solid(Color(1, 1, 1));
    Set("Lens")->Albedo = Solid(Color(1, 1, 1, 0.4f));
    // This set lives in Test/Graphics, out of reach of Set, which looks in Test/Sets. It gets a
    // new TextureASN before its albedo is written.
    const auto blue = Engine::Assets::Load<TextureASNVariable>("Test/Graphics#NC_Scarf_Blue");
    blue->SetValue(std::make_shared<TextureASN>());
    blue->Value()->Albedo = Solid(Color(0, 0, 1));

    m_Baker = MakeTextureBaker();
    m_View = MakeView();
}

// Gives null for an item that isn't an Accessory, so a face shape or a chroma can't be fetched
// this way.
std::shared_ptr<Accessory> ViewFixture::Item(const std::string& name) const {
    return std::dynamic_pointer_cast<Accessory>(m_Catalogue->GetCustoByID(Id(name)));
}

std::shared_ptr<TextureASN> ViewFixture::Set(const std::string& name) const {
    return Engine::Assets::Load<TextureASNVariable>("Test/Sets#" + name)->Value();
}

Engine::Ref<PlayerAvatarView> ViewFixture::MakeView() {
    // The loaded body serves as a template and the copy is what gets returned. Bodies made here
    // share m_Baker, which must therefore be set first.
    Engine::Ref<PlayerAvatarView> view =
        Engine::Instantiate(Engine::Assets::Load<PlayerAvatarView>("ZR2025/Avatar/Body"));
    view->Init(*m_Baker);
    return view;
}

Engine::Color ViewFixture::HeadAlbedoAt(PlayerAvatarView& view, int x, int y) const {
    const Engine::Ref<Engine::Texture> albedo = view.HeadMaterial()->GetTexture("_Albedo");
    auto* baked = dynamic_cast<Engine::RenderTexture*>(albedo.Get());
    // The cast also gives null when the material has no albedo at all. ADD_FAILURE is used since
    // an ASSERT can't return a value; the test goes on with transparent black.
    if (baked == nullptr) {
        ADD_FAILURE() << "The head shows no baked albedo";
        return Engine::Color(0, 0, 0, 0);
    }
    return ReadPixel(*baked, x, y);
}

int ViewFixture::LiveBakes() const {
    int bakes = 0;
    for (const Engine::Ref<Engine::Object>& object : Engine::ObjectStore::All()) {
        // The whole name is compared, so the uncloned M_Baking material isn't counted. The search
        // covers the entire object store, so bakes for a second view add to the same number.
        if (dynamic_cast<Engine::Material*>(object.Get()) != nullptr && object->Name() == "M_Baking(Clone)") {
            ++bakes;
        }
    }
    return bakes;
}

}  // namespace Quorvel
