/*
 * Swaps a text between empty and its message, and runs a timer that keys the text's `_Animate`
 * from 0 to 1. `Toggle` starts the timer and `Update` drives it.
 */
#include "tools/gallery/game/layouts/CollapsingTextDemo.h"

#include <algorithm>

#include "engine/core/reflection/Members.h"
#include "engine/core/time/Time.h"

namespace Gallery {
namespace {

const Engine::Registered<CollapsingTextDemo> c_CollapsingTextDemoType("Gallery.CollapsingTextDemo");

}  // namespace

void CollapsingTextDemo::Describe(Engine::TypeBuilder<CollapsingTextDemo>& type) {
    type.Field("text", &CollapsingTextDemo::m_Text);
    type.Field("message", &CollapsingTextDemo::m_Message);
    type.Field("duration", &CollapsingTextDemo::m_Duration);
    type.Method("Toggle", &CollapsingTextDemo::Toggle);
}

void CollapsingTextDemo::Toggle() {
    // The text itself is the state: there is no separate flag for open or closed.
    m_Text->SetText(m_Text->Text().empty() ? m_Message : std::string());
    m_Timer = 0.0f;
    Engine::CallMethod(*m_Text, "_Animate", Engine::Boxed::Of(0.0f));
}

void CollapsingTextDemo::Update() {
    // A negative timer means idle, which is also how the demo starts.
    if (m_Timer < 0.0f) {
        return;
    }
    m_Timer += Engine::Time::Delta();
    // With the default 0.3 seconds, 0.15 elapsed gives 0.5; the clamp makes a late frame end on
    // exactly 1.
    const float progress = std::clamp(m_Timer / m_Duration, 0.0f, 1.0f);
    Engine::CallMethod(*m_Text, "_Animate", Engine::Boxed::Of(progress));
    if (progress >= 1.0f) {
        m_Timer = -1.0f;
    }
}

}  // namespace Gallery
