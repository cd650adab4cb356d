/*
 * Checks how mesh texture coordinates are moved onto a sprite's rectangle in an atlas, put back,
 * mirrored, shrunk, copied and scrolled. The fixture registers one sheet and builds quads showing
 * it; a modifier finds the sheet by its texture's name and the sprite by its object's name. That
 * lookup happens when the component starts, so tests set names and options first, then step a
 * frame and read the mesh. The atlas table is filled through a static call and is not owned by a
 * single modifier.
 */
#include "engine/core/device/Device.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "framework/atlas/AtlasDescriptor.h"
#include "framework/meshes/MeshCreator.h"
#include "framework/uv/ModifyOffsetUV.h"
#include "framework/uv/ModifyUV.h"
#include "framework/uv/ModifyUVForExternalAtlas.h"
#include "framework/uv/UVCopier.h"
#include "tests/support/base/VectorMatchers.h"
#include "tests/support/engine/EngineFixture.h"

namespace ZADidaz {
namespace {

using Engine::Vector2;
using Testing::IsNear;

class ModifyUVTest : public Testing::EngineFixture {
protected:
    // Star starts at (0.5, 0.25) and is 0.25 wide and 0.5 high, so it ends at (0.75, 0.75); the
    // expected corners below come from this. Empty is registered without data to reach the null
    // case.
    ModifyUVTest() {
        auto sheet = std::make_shared<AtlasDescriptor>("Atlases.Sheet");
        sheet->Add("Star", MakeQBObject<SpriteData>(0.5f, 0.25f, 0.25f, 0.5f));
        sheet->Add("Empty", nullptr);
        ModifyUV::PushClassToAtlasTable(sheet);
        m_Sheet = Engine::Texture2D::Create(4, 4);
        // This name ties the texture to the atlas: it must equal the last part of 'Atlases.Sheet'.
        m_Sheet->SetName("Sheet");
    }

    // A unit quad whose material shows the sheet; the component starts with the next frame.
    Engine::Ref<ModifyUV> MakeSprite(const char* name, Engine::Texture2D* texture = nullptr) {
        const auto object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(
            MeshCreator::CreateQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}).Get());
        const auto material = Engine::Material::Create(Engine::Shader::Find("Unlit/Texture").Get());
        // Without a texture argument the quad shows the registered sheet; a test passes its own to
        // provoke a failed lookup.
        material->SetMainTexture(texture ? texture : m_Sheet.Get());
        object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials({material});
        return object->AddComponent<ModifyUV>();
    }

    // In the quads used here entry 0 is the (0, 0) corner and entry 3 the (1, 1) corner, so these
    // two are enough to show a rectangle and its mirroring.
    static std::vector<Vector2> UVs(const ModifyUV& modifier) { return modifier.CurrentMesh()->UV(0); }

    Engine::Ref<Engine::Texture2D> m_Sheet;
};

TEST_F(ModifyUVTest, ShowsOneSpriteAndRestoresTheTextureWhileDisabled) {
    const auto sprite = MakeSprite("Star_big");
    // Must be set before the first frame, when the name is looked up: cutting 'Star_big' at the
    // underscore leaves 'Star'.
    sprite->SetCleanNameFrom("_");
    Step();
    EXPECT_EQ(sprite->SpriteName(), "Star");
    EXPECT_THAT(UVs(*sprite)[0], IsNear(Vector2(0.5f, 0.25f)));
    EXPECT_THAT(UVs(*sprite)[3], IsNear(Vector2(0.75f, 0.75f)));

    // Disabling and enabling act at once, with no frame in between.
    sprite->SetEnabled(false);
    EXPECT_THAT(UVs(*sprite)[3], IsNear(Vector2(1, 1)));
    sprite->SetEnabled(true);
    EXPECT_THAT(UVs(*sprite)[3], IsNear(Vector2(0.75f, 0.75f)));
}

TEST_F(ModifyUVTest, AnotherMirroringOfTheSameSpriteIsAppliedAndUndone) {
    const auto sprite = MakeSprite("Star");
    Step();
    // The name stays the same and only the horizontal flag changes, so a shortcut that compared
    // names alone would skip this. The u values 0.5 and 0.75 trade places while v is untouched.
    sprite->SetName("Star", true, false);
    EXPECT_THAT(UVs(*sprite)[0], IsNear(Vector2(0.75f, 0.25f)));
    EXPECT_THAT(UVs(*sprite)[3], IsNear(Vector2(0.5f, 0.75f)));

    // Undoing must allow for the mirroring, or the corners would come back swapped. Once the
    // coordinates are restored, another revert has nothing to do and returns false.
    sprite->SetEnabled(false);
    EXPECT_THAT(UVs(*sprite)[0], IsNear(Vector2(0, 0)));
    EXPECT_THAT(UVs(*sprite)[3], IsNear(Vector2(1, 1)));
    EXPECT_TRUE(sprite->RevertUVs() == false);
}

// The value is limited to 0.5, which trims half the size from each side: u becomes 0.5 + 0.125 and
// 0.75 - 0.125, both 0.625, and v becomes 0.5. The rectangle shrinks to its centre and does not
// turn inside out.
TEST_F(ModifyUVTest, AnOverScaleBeyondAHalfLeavesNothing) {
    const auto sprite = MakeSprite("Star");
    sprite->SetOverScale(0.7f);
    Step();
    EXPECT_FLOAT_EQ(sprite->OverScale(), 0.5f);
    EXPECT_THAT(UVs(*sprite)[0], IsNear(Vector2(0.625f, 0.5f)));
    EXPECT_THAT(UVs(*sprite)[3], IsNear(Vector2(0.625f, 0.5f)));
}

// Both renderers use one mesh, so a second pass would map the coordinates again: u would become
// 0.5 + 0.25 * 0.75 = 0.6875 instead of 0.75. The second modifier therefore reports that it
// changed nothing.
TEST_F(ModifyUVTest, SharersOfOneMeshChangeItOnce) {
    const auto mesh = MeshCreator::CreateQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
    const auto material = Engine::Material::Create(Engine::Shader::Find("Unlit/Texture").Get());
    material->SetMainTexture(m_Sheet.Get());
    std::vector<Engine::Ref<ModifyUV>> modifiers;
    for (const char* name : {"Star", "Star(Clone)"}) {
        const auto object = Engine::GameObject::Create(name);
        const auto renderer = object->AddComponent<Engine::SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh.Get());
        renderer->SetSharedMaterials({material});
        modifiers.push_back(object->AddComponent<ModifyUV>());
    }
    Step();
    EXPECT_THAT(mesh->UV(0)[3], IsNear(Vector2(0.75f, 0.75f)));
    EXPECT_FALSE(modifiers[1]->ModifyUVs());
}

// Two sprites share the unknown sheet. The failed type lookup is logged once for both, while the
// hint to register the sheet appears once for each sprite.
TEST_F(ModifyUVTest, MissingSheetsAndSpritesAreReportedOnce) {
    AllowErrors();
    const auto unknownSheet = Engine::Texture2D::Create(4, 4);
    // The lookup uses the name without its clone suffix, but the hint quotes it in full.
    unknownSheet->SetName("Nowhere(Clone)");
    const auto first = MakeSprite("Star", unknownSheet.Get());
    const auto second = MakeSprite("Star", unknownSheet.Get());
    // Moon has no entry on the sheet and Empty has one without data, which gives two different
    // messages.
    const auto missing = MakeSprite("Moon");
    const auto empty = MakeSprite("Empty");
    Step();
    EXPECT_EQ(CountLogged("Unable to transform 'Nowhere' to a type"), 1);
    EXPECT_EQ(CountLogged("Missing script type ('Nowhere(Clone)'), please add it using the PushClassToAtlasTable "
                          "function - Star"),
              2);
    EXPECT_TRUE(
        Logged("ModifyUV.ModifyUVs() - FieldInfo is null on 'Moon' - m_SpriteName: 'Moon' - m_AtlasType: "
               "Atlases.Sheet'"));
    EXPECT_TRUE(Logged("ModifyUV.ModifyUVs() - SpriteData is null on 'Empty'"));
    // The question is about the sheet, so it can be answered although this component's own sprite
    // was not found.
    EXPECT_TRUE(missing->ContainsTexture("Star"));
    EXPECT_FALSE(missing->ContainsTexture("Moon"));

    // The table's key is only the last part of the name, so 'Other.Sheet' collides with the
    // 'Atlases.Sheet' already registered.
    ModifyUV::PushClassToAtlasTable(std::make_shared<AtlasDescriptor>("Other.Sheet"), true);
    EXPECT_TRUE(Logged("ModifyUV.PushClassToAtlasTable() failed - AtlasTable already contains 'Sheet'"));
}

// Colours are stored in bytes: 0.5 * 255 = 127.5 is rounded to 128, so reading back gives 128 /
// 255, about 0.502. Before a buffer exists the corner reads as white.
TEST_F(ModifyUVTest, CornerColoursKeepEightBits) {
    const auto sprite = MakeSprite("Star");
    Step();
    EXPECT_EQ(sprite->TopRight(), Engine::Color(1, 1, 1, 1));
    sprite->CreateColorBuffer();
    sprite->SetTopRight({0.5f, 0, 1, 1});
    EXPECT_EQ(sprite->TopRight(), Engine::Color(128.0f / 255, 0, 1, 1));
    // Setting a corner fills the buffer; this call brings it to the mesh, where the top right
    // corner is vertex 3.
    sprite->ApplyColors();
    EXPECT_EQ(sprite->CurrentMesh()->Colors()[3], Engine::Color(128.0f / 255, 0, 1, 1));
}

TEST_F(ModifyUVTest, TheCopierFillsTheSecondChannelOnceAndLeaves) {
    const auto object = Engine::GameObject::Create("Copied");
    // Kept inactive until the mesh is assigned, so the copier finds one when the object is
    // activated.
    object->SetActive(false);
    const auto mesh = MeshCreator::CreateQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(mesh.Get());
    object->AddComponent<UVCopier>();
    object->SetActive(true);
    Step();
    EXPECT_EQ(mesh->UV(1), mesh->UV(0));
    // The copier removes itself after its work, so one frame later the object no longer has it.
    EXPECT_FALSE(object->GetComponent<UVCopier>());
}

TEST_F(ModifyUVTest, TheOffsetScrollsInASnake) {
    const auto sprite = MakeSprite("Scroller");
    const auto object = sprite->GetGameObject();
    // Only the quad and its material are wanted. The modifier goes before its first frame, as the
    // sheet has no sprite called 'Scroller'.
    Engine::Destroy(sprite.Get());
    const auto scroller = object->AddComponent<ModifyOffsetUV>();
    scroller->SetStyle(ModifyOffsetUV::EStyle::HorizontalSnake);
    scroller->SetOffsetModifier({6, 0.5f, 3});
    // Sixty frames bring x to about 6, roughly 0.1 a frame, so the tolerance of 0.2 allows for two
    // frames.
    Step(60);
    const float x = scroller->CurrentOffset().x;
    EXPECT_NEAR(x, 6, 0.2f);
    // The expected y is computed from the measured x, so it holds whatever the exact frame time
    // was. Here 0.5 is the height of the wave and 3 its frequency.
    EXPECT_NEAR(scroller->CurrentOffset().y, 0.5f * std::cos(x * 3), 1e-4f);
    const auto material = object->GetComponent<Engine::MeshRenderer>()->Material();
    EXPECT_THAT(material->GetTextureOffset("_MainTex"), IsNear(scroller->CurrentOffset()));

    scroller->SetPaused(true);
    const Vector2 paused = scroller->CurrentOffset();
    Step(10);
    EXPECT_EQ(scroller->CurrentOffset(), paused);
}

TEST_F(ModifyUVTest, AnExternalAtlasRectangleTakesTheSkinnedMeshAndAPlainOneOnlyInADesktopEditor) {
    // Each call makes a new mesh, so the skinned and the plain case cannot affect each other.
    const auto quad = [] { return MeshCreator::CreateQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}); };
    const auto skinnedMesh = quad();
    const auto skinned = Engine::GameObject::Create("Skinned");
    skinned->AddComponent<Engine::SkinnedMeshRenderer>()->SetSharedMesh(skinnedMesh.Get());
    // The rectangle is given as offset and size, so the far corner is (0.5 + 0.25, 0.25 + 0.5). It
    // takes effect in the call, without a frame.
    skinned->AddComponent<ModifyUVForExternalAtlas>()->ModifyUV({0.5f, 0.25f}, {0.25f, 0.5f});
    EXPECT_THAT(skinnedMesh->UV(0)[0], IsNear(Vector2(0.5f, 0.25f)));
    EXPECT_THAT(skinnedMesh->UV(0)[3], IsNear(Vector2(0.75f, 0.75f)));

    // On the phone a plain mesh is left alone and reported.
    const auto plainMesh = quad();
    const std::vector<Vector2> original = plainMesh->UV(0);
    const auto plain = Engine::GameObject::Create("Plain");
    plain->AddComponent<Engine::MeshFilter>()->SetSharedMesh(plainMesh.Get());
    const auto modifier = plain->AddComponent<ModifyUVForExternalAtlas>();
    ExpectError("Mesh not found on Plain");
    modifier->ModifyUV({0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_EQ(plainMesh->UV(0), original);

    // Outside play mode in a desktop editor the shared mesh itself is changed.
    Engine::DeviceProfile& device = Engine::Device::Profile();
    device.IsEditor = true;
    device.IsPlaying = false;
    device.Platform = Engine::RuntimePlatform::WindowsEditor;
    // The same call that failed above now succeeds, and the far corner lands at 0.5 + 0.5 = 1.
    modifier->ModifyUV({0.5f, 0.5f}, {0.5f, 0.5f});
    EXPECT_THAT(plainMesh->UV(0)[3], IsNear(Vector2(1.0f, 1.0f)));
    EXPECT_THAT(plainMesh->UV(0)[0], IsNear(Vector2(0.5f, 0.5f)));
}

}  // namespace
}  // namespace ZADidaz
