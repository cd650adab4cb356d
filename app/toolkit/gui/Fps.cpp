/*
 * Counts frames against unscaled time and writes a rate each time a period is full. `Update`
 * handles the toggle first and then lets `Count` run while the display is active, so nothing
 * accumulates while it is off. Without a text component neither happens.
 */
#include "app/toolkit/gui/Fps.h"

#include <fmt/format.h>

#include "engine/core/time/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"
#include "framework/checks/Validity.h"

namespace QBGame::Gui {
namespace {

const Engine::Registered<Fps> c_FpsType;

constexpr int c_ToggleFingers = 5;

}  // namespace

void Fps::Describe(Engine::TypeBuilder<Fps>& type) {
    type.Field("m_Active", &Fps::m_Active);
    type.Field("m_Timer", &Fps::m_Timer);
}

void Fps::Awake() {
    QBBehaviour::Awake();
    m_TextMesh = GetGameObject()->GetComponent<Engine::Text>();
    if (ZADidaz::EngineExtensions::IsValid(m_TextMesh, "Fps.TextMesh", true, this)) {
        m_TextMesh->SetText("");
    }
}

void Fps::Update() {
    QBBehaviour::Update();
    if (!m_TextMesh) {
        return;
    }
    const int fingers = Engine::Input::TouchCount();
    // The finger count must cross the threshold: going from 5 to 6 toggles, while holding 6 or
    // adding a seventh does not.
    const bool sixthFinger = m_LastFingerCount <= c_ToggleFingers && fingers > c_ToggleFingers;
    if (sixthFinger || Engine::Input::GetKeyDown(Engine::KeyCode::F1)) {
        m_Active = !m_Active;
        m_TextMesh->SetText("");
    }
    m_LastFingerCount = fingers;
    if (m_Active) {
        Count();
    }
}

void Fps::Count() {
    ++m_FrameCount;
    m_Time += Engine::Time::UnscaledDelta();
    // The excess carries over to the next period: with a period of 0.5, 15 frames in 0.52 seconds
    // show 30 Fps and leave 0.02.
    while (m_Time >= m_Timer) {
        m_TextMesh->SetText(fmt::format("{:.0f} Fps", static_cast<float>(m_FrameCount) / m_Timer));
        m_FrameCount = 0;
        m_Time -= m_Timer;
    }
}

}  // namespace QBGame::Gui
