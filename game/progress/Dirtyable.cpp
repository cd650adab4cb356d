/*
 * Gathers changes in one flag, so that many of them cost one OnDirty.
 */
#include "game/progress/Dirtyable.h"

namespace Quorvel {

void Dirtyable::Describe(Engine::TypeBuilder<Dirtyable>& type) {
    type.Field("Dirty", &Dirtyable::Dirty);
}

void Dirtyable::Awake() {
    OnDirty();
    Dirty = false;
}

void Dirtyable::OnEnable() {
    Dirty = true;
    LateUpdate();
}

void Dirtyable::LateUpdate() {
    if (Dirty) {
        OnDirty();
        // Cleared after OnDirty, so setters called while drawing do not cause another redraw.
        Dirty = false;
    }
}

void Dirtyable::OnValidate() {
    Dirty = true;
}

}  // namespace Quorvel
