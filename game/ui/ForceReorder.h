#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Quorvel {

/// Puts listed objects at their own sibling index, the first at 0 and so on, when created and when a field changes,
/// with a warning for each one that was elsewhere. Empty places are passed over. Main thread only.
class ForceReorder : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ForceReorder>& type);

protected:
    void Awake() override { Reorder(); }
    void OnValidate() override { Reorder(); }

private:
    void Reorder();

    std::vector<Engine::Ref<Engine::Transform>> m_TransformOrder;
};

}  // namespace Quorvel
