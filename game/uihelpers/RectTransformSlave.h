#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/DrivenRectTransformTracker.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel::UI {

/// Makes its own UI rectangle follow another one: the same size (keeping its own anchors), pivot, world position,
/// world rotation and world scale. While it is enabled with a master it drives all of its rectangle's properties.
/// It follows after each frame's updates when either transform reports a change. Main thread only.
class RectTransformSlave : public Engine::Behaviour {
public:
    static constexpr Engine::DrivenTransformProperties LockTransformConfiguration =
        Engine::DrivenTransformProperties::All;

    static void Describe(Engine::TypeBuilder<RectTransformSlave>& type);

    Engine::Ref<Engine::RectTransform> Master() const { return master; }
    void SetMaster(Engine::RectTransform* value) { master = value; }

    /// Follows the master now.
    void SetDirty();

    /// The local scale along one axis that gives the world scale of the master along it.
    static float CalculScaleOn1Dimension(float ownLocal, float ownWorld, float masterLocal, float masterWorld);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnValidate() override;

private:
    void Drive();
    void Synchronise();

    Engine::Ref<Engine::RectTransform> master;
    Engine::DrivenRectTransformTracker m_Tracker;
};

}  // namespace Quorvel::UI
