/*
 * Ties an object's visibility to an animator flag, with deactivation left to a later call. After
 * `SetVisible(false)`, `Visible` stays true until `OnDesactivation` runs, because it reads the
 * object's activity and not the flag.
 */
#include "game/decor/DesactiveOnSmbEvent.h"

namespace Quorvel {
namespace {

const Engine::Registered<DesactiveOnSmbEvent> c_DesactiveOnSmbEventType("Quorvel.DesactiveOnSmbEvent");

}  // namespace

void DesactiveOnSmbEvent::Describe(Engine::TypeBuilder<DesactiveOnSmbEvent>& type) {
    type.Field("activeTarget", &DesactiveOnSmbEvent::activeTarget);
    type.Field("animator", &DesactiveOnSmbEvent::animator);
    type.Property("Visible", &DesactiveOnSmbEvent::Visible, &DesactiveOnSmbEvent::SetVisible);
    type.Method("OnDesactivation", &DesactiveOnSmbEvent::OnDesactivation);
}

bool DesactiveOnSmbEvent::Visible() const {
    return GetGameObject()->ActiveInHierarchy();
}

void DesactiveOnSmbEvent::SetVisible(bool visible) {
    // Hiding skips this step, leaving the object active so that its animation can play.
    if (visible) {
        GetGameObject()->SetActive(true);
    }
    animator->SetBool("Active", visible);
}

void DesactiveOnSmbEvent::OnDesactivation() {
    GetGameObject()->SetActive(false);
}

}  // namespace Quorvel
