/*
 * Checks the avatar's small scene components one at a time: the screenshot, the clipping plane
 * adjustment, the blend shape synchroniser and the item picture. A test builds its objects, fills
 * the component's fields by hand and then sets the work off by activation, by a direct call or by
 * a Step. The two clipping tests and the capture test share one camera hierarchy, whose root scale
 * is the factor between the configured clip distances and those expected on the camera.
 */
#include <gtest/gtest.h>

#include "avatar/components/AvatarItem.h"
#include "avatar/components/AvatarScreenshot.h"
#include "avatar/components/BlendshapesSynchronizer.h"
#include "avatar/components/ClippingPlaneAdjustment.h"
#include "engine/content/Assets.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/graphics/RawImage.h"
#include "tests/support/engine/EngineFixture.h"

namespace Quorvel {
namespace {

class AvatarComponentsTest : public Testing::EngineFixture {
protected:
    /// A camera two levels below a root scaled by `scale` on x.
    Engine::Ref<Engine::Camera> MakeCamera(float scale, Engine::Ref<Engine::GameObject>& cameraObject) {
        const Engine::Ref<Engine::GameObject> root = Engine::GameObject::Create("Avatar");
        // Only x differs from one, so a clip distance multiplied by `scale` can only have taken
        // its factor from the x axis.
        root->GetTransform()->SetLocalScale({scale, 1.0f, 1.0f});
        const Engine::Ref<Engine::GameObject> rig = Engine::GameObject::Create("Rig", root->GetTransform());
        cameraObject = Engine::GameObject::Create("Camera", rig->GetTransform());
        return cameraObject->AddComponent<Engine::Camera>();
    }

    /// The head of the generated body, which has the face's blend shapes.
    static Engine::Ref<Engine::SkinnedMeshRenderer> MakeHead(const char* name) {
        const Engine::Ref<Engine::GameObject> head = Engine::GameObject::Create(name);
        Engine::Ref<Engine::SkinnedMeshRenderer> renderer = head->AddComponent<Engine::SkinnedMeshRenderer>();
        // Every head made here uses the same mesh asset, while the weights belong to each
        // renderer, so a face and a beard can hold different values for the same shape index.
        renderer->SetSharedMesh(Engine::Assets::Load<Engine::Mesh>("Avatar/Bodies/Singer2025#Head").Get());
        return renderer;
    }
};

TEST_F(AvatarComponentsTest, TheScreenshotCameraClipsAtTheAvatarsScale) {
    Engine::Ref<Engine::GameObject> cameraObject;
    const Engine::Ref<Engine::Camera> camera = MakeCamera(2.0f, cameraObject);
    // The object is off while the component is added and filled, because activation is what
    // applies the planes here. Switching it on with the fields unset would leave nothing to apply.
    // With a root scale of 2, near becomes 0.1 * 2 = 0.2 and far 10 * 2 = 20.
    cameraObject->SetActive(false);
    const Engine::Ref<AvatarScreenshot> screenshot = cameraObject->AddComponent<AvatarScreenshot>();
    screenshot->Camera = camera;
    screenshot->clippingPlane = {0.1f, 10.0f};
    cameraObject->SetActive(true);
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.2f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 20.0f);

    // Without a grandparent the camera keeps its distances.
    const Engine::Ref<Engine::GameObject> alone = Engine::GameObject::Create("Alone");
    const Engine::Ref<Engine::Camera> loose = alone->AddComponent<Engine::Camera>();
    loose->SetNearClipPlane(0.5f);
    alone->AddComponent<AvatarScreenshot>()->Camera = loose;
    EXPECT_FLOAT_EQ(loose->NearClipPlane(), 0.5f);
}

TEST_F(AvatarComponentsTest, ACaptureResizesTheTextureToTheTargetAndReadsThePicture) {
    Engine::Ref<Engine::GameObject> cameraObject;
    const Engine::Ref<Engine::Camera> camera = MakeCamera(1.0f, cameraObject);
    // Nothing is placed in front of the camera, so the blue background should fill the picture and
    // one pixel is enough to check it.
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Engine::Color(0, 0, 1, 1));
    const Engine::Ref<Engine::RenderTexture> target = Engine::RenderTexture::Create(64, 32);
    camera->SetTargetTexture(target.Get());
    const Engine::Ref<AvatarScreenshot> screenshot = cameraObject->AddComponent<AvatarScreenshot>();
    screenshot->Camera = camera;

    // The picture starts at a size other than the target's 64 by 32, so that the resize shows.
    // Pixel (10, 10) lies inside both sizes.
    const Engine::Ref<Engine::Texture2D> picture = Engine::Texture2D::Create(16, 16);
    screenshot->CaptureTexture2D(*picture);
    EXPECT_EQ(picture->Width(), 64);
    EXPECT_EQ(picture->Height(), 32);
    const Engine::Color pixel = picture->GetPixel(10, 10);
    EXPECT_NEAR(pixel.b, 1.0f, 0.01f);
    EXPECT_NEAR(pixel.r, 0.0f, 0.01f);
    // The capture must leave no render texture active, or later drawing and reading would go to
    // the camera's target.
    EXPECT_EQ(Engine::RenderTexture::Active(), nullptr);
}

TEST_F(AvatarComponentsTest, TheClippingAdjustmentFollowsTheScaleWhenAsked) {
    Engine::Ref<Engine::GameObject> cameraObject;
    const Engine::Ref<Engine::Camera> camera = MakeCamera(3.0f, cameraObject);
    const Engine::Ref<ClippingPlaneAdjustment> adjustment = cameraObject->AddComponent<ClippingPlaneAdjustment>();
    adjustment->Camera = camera;
    adjustment->ClippingPlane = {0.1f, 5.0f};
    // This component was added to an active object and filled afterwards, so the test asks for the
    // update itself: 0.1 * 3 = 0.3 and 5 * 3 = 15.
    adjustment->UpdateClipping();
    EXPECT_FLOAT_EQ(camera->NearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(camera->FarClipPlane(), 15.0f);
}

TEST_F(AvatarComponentsTest, TheSynchroniserCopiesFaceWeightsOnlyBetweenListsOfOneLength) {
    const Engine::Ref<Engine::SkinnedMeshRenderer> face = MakeHead("Face");
    const Engine::Ref<Engine::SkinnedMeshRenderer> beard = MakeHead("Beard");
    face->SetBlendShapeWeight(3, 40.0f);
    face->SetBlendShapeWeight(4, 60.0f);
    const Engine::Ref<BlendshapesSynchronizer> synchronizer =
        beard->GetGameObject()->AddComponent<BlendshapesSynchronizer>();
    synchronizer->TargetMesh = beard;
    synchronizer->CopyFromMesh = face;
    synchronizer->CopyFrom = {{3, "A", 0}, {4, "B", 0}, {5, "C", 0}};
    // Four targets stand against three sources, so the step copies nothing, and beard shape 0
    // stays at 0 although face shape 3 is at 40.
    synchronizer->Target = {{0, "A", 0}, {1, "B", 0}, {2, "C", 0}, {6, "D", 0}};
    Step();
    EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(0), 0.0f);

    synchronizer->Target.pop_back();
    // With three entries on each side, face shapes 3, 4 and 5 feed beard shapes 0, 1 and 2. Face
    // shape 5 was never raised, so the 90 set here must fall to 0, which shows that zero weights
    // are copied too.
    beard->SetBlendShapeWeight(2, 90.0f);
    Step();
    EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(0), 40.0f);
    EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(1), 60.0f);
    EXPECT_FLOAT_EQ(beard->GetBlendShapeWeight(2), 0.0f);
}

TEST_F(AvatarComponentsTest, AnItemShowsThePictureItIsGivenAndHides) {
    const auto item = Build(R"(
name: Item
RectTransform: {size: [256, 256]}
children:
  - {name: Picture, RawImage: {}}
AvatarItem: {avatar: {links: [~Picture:RawImage]}}
)");
    const Engine::Ref<Engine::Texture2D> picture = Engine::Texture2D::Create(4, 4);
    // The item starts hidden so that the check after Init proves that Init itself switches it on.
    item->SetActive(false);
    item->GetComponent<AvatarItem>()->Init(picture.Get());
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(Find("Item/Picture")->GetComponent<Engine::RawImage>()->GetTexture(), picture);
    item->GetComponent<AvatarItem>()->Hide();
    EXPECT_FALSE(item->ActiveSelf());
}

}  // namespace
}  // namespace Quorvel
