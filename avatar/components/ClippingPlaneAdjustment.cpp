/*
 * Multiplies a camera's authored near and far distances by the local x scale of the object two
 * levels up, when the component is enabled and whenever UpdateClipping is called.
 */
#include "avatar/components/ClippingPlaneAdjustment.h"

#include "engine/core/log/Log.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/scene/Transform.h"

namespace Quorvel {
namespace {

const Engine::Registered<ClippingPlaneAdjustment> c_ClippingPlaneAdjustmentType("Quorvel.ClippingPlaneAdjustment");

}  // namespace

void ClippingPlaneAdjustment::Describe(Engine::TypeBuilder<ClippingPlaneAdjustment>& type) {
    type.Field("Camera", &ClippingPlaneAdjustment::Camera);
    type.Field("ClippingPlane", &ClippingPlaneAdjustment::ClippingPlane);
    type.Method("UpdateClipping", &ClippingPlaneAdjustment::UpdateClipping);
}

void ClippingPlaneAdjustment::OnEnable() {
    UpdateClipping();
}

void ClippingPlaneAdjustment::UpdateClipping() {
    const Engine::Ref<Engine::Transform> parent = GetTransform()->Parent();
    if (!parent || !parent->Parent()) {
        Engine::Log::Error("ClippingPlaneAdjustment needs a grandparent", this);
        return;
    }
    // This is the grandparent's own scale, so scaling applied higher in the hierarchy is not
    // counted.
    setClippingCamera(parent->Parent()->LocalScale().x);
}

void ClippingPlaneAdjustment::setClippingCamera(float factor) {
    if (!Camera) {
        return;
    }
    // With the default {0.1, 10} and a scale of 2, near becomes 0.2 and far 20, so their ratio
    // stays the same.
    Camera->SetNearClipPlane(ClippingPlane.x * factor);
    Camera->SetFarClipPlane(ClippingPlane.y * factor);
}

}  // namespace Quorvel
