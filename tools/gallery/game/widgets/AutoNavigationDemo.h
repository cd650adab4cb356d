#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"
#include "game/navigation/AutoNavigation.h"

namespace Gallery {

/// Wires scattered buttons by their places once they are laid out, selects the first, and shows where each
/// direction leads from the selected one.
class AutoNavigationDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AutoNavigationDemo>& type);

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Quorvel::AutoNavigation> m_Navigation;
    Engine::Ref<Engine::Text> m_Links;
    int m_Frames = 0;
};

}  // namespace Gallery
