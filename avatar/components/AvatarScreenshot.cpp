/*
 * Renders a camera into its target texture and copies the pixels to a Texture2D, with the clip
 * planes scaled to the hierarchy first.
 */
#include "avatar/components/AvatarScreenshot.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Transform.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarScreenshot> c_AvatarScreenshotType("Quorvel.AvatarScreenshot");

}  // namespace

void AvatarScreenshot::Describe(Engine::TypeBuilder<AvatarScreenshot>& type) {
    type.Field("Camera", &AvatarScreenshot::Camera);
    type.Field("clippingPlane", &AvatarScreenshot::clippingPlane);
}

void AvatarScreenshot::OnEnable() {
    AdjustClipping();
}

void AvatarScreenshot::AdjustClipping() {
    const Engine::Ref<Engine::Transform> parent = GetTransform()->Parent();
    if (!parent || !parent->Parent()) {
        return;
    }
    // The grandparent's local x scale is the factor; without a grandparent the planes stay
    // unchanged. With clippingPlane (1, 10) and a scale of 2, near becomes 2 and far 20.
    SetClippingCamera(parent->Parent()->LocalScale().x);
}

void AvatarScreenshot::SetClippingCamera(float factor) {
    if (!Camera) {
        return;
    }
    Camera->SetNearClipPlane(clippingPlane.x * factor);
    Camera->SetFarClipPlane(clippingPlane.y * factor);
}

void AvatarScreenshot::CaptureTexture2D(Engine::Texture2D& texture) {
    if (!Camera || !Camera->TargetTexture()) {
        return;
    }
    const Engine::Ref<Engine::RenderTexture> target = Camera->TargetTexture();
    Engine::RenderTexture::SetActive(target.Get());
    AdjustClipping();
    Camera->Render();
    // The sizes must match before the copy, since the rectangle read below covers the whole
    // target.
    if (texture.Width() != target->Width() || texture.Height() != target->Height()) {
        texture.Reinitialize(target->Width(), target->Height());
    }
    // ReadPixels reads from the active render texture, so the target has to be active at this
    // point. Afterwards none is active, whatever was before.
    Engine::RenderTexture::SetActive(target.Get());
    texture.ReadPixels(
        Engine::Rect(0.0f, 0.0f, static_cast<float>(target->Width()), static_cast<float>(target->Height())));
    texture.Apply();
    Engine::RenderTexture::SetActive(nullptr);
}

}  // namespace Quorvel
