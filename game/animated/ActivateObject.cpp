/*
 * Sets an object's active state to a stored flag, so an entry with the default flag switches its
 * object off.
 */
#include "game/animated/ActivateObject.h"

namespace Quorvel {

void ActivateObject::Describe(Engine::TypeBuilder<ActivateObject>& type) {
    type.Field("gameObject", &ActivateObject::gameObject);
    type.Field("activate", &ActivateObject::activate);
}

void ActivateObject::Activate() const {
    if (gameObject) {
        gameObject->SetActive(activate);
    }
}

}  // namespace Quorvel
