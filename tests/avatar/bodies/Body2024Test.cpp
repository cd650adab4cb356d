#include <gtest/gtest.h>

#include <string>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel::ZR2024 {
namespace {

class Body2024Test : public Testing::EngineFixture {
protected:
    Engine::EditionScope m_Edition{Engine::Edition::ZR2024};
};

// The 2024 avatar manager's bodies come from content: each generated singer under the renderer's catalogue.
TEST_F(Body2024Test, EachShippedBodyPointsTheRendererAtItsModelAndTakesALook) {
    for (const char* path : {"ZR2024/Avatar/Bodies/Pop", "ZR2024/Avatar/Bodies/Ballad"}) {
        SCOPED_TRACE(path);
        const Engine::Ref<AvatarRender> body = Engine::Instantiate(Engine::Assets::Load<AvatarRender>(path));
        ASSERT_TRUE(body);
        Engine::Transform* root = body->GetTransform();
        ASSERT_TRUE(body->HeadGeo);
        ASSERT_TRUE(body->HandsGeo);
        EXPECT_TRUE(body->HeadGeo->GetTransform()->IsChildOf(root));
        EXPECT_TRUE(body->EyesGeo[0] && body->EyesGeo[1]);
        // The pictures of the save's looks are drawn into the camera's own target.
        ASSERT_TRUE(body->Camera);
        EXPECT_TRUE(body->Camera->TargetTexture());
        EXPECT_EQ(body->HeadCustomMats.size(), 3u);
        EXPECT_EQ(body->HandsCustomMats.size(), 3u);

        // The nails come first and blend, so that gloves can hide them.
        const std::vector<Engine::Ref<Engine::Material>> hands = body->HandsGeo->SharedMaterials();
        ASSERT_EQ(hands.size(), 2u);
        EXPECT_NE(hands[0]->Name().find("M_Nails"), std::string::npos);
        EXPECT_EQ(hands[0]->RenderQueue(), 3000);
        EXPECT_NE(hands[1]->Name().find("M_Hands"), std::string::npos);

        EXPECT_EQ(body->personalizationsBones.size(), 12u);
        for (const TypedBone& bone : body->personalizationsBones) {
            EXPECT_TRUE(bone.bone && bone.bone->IsChildOf(root)) << static_cast<int>(bone.type);
        }
        for (const AdditionalTypedBone& bone : body->personalizationsAdditionalBones) {
            EXPECT_TRUE(bone.bone && bone.bone->IsChildOf(root)) << static_cast<int>(bone.type);
        }

        body->SetAvatar(AvatarSavedData(0), false, false);
        EXPECT_TRUE(body->GetGameObject()->ActiveSelf());
    }
}

}  // namespace
}  // namespace Quorvel::ZR2024
