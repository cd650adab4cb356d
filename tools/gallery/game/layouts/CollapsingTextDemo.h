#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/rects/LayoutTextUGUI.h"

namespace Gallery {

/// Empties and fills a collapsing text on each tap, and opens or closes its mask over a short time by keying its
/// `_Animate` field, as a clip would.
class CollapsingTextDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<CollapsingTextDemo>& type);

    void Toggle();

protected:
    void Update() override;

private:
    Engine::Ref<Quorvel::LayoutTextUGUI> m_Text;
    std::string m_Message;
    float m_Duration = 0.3f;
    float m_Timer = -1.0f;
};

}  // namespace Gallery
