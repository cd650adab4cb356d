#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/layout/ChildrenSizeFitter.h"
#include "game/layout/ManualLayout.h"

namespace Gallery {

/// Adds, removes and resizes the elements of a manual layout on taps, and fits a panel to the largest of them.
/// Further layouts are laid out once.
class ManualLayoutDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ManualLayoutDemo>& type);

    void Add();
    void RemoveLast();
    /// Makes the first element wider, then re-flows the row.
    void Grow();

protected:
    void Start() override;

private:
    void Refit();

    Engine::Ref<Quorvel::ManualLayout> m_Layout;
    /// Laid out once, at the start.
    std::vector<Engine::Ref<Quorvel::ManualLayout>> m_Others;
    Engine::Ref<Quorvel::ManualLayoutElement> m_Template;
    Engine::Ref<Quorvel::ChildrenSizeFitter> m_Fitter;
    int m_MaxElements = 5;
};

}  // namespace Gallery
