/*
 * Turns and moves its object in Update from the gamepad. The rotation is taken whole from
 * GamepadController, while the position is a running sum of offsets, so what one step adds stays
 * in the steps after it.
 */
#include "app/template/motion/IntegratedVirtualSixAxis.h"

#include "app/template/gamepad/GamepadController.h"
#include "engine/input/Input.h"

namespace QBGame::Inputs {
namespace {

const Engine::Registered<IntegratedVirtualSixAxis> c_IntegratedVirtualSixAxisType;

}  // namespace

void IntegratedVirtualSixAxis::Describe(Engine::TypeBuilder<IntegratedVirtualSixAxis>& type) {
    type.Field("m_Handle", &IntegratedVirtualSixAxis::m_Handle);
    type.Field("m_PlayerIdx", &IntegratedVirtualSixAxis::m_PlayerIdx);
}

void IntegratedVirtualSixAxis::Update() {
    ZADidaz::QBBehaviour::Update();
    Engine::Transform& placement = *GetTransform();
    placement.SetRotation(GamepadController::GetSixAxisRotation(m_Handle, m_PlayerIdx, GetEdition()));
    // Read back from the transform, so a move made by other code becomes the new starting point.
    const Engine::Vector3 position = placement.Position();
    const bool localSpace = Engine::Input::GetKey(Engine::KeyCode::L);
    placement.SetPosition(
        position + GamepadController::GetPositionOffset(m_Velocity, m_Handle, m_PlayerIdx, localSpace, GetEdition()));
}

}  // namespace QBGame::Inputs
