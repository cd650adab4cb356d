#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/scroll/AutoScrollRect.h"
#include "game/scroll/ScrollingText.h"
#include "game/scroll/TextAutoScroller.h"

namespace Gallery {

/// Steps an auto-scroll view as its owning screen would, and brings the next or the previous row into view on taps.
/// Starts the marquees of the scene too.
class ScrollViewDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<ScrollViewDemo>& type);

    void Next();
    void Previous();
    int Selected() const { return m_Selected; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Select(int index);

    Engine::Ref<Quorvel::AutoScrollRect> m_View;
    std::vector<Engine::Ref<Engine::RectTransform>> m_Rows;
    Engine::Ref<Quorvel::TextAutoScroller> m_Names;
    Engine::Ref<Quorvel::ScrollingText> m_Marquee;
    int m_Selected = 0;
};

}  // namespace Gallery
