#pragma once

#include "engine/scene/Behaviour.h"
#include "game/decor/SelectableGraphicColor.h"
#include "game/decor/SelectableTextStyle.h"

namespace Gallery {

/// Switches a card's border and title between their normal and selected looks, as the customisation's sub-category
/// buttons do on selection.
class DecorDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DecorDemo>& type);

    void ToggleSelected();

private:
    Engine::Ref<Quorvel::SelectableGraphicColor> m_Border;
    Engine::Ref<Quorvel::SelectableTextStyle> m_Title;
    bool m_Selected = false;
};

}  // namespace Gallery
