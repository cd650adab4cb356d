#pragma once

#include "engine/core/math/Easing.h"
#include "engine/core/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// Where a camera stands and how much it sees.
struct CameraShot {
    static CameraShot Blend(const CameraShot& from, const CameraShot& to, float t);

    Vector3 Position{};
    Quaternion Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float FieldOfView = 60.0f;
    float OrthographicSize = 5.0f;
};

/// A place for the real camera: its object, moved along with one target and turned to another. The enabled one with
/// the highest priority is live; among equals, the one that was enabled or given its priority last.
class VirtualCamera : public Behaviour {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// Null when none is enabled.
    static Ref<VirtualCamera> Live();

    int Priority() const { return m_Priority; }
    void SetPriority(int priority);
    Ref<Transform> Follow() const { return m_Follow; }
    void SetFollow(Transform* target) { m_Follow = target; }
    Ref<Transform> LookAt() const { return m_LookAt; }
    void SetLookAt(Transform* target) { m_LookAt = target; }

    /// Moves its object after the targets and answers the shot. With `snap` it does not lag behind.
    CameraShot Track(bool snap);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int m_Priority = 10;
    Ref<Transform> m_Follow;
    Ref<Transform> m_LookAt;
    Vector3 m_FollowOffset{0.0f, 0.0f, -10.0f};  // along the world's axes
    float m_Damping = 0.0f;                      // seconds in which it closes two thirds of the gap
    float m_FieldOfView = 60.0f;
    float m_OrthographicSize = 5.0f;
};

/// Drives the camera of its object from the live virtual camera, and glides over when another becomes live.
class CameraRig : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraRig>& type);

    Ref<VirtualCamera> ActiveVirtualCamera() const { return m_Active; }
    bool IsBlending() const { return m_BlendLeft > 0.0f; }

    /// After whatever moves the targets.
    int ExecutionOrder() const override { return 1000; }

protected:
    void LateUpdate() override;

private:
    float m_BlendSeconds = 0.6f;
    Ease m_BlendEase = Ease::InOutSine;
    Ref<VirtualCamera> m_Active;
    CameraShot m_Shot;
    CameraShot m_BlendFrom;
    float m_BlendLeft = 0.0f;
};

}  // namespace Engine
