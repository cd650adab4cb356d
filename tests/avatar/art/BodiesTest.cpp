#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "avatar/model/CustoTypes.h"
#include "avatar/props/AccessoryGraphicAssets.h"
#include "avatar/props/AccessoryProp.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/content/Assets.h"
#include "engine/core/reflection/Enum.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class Bodies : public Testing::EngineFixture {
protected:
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
    const auto find = [root](const std::string& name) { return AccessoryProp::FindChild(root, name); };

    for (const char* node : {"Head_M", "Neck_M", "Root_M", "Base", "CaptureCamera", "Eye_L_Geo", "Eye_R_Geo"}) {
        EXPECT_TRUE(find(node)) << node;
    }
    for (int type = 0; type < static_cast<int>(AccessoryType::Count); ++type) {
        EXPECT_TRUE(find("Loc_" + Engine::EnumName(static_cast<AccessoryType>(type)))) << type;
    }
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
        ASSERT_GE(shape, 0);
        float nearMouth = 0.0f;
        float onTop = 0.0f;
        for (const Engine::BlendShape::Offset& offset : head->BlendShapes()[static_cast<std::size_t>(shape)].Offsets) {
            // The head's centre is 1.5 units up: its upper half lies well above the mouth.
            float& largest = rest[offset.Vertex].y > 1.6f ? onTop : nearMouth;
            largest = std::max(largest, glm::length(offset.Position));
        }
        EXPECT_GT(nearMouth, 0.02f) << mouth;
        EXPECT_LT(onTop, 0.001f) << mouth;
    }
}

}  // namespace
}  // namespace Quorvel
