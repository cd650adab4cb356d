/*
 * Counts frames and real time in Update, turns them into a rate twice a second and draws it in
 * OnGUI. The rate and the object that carries the component live in process-wide state, so the
 * static functions work without an instance. SetVisible makes the object on first use and
 * afterwards just switches it on or off.
 */
#include "engine/ui/debug/FrameRateMonitor.h"

#include <fmt/format.h>

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/debug/Gui.h"

namespace Engine {
namespace {

const Registered<FrameRateMonitor> c_FrameRateMonitorType;

constexpr float c_Period = 0.5f;

struct MonitorState {
    Ref<GameObject> object;
    float framesPerSecond = 0.0f;
};

MonitorState& State() {
    return ProcessState<MonitorState>();
}

}  // namespace

bool FrameRateMonitor::Visible() {
    return State().object && State().object->ActiveSelf();
}

void FrameRateMonitor::SetVisible(bool visible) {
    MonitorState& state = State();
    if (!state.object) {
        // Hiding a monitor that does not exist needs no object.
        if (!visible) {
            return;
        }
        state.object = GameObject::Create("FrameRateMonitor");
        state.object->AddComponent<FrameRateMonitor>();
        DontDestroyOnLoad(state.object.Get());
    }
    state.object->SetActive(visible);
}

float FrameRateMonitor::FramesPerSecond() {
    return State().framesPerSecond;
}

void FrameRateMonitor::Update() {
    ++m_Frames;
    m_Elapsed += Time::UnscaledDelta();
    if (m_Elapsed >= c_Period) {
        // Divides by the time that really passed, which overshoots the period a little: 31 frames
        // in 0.51 s give about 60.8.
        State().framesPerSecond = static_cast<float>(m_Frames) / m_Elapsed;
        m_Frames = 0;
        m_Elapsed = 0.0f;
    }
}

void FrameRateMonitor::OnGUI() {
    Gui::Box(Rect(16, 16, 220, 56), fmt::format("{:.0f} fps", State().framesPerSecond));
}

}  // namespace Engine
