#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Gallery {

/// The way out of a scene that the gallery shows, on the layer of its corner button. A header's arrow that the scene
/// has no use of its own for leads out too, also one that shows only once the scene's screen has started, and Escape
/// presses such an arrow, as the phone's back key does on the app's screens. A screen that uses its arrow leaves
/// through `Leave` once it has nothing to go back to.
class WayOut : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<WayOut>& type);

    /// The way out of the scene that shows; null when the gallery shows the scene without one, as its tests may.
    static Engine::Ref<WayOut> Current();

    /// What leads back to the menu; a scene opened anew replaces the layer and so its way out.
    void SetLeave(std::function<void()> leave) { m_Leave = std::move(leave); }
    void Leave();

protected:
    void Update() override;

private:
    void WireArrows();
    /// An arrow that only the gallery listens to.
    static bool HasNoUseOfItsOwn(const Engine::Button& arrow);

    std::function<void()> m_Leave;
    std::vector<Engine::Ref<Engine::Button>> m_Wired;
};

}  // namespace Gallery
