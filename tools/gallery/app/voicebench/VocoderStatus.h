#pragma once

#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Gallery {

/// Says on the voice bench's vocoder button why it cannot play, when the vocoder's library does not open, and takes
/// the button out of use: the bench itself would only log it. Main thread only.
class VocoderStatus : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<VocoderStatus>& type);

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Text> m_Label;
    Engine::Ref<Engine::Text> m_Reason;
};

}  // namespace Gallery
