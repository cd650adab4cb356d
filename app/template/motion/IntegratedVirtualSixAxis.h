#pragma once

#include "app/template/gamepad/GamepadTypes.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Inputs {

/// Moves and turns its object from the motion samples of one hand of the gamepad controller, by dead reckoning; L
/// held moves it in the device's own frame. Main thread only.
class IntegratedVirtualSixAxis : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<IntegratedVirtualSixAxis>& type);

protected:
    void Update() override;

private:
    Const::EHandleType m_Handle = Const::EHandleType::Left;
    int m_PlayerIdx = 0;
    Engine::Vector3 m_Velocity{};
};

}  // namespace QBGame::Inputs
