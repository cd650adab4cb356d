#pragma once

#include "app/template/gamepad/GamepadTypes.h"
#include "app/template/motion/EUpdate.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Inputs {

/// What a motion controller held by this object would report: the acceleration in g, gravity included, in the
/// controller's axes, and the rotation and angular velocity (turns per second) in world axes. Readings are taken once
/// per frame in the chosen phase, over game time. Main thread only.
class VirtualSixAxis : public ZADidaz::QBBehaviour {
public:
    static constexpr float c_MetersPerSecondToGs = 0.10197162f;
    static constexpr float c_MaxAcceleration = 7.0f;  // g

    static void Describe(Engine::TypeBuilder<VirtualSixAxis>& type);

    /// Radians per second of the turn from q0 to q1 in `time` seconds.
    static Engine::Vector3 GetAngularVelocity(Engine::Quaternion q0, Engine::Quaternion q1, float time);

    SixAxisDataPoint GetSixAxisDataPoint() const;

    Const::EHandleType HandleType() const { return m_HandleType; }
    Const::EUpdate UpdateTime = Const::EUpdate::LateUpdate;

    Engine::Vector3 Velocity{};      // engine units per second, world axes
    Engine::Vector3 Acceleration{};  // g, the controller's axes
    Engine::Quaternion Rotation{1, 0, 0, 0};
    Engine::Vector3 AngularVelocity{};  // turns per second, world axes

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    void ComputeReadings(float dt);

    const Engine::Vector3 c_EngineToJoyConCoords{-1.0f, 1.0f, 1.0f};
    const Engine::Vector3 c_GravityVector{0.0f, -9.80665f, 0.0f};
    Engine::Vector3 m_PreviousPosition{};
    Engine::Vector3 m_PreviousVelocity{};
    Engine::Quaternion m_PreviousRotation{1, 0, 0, 0};
    Const::EHandleType m_HandleType = Const::EHandleType::Left;
};

}  // namespace QBGame::Inputs
