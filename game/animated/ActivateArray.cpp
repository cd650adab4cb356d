/*
 * Applies each entry's own stored state in list order; an empty list does nothing.
 */
#include "game/animated/ActivateArray.h"

namespace Quorvel {

void ActivateArray::Describe(Engine::TypeBuilder<ActivateArray>& type) {
    type.Field("objects", &ActivateArray::objects);
}

void ActivateArray::Activate() const {
    for (const ActivateObject& entry : objects) {
        entry.Activate();
    }
}

}  // namespace Quorvel
