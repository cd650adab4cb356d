/*
 * Reads the world size that the camera covers and writes it to the layout rectangle of the same
 * object, one axis at a time.
 */
#include "game/ui/CameraLink.h"

#include "engine/ui/canvas/RectTransform.h"
#include "game/terms/ExtensionMethods.h"

namespace Quorvel {
namespace {

const Engine::Registered<CameraLink> c_CameraLinkType;

}  // namespace

void CameraLink::Describe(Engine::TypeBuilder<CameraLink>& type) {
    type.Field("cam", &CameraLink::m_Cam);
    type.Method("OverwriteSize", &CameraLink::OverwriteSize);
}

void CameraLink::OverwriteSize() {
    const Engine::Vector2 size = ExtensionMethods::GetWorldSize(*m_Cam);
    // The result is dereferenced at once, so the object must have a layout rectangle, just as
    // `m_Cam` must be bound.
    Engine::RectTransform& rect = *GetComponent<Engine::RectTransform>();
    rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
    rect.SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
}

}  // namespace Quorvel
