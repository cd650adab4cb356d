/*
 * Listens to the engine-wide camera events and forwards three of them to the callbacks kept in the
 * component. Awake makes the subscriptions; the checks for the enabled state and the matching
 * object run at each event.
 */
#include "framework/debug/CameraCallbacks.h"

#include "engine/graphics/cameras/Camera.h"
#include "framework/object/Callback.h"

namespace ZADidaz {
namespace {

const Engine::Registered<CameraCallbacks> c_CameraCallbacksType;

}  // namespace

void CameraCallbacks::Awake() {
    QBBehaviour::Awake();

    // It listens to all cameras, since its own may be added later.
    const auto passOn = [this](const CameraEventDlg& callback) {
        // The inner lambda outlives passOn, so `callback` must be bound to a member and not to a
        // temporary.
        return [this, &callback](Engine::Camera& camera) {
            if (IsActiveAndEnabled() && camera.GetGameObject() == GetGameObject()) {
                CallIfSet(callback);
            }
        };
    };
    Engine::Camera::OnAnyPreCull().Subscribe(this, passOn(m_OnPreCull));
    Engine::Camera::OnAnyPreRender().Subscribe(this, passOn(m_OnPreRender));
    Engine::Camera::OnAnyPostRender().Subscribe(this, passOn(m_OnPostRender));
}

}  // namespace ZADidaz
