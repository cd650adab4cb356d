/*
 * Chooses one of the enabled virtual cameras and makes a real camera follow it. In each late
 * update CameraRig asks for the live one, lets it track its targets, blends its shot with the one
 * shown before if needed, and writes the result to its own transform and Camera. The order of the
 * shared list settles ties in priority, so enabling a camera or changing its priority puts it
 * last.
 */
#include "engine/graphics/cameras/VirtualCamera.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/core/math/QuaternionMath.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/cameras/Camera.h"

namespace Engine {

namespace {

const Registered<VirtualCamera> c_VirtualCameraType;
const Registered<CameraRig> c_CameraRigType;

struct EnabledVirtualCameras {
    std::vector<VirtualCamera*> All;  // latest last
};

}  // namespace

CameraShot CameraShot::Blend(const CameraShot& from, const CameraShot& to, float t) {
    return {glm::mix(from.Position, to.Position, t), QuaternionMath::Slerp(from.Rotation, to.Rotation, t),
            glm::mix(from.FieldOfView, to.FieldOfView, t), glm::mix(from.OrthographicSize, to.OrthographicSize, t)};
}

void VirtualCamera::Describe(TypeBuilder<VirtualCamera>& type) {
    type.Property("priority", &VirtualCamera::Priority, &VirtualCamera::SetPriority);
    type.Field("m_Follow", &VirtualCamera::m_Follow);
    type.Field("m_LookAt", &VirtualCamera::m_LookAt);
    type.Field("m_FollowOffset", &VirtualCamera::m_FollowOffset);
    type.Field("m_Damping", &VirtualCamera::m_Damping);
    type.Field("m_FieldOfView", &VirtualCamera::m_FieldOfView);
    type.Field("m_OrthographicSize", &VirtualCamera::m_OrthographicSize);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : ProcessState<EnabledVirtualCameras>().All) {
        // The >= lets later entries win ties: with 10, 20, 20 the third is live.
        if (!live || camera->m_Priority >= live->m_Priority) {
            live = camera;
        }
    }
    return live;
}

void VirtualCamera::SetPriority(int priority) {
    // Setting the same priority again does not move the camera ahead of its equals. A disabled one
    // only stores the value, as OnEnable adds it to the end anyway.
    if (std::exchange(m_Priority, priority) != priority && IsActiveAndEnabled()) {
        std::vector<VirtualCamera*>& all = ProcessState<EnabledVirtualCameras>().All;
        std::erase(all, this);
        all.push_back(this);
    }
}

void VirtualCamera::OnEnable() {
    ProcessState<EnabledVirtualCameras>().All.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(ProcessState<EnabledVirtualCameras>().All, this);
}

CameraShot VirtualCamera::Track(bool snap) {
    Transform& placement = *GetTransform();
    if (m_Follow) {
        // The exponential makes the lag independent of the frame rate: with a damping of 0.5 s,
        // 0.5 s close about 63% of the gap, in one step or in many. A delta of zero moves nothing.
        const float share = snap || m_Damping <= 0.0f ? 1.0f : 1.0f - std::exp(-Time::Delta() / m_Damping);
        placement.SetPosition(glm::mix(placement.Position(), m_Follow->Position() + m_FollowOffset, share));
    }
    if (m_LookAt) {
        // Turns after the move, so that it aims from the new position.
        placement.LookAt(m_LookAt->Position());
    }
    return {placement.Position(), placement.Rotation(), m_FieldOfView, m_OrthographicSize};
}

void CameraRig::Describe(TypeBuilder<CameraRig>& type) {
    // LateUpdate uses the Camera without a null check and relies on this.
    type.Requires<Camera>();
    type.Field("m_BlendSeconds", &CameraRig::m_BlendSeconds);
    type.Field("m_BlendEase", &CameraRig::m_BlendEase);
}

void CameraRig::LateUpdate() {
    const Ref<VirtualCamera> live = VirtualCamera::Live();
    if (!live) {
        // Forgetting the camera makes the next live one a cut, not a blend. The real camera stays
        // where it was.
        m_Active = nullptr;
        m_BlendLeft = 0.0f;
        return;
    }
    const bool switched = live.Get() != m_Active.Get();
    if (switched) {
        // The first shot is cut to: there is nothing to come from.
        m_BlendLeft = m_Active.Identity() ? m_BlendSeconds : 0.0f;
        // This is the shot last shown, even halfway through a blend, so a second switch starts
        // from what is on the screen.
        m_BlendFrom = m_Shot;
        m_Active = live;
    }
    // A newly live camera snaps to its targets, so the blend does not head for a place it is still
    // leaving.
    m_Shot = live->Track(switched);
    // Counts down in the frame of the switch too: with 0.6 s and a delta of 0.15, 0.45 is left and
    // the first blend is at 0.25. A blend time of zero leaves nothing at the switch, so the
    // division is not reached.
    m_BlendLeft = std::max(m_BlendLeft - Time::Delta(), 0.0f);
    if (IsBlending()) {
        m_Shot =
            CameraShot::Blend(m_BlendFrom, m_Shot, Easing::Evaluate(m_BlendEase, 1.0f - m_BlendLeft / m_BlendSeconds));
    }
    GetTransform()->SetPosition(m_Shot.Position);
    GetTransform()->SetRotation(m_Shot.Rotation);
    const Ref<Camera> camera = GetComponent<Camera>();
    // Both sizes are written whatever the projection; the camera uses the one that fits its mode.
    camera->SetFieldOfView(m_Shot.FieldOfView);
    camera->SetOrthographicSize(m_Shot.OrthographicSize);
}

}  // namespace Engine
