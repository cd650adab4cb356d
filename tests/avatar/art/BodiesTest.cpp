/*
 * Checks the built singer model against what the code expects of it: nodes, materials and mouth
 * shapes found by name, and the place where beards end up. The tests load the body or its head
 * mesh from the assets, look up parts with AccessoryProp::FindChild and measure vertices. The
 * beard test also goes through the catalogue and places each prop on the body. Renaming a node,
 * moving the head or changing the mesh's scale can break these tests without any change in code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "avatar/catalogue/Accessory.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/model/CustoTypes.h"
#include "avatar/props/AccessoryGraphicAssets.h"
#include "avatar/props/AccessoryProp.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class Bodies : public Testing::EngineFixture {
protected:
    // Looks for the text anywhere in the material's name, so a longer name that contains it
    // matches too. Empty material slots are passed over.
    static bool HasMaterial(Engine::SkinnedMeshRenderer& renderer, std::string_view name) {
        for (const auto& material : renderer.SharedMaterials()) {
            if (material && material->Name().find(name) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

/// What the view, the baker, the lip sync and the beards look up by name on the 2025 body.
TEST_F(Bodies, TheSingerHasEveryPartThatTheCodeLooksUp) {
    const Engine::Ref<Engine::GameObject> body =
        Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>("Avatar/Bodies/Singer2025").Get());
    ASSERT_TRUE(body);
    Engine::Transform* root = body->GetTransform();
    // Holds a bare pointer to the root, so the body must outlive it.
    const auto find = [root](const std::string& name) { return AccessoryProp::FindChild(root, name); };

    for (const char* node : {"Head_M", "Neck_M", "Root_M", "Base", "CaptureCamera", "Eye_L_Geo", "Eye_R_Geo"}) {
        EXPECT_TRUE(find(node)) << node;
    }
    // The node names are built from the enum's names, so a new accessory type needs a matching
    // "Loc_" node on the body, and a renamed one a renamed node.
    for (int type = 0; type < static_cast<int>(AccessoryType::Count); ++type) {
        EXPECT_TRUE(find("Loc_" + Engine::EnumName(static_cast<AccessoryType>(type)))) << type;
    }
    // The last bone is included, hence <= here where the loop above stops before Count. A bone
    // added after PinkyFingerL would not be checked.
    for (int bone = 0; bone <= static_cast<int>(AdditionalBones::PinkyFingerL); ++bone) {
        EXPECT_TRUE(find("Add_" + Engine::EnumName(static_cast<AdditionalBones>(bone)))) << bone;
    }
    int fingers = 0;
    for (const char* finger : {"Thumb", "Index", "Middle", "Ring", "Pinky"}) {
        for (const char* side : {"_L", "_R"}) {
            fingers += find(std::string(finger) + side) ? 1 : 0;
        }
    }
    EXPECT_EQ(fingers, 10);

    // A beard placed under the beard locator finds the head bone from the locator's parent.
    const Engine::Ref<Engine::Transform> beardLocator = find("Loc_Beard");
    ASSERT_TRUE(beardLocator);
    EXPECT_TRUE(AccessoryProp::FindChild(beardLocator->Parent().Get(), "Head_M"));

    const auto head = find("Head")->GetGameObject()->GetComponent<Engine::SkinnedMeshRenderer>();
    const auto hands = find("Hands")->GetGameObject()->GetComponent<Engine::SkinnedMeshRenderer>();
    // Must stop the test here, as both renderers are dereferenced below.
    ASSERT_TRUE(head && hands);
    EXPECT_TRUE(HasMaterial(*head, "M_Head"));
    EXPECT_TRUE(HasMaterial(*head, "M_Eyelashes"));
    EXPECT_TRUE(HasMaterial(*hands, "M_Hands"));
    EXPECT_TRUE(HasMaterial(*hands, "M_Nails"));
    for (const char* eye : {"Eye_L_Geo", "Eye_R_Geo"}) {
        EXPECT_TRUE(HasMaterial(*find(eye)->GetGameObject()->GetComponent<Engine::SkinnedMeshRenderer>(), "M_Eyes"));
    }
    EXPECT_GE(head->Bones().size(), 12u);
    for (const char* mouth : {"A", "EH", "HEU", "OH", "U", "I", "O"}) {
        // Only the presence of the shape counts: any index from 0 up will do, so the shapes may
        // change order.
        EXPECT_GE(head->SharedMesh()->GetBlendShapeIndex(mouth), 0) << mouth;
    }
    EXPECT_TRUE(Engine::Assets::Load<Engine::AnimationClip>("Avatar/Bodies/Singer2025#Idle"));
}

/// Every mouth shape moves the mouth, and only near the mouth: the rest of the head keeps its place.
TEST_F(Bodies, MouthShapesOpenTheMouthAlone) {
    const Engine::Ref<Engine::Mesh> head = Engine::Assets::Load<Engine::Mesh>("Avatar/Bodies/Singer2025#Head");
    ASSERT_TRUE(head);
    const std::vector<Engine::Vector3>& rest = head->Vertices();
    for (const char* mouth : {"A", "O", "I"}) {
        const int shape = head->GetBlendShapeIndex(mouth);
        // The index is cast to an unsigned type below, where a negative one would become a huge
        // position.
        ASSERT_GE(shape, 0);
        float nearMouth = 0.0f;
        float onTop = 0.0f;
        // Each offset moves one vertex, and its height at rest decides which maximum it counts
        // for. A vertex at y 1.7 that moves by 0.01 raises onTop and fails the test, while one at
        // 1.45 raises nearMouth.
        for (const Engine::BlendShape::Offset& offset : head->BlendShapes()[static_cast<std::size_t>(shape)].Offsets) {
            // The head's centre is 1.5 units up: its upper half lies well above the mouth.
            float& largest = rest[offset.Vertex].y > 1.6f ? onTop : nearMouth;
            largest = std::max(largest, glm::length(offset.Position));
        }
        // The lower limit catches a shape that exists but hardly moves anything. The upper one
        // leaves room for rounding only.
        EXPECT_GT(nearMouth, 0.02f) << mouth;
        EXPECT_LT(onTop, 0.001f) << mouth;
    }
}

/// Each beard, put on its locator the way the view does, ends up rigid on the head bone and lies on the lower face:
/// below the eyes, in front of the head's centre and within the head's width.
TEST_F(Bodies, BeardsLandOnTheFaceOnceMovedOntoTheHeadBone) {
    const Engine::EditionScope scope(Engine::Edition::ZR2025);
    const auto catalogue = Engine::Assets::Load<CustomizationAssetsDatabase>("ZR2025/Avatar/Catalogue");
    ASSERT_TRUE(catalogue);
    const Engine::Ref<Engine::GameObject> body =
        Engine::Instantiate(Engine::Assets::Load<Engine::GameObject>("Avatar/Bodies/Singer2025").Get());
    Engine::Transform* root = body->GetTransform();
    const Engine::Ref<Engine::Transform> head = AccessoryProp::FindChild(root, "Head_M");
    const Engine::Ref<Engine::Transform> locator = AccessoryProp::FindChild(root, "Loc_Beard");
    ASSERT_TRUE(head && locator);
    int beards = 0;
    for (const auto& asset : catalogue->GetCustosOfType(CustomizationAsset::Type::Accessory,
                                                        static_cast<std::int32_t>(AccessoryType::Beard))) {
        const auto beard = std::dynamic_pointer_cast<Accessory>(asset);
        const auto* graphics = dynamic_cast<AccessoryGraphicAssets*>(beard->GetGraphicAssets().Get());
        // Entries without a prop have nothing to place and are not counted.
        if (graphics == nullptr || !graphics->Prop) {
            continue;
        }
        const Engine::Ref<AccessoryProp> prop = graphics->InstantiateProp(locator.Get());
        ASSERT_TRUE(prop) << beard->Name;
        // The prop is created under the locator but must end up as a direct child of the head
        // bone.
        EXPECT_EQ(prop->GetTransform()->Parent(), head) << beard->Name;
        // A MeshFilter on the prop itself marks it as rigid. The catalogue's own beard props carry
        // a skinned renderer, so the change happens while the prop is placed.
        const auto filter = prop->GetGameObject()->GetComponent<Engine::MeshFilter>();
        ASSERT_TRUE(filter) << beard->Name << " is not rigid";
        // Vertices are taken into world space, where the head's position is given as well. The
        // centre is the mean of the vertices. A mesh without any would divide zero by zero, and
        // the comparisons below would then fail.
        Engine::Vector3 sum(0.0f);
        const std::vector<Engine::Vector3>& vertices = filter->SharedMesh()->Vertices();
        for (const Engine::Vector3& vertex : vertices) {
            sum += prop->GetTransform()->TransformPoint(vertex);
        }
        const Engine::Vector3 centre = sum / static_cast<float>(vertices.size());
        const Engine::Vector3 middle = head->Position();
        // With the head bone at a height of 1.5, for example, the beard's centre must lie between
        // 0.8 and 1.4.
        EXPECT_LT(centre.y, middle.y - 0.1f) << beard->Name;
        EXPECT_GT(centre.y, middle.y - 0.7f) << beard->Name;
        // The face looks towards negative z, so in front means a smaller z than the head's.
        EXPECT_LT(centre.z, middle.z - 0.1f) << beard->Name << " lies behind the face";
        EXPECT_LT(std::abs(centre.x - middle.x), 0.15f) << beard->Name;
        ++beards;
    }
    // Without this count the test would pass if the loop skipped every entry.
    EXPECT_GE(beards, 6);
}

}  // namespace
}  // namespace Quorvel
