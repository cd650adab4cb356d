#pragma once

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// A component that redraws lazily: setters only mark it dirty, and `OnDirty` runs at most once a frame, in the late
/// update, plus once at creation and once when it is enabled. Main thread only.
class Dirtyable : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Dirtyable>& type);

    bool Dirty = true;

protected:
    virtual void OnDirty() = 0;

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnValidate() override;
};

}  // namespace Quorvel
