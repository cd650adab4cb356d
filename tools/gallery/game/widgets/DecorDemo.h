#pragma once

#include "engine/scene/Behaviour.h"
#include "game/decor/SelectableGraphicColor.h"
#include "game/decor/SelectableTextStyle.h"
#include "game/decor/SpriteAnimation.h"

namespace Gallery {

/// Switches a card's border and title between their normal and selected looks, as the customisation's sub-category
/// buttons do on selection, and turns the flip-book's pages at a pace the eye can follow: a looping flip-book shows
/// one sprite per rendered frame, which with four unrelated icons is a strobe.
class DecorDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DecorDemo>& type);

    void ToggleSelected();

protected:
    void Update() override;

private:
    Engine::Ref<Quorvel::SelectableGraphicColor> m_Border;
    Engine::Ref<Quorvel::SelectableTextStyle> m_Title;
    Engine::Ref<Quorvel::SpriteAnimation> m_FlipBook;  // not looping: this demo sets its frame
    float m_PageSeconds = 0.6f;
    float m_Elapsed = 0.0f;
    bool m_Selected = false;
};

}  // namespace Gallery
