/*
 * Projects two opposite corners of the layout rectangle through the main camera and gives the area
 * between them to the second camera.
 */
#include "game/ui/CameraRect.h"

#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {
namespace {

const Engine::Registered<CameraRect> c_CameraRectType;

}  // namespace

void CameraRect::Describe(Engine::TypeBuilder<CameraRect>& type) {
    type.Field("mainCam", &CameraRect::m_MainCam);
    type.Field("cam", &CameraRect::m_Cam);
}

void CameraRect::Update() {
    // Until this flag is first set, a move of the main camera alone updates nothing.
    if (!GetTransform()->HasChanged()) {
        return;
    }
    const auto corners = GetComponent<Engine::RectTransform>()->WorldCorners();
    const Engine::Vector3 bottomLeft = m_MainCam->WorldToViewportPoint(corners[0]);
    const Engine::Vector3 topRight = m_MainCam->WorldToViewportPoint(corners[2]);
    // The last two values are sizes, not a corner: (0.25, 0.1) and (0.75, 0.6) give width 0.5 and
    // height 0.5.
    m_Cam->SetRect({bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y});
}

}  // namespace Quorvel
