#pragma once

#include "framework/object/QBBehaviour.h"

namespace Engine {
class Text;
}

namespace QBGame::Gui {

/// Shows the frame rate in the text beside it, counted over periods of `m_Timer` unscaled seconds. A sixth finger on
/// the screen, or F1, switches it on and off.
class Fps : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<Fps>& type);

    bool IsCounting() const { return m_Active; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Count();

    bool m_Active = true;
    Engine::Ref<Engine::Text> m_TextMesh;
    float m_Time = 0.0f;
    float m_Timer = 0.5f;
    int m_FrameCount = 0;
    int m_LastFingerCount = 0;
};

}  // namespace QBGame::Gui
