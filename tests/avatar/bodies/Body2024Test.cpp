#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/renderer/zr2024/AvatarRender.h"
#include "engine/content/Assets.h"
#include "engine/core/object/Edition.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/meshes/Mesh.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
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
        // Each material draws its own part: the nails are the small first part, the hands the rest. Drawn the other
        // way round, gloves that hide the nails hid the whole hand and left its nails floating in skin colour.
        const Engine::Ref<Engine::Mesh> mesh = body->HandsGeo->SharedMesh();
        ASSERT_EQ(mesh->SubMeshCount(), 2);
        EXPECT_LT(mesh->Triangles(0).size(), mesh->Triangles(1).size());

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

// The face is baked from the skin up: hair and beards paint only their shadow on it, and the eyes show the worn
// pupils' irises. A hair's own picture laid over the whole head once made it dark, with blank white eyes.
TEST_F(Body2024Test, TheDefaultLookBakesASkinColouredFaceAndEyesWithIrises) {
    for (const char* path : {"ZR2024/Avatar/Bodies/Pop", "ZR2024/Avatar/Bodies/Ballad"}) {
        SCOPED_TRACE(path);
        const Engine::Ref<AvatarRender> body = Engine::Instantiate(Engine::Assets::Load<AvatarRender>(path));
        ASSERT_TRUE(body);
        body->SetAvatar(AvatarSavedData(0), false, false);
        Step();
        ASSERT_FALSE(body->MustBake());

        const Engine::Bitmap albedo = body->RenderTexturesHead()[0]->Read();
        ASSERT_FALSE(albedo.Bytes.empty());
        std::array<double, 3> sum{};
        for (size_t i = 0; i < albedo.Bytes.size(); i += 4) {
            for (size_t c = 0; c < 3; ++c) {
                sum[c] += albedo.Bytes[i + c];
            }
        }
        const double pixels = static_cast<double>(albedo.Bytes.size() / 4);
        EXPECT_GT(sum[0] / pixels, 140.0) << "the face is mostly the light default skin";
        EXPECT_GT(sum[1] / pixels, 110.0);

        for (const Engine::Ref<Engine::SkinnedMeshRenderer>& eye : body->EyesGeo) {
            const auto* picture = dynamic_cast<Engine::Texture2D*>(eye->Material()->GetTexture("_BaseMap").Get());
            ASSERT_NE(picture, nullptr) << "the eye has no picture of its own";
            const std::vector<Engine::Color> colors = picture->GetPixels();
            const auto dark = std::count_if(colors.begin(), colors.end(), [](const Engine::Color& color) {
                return color.r + color.g + color.b < 1.2f;
            });
            EXPECT_GT(dark, static_cast<long>(colors.size() / 20)) << "an iris and a pupil darken the eye";
        }
    }
}

}  // namespace
}  // namespace Quorvel::ZR2024
