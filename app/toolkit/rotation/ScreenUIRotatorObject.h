#pragma once

#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame {

/// Sits on an avatar's view object and turns it by the rotations that a drag area adds. After the finger lifts
/// the spin goes on and dies out, and a second after it has stopped the object eases back to its rest orientation.
/// Both editions. Main thread only.
class ScreenUIRotatorObject : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ScreenUIRotatorObject>& type);

    static constexpr float c_Friction = 0.1f;           // per frame, towards no spin and towards rest
    static constexpr float c_ResetPositionTime = 1.0f;  // seconds of scaled time without spin

    void AddRotation(const Engine::Quaternion& rotation);

    bool CanBeRotate() const { return m_CanBeRotate; }
    void SetCanBeRotate(bool value) { m_CanBeRotate = value; }

protected:
    void Update() override;
    void LateUpdate() override;

private:
    bool m_CanBeRotate = true;
    bool m_IsRotating = false;
    Engine::Quaternion m_AddRotation = Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
    float m_NoRotationTimer = 0.0f;
};

}  // namespace QBGame
