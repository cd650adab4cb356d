/*
 * Measures its own movement on the screen each frame and turns it into a rotation and a horizontal
 * scale. Clear forgets the past motion and hides the streak; OnEnable calls it, so every
 * activation starts from rest. Update then compares the current position with m_PrevScreenPos and
 * smooths the speed through m_Speeds.
 */
#include "app/toolkit/tutorial/TutorialHandTrail.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "app/toolkit/tutorial/TutorialPoints.h"
#include "engine/core/device/Device.h"
#include "engine/core/time/Time.h"

namespace QBGame::UI::Tutorial {
namespace {

const Engine::Registered<TutorialHandTrail> c_TutorialHandTrailType;

Engine::Vector3 ScreenPosition(const Engine::Transform& transform) {
    Engine::Vector3 screen = WorldToScreen(transform.Position());
    screen.z = 0.0f;
    return screen;
}

}  // namespace

void TutorialHandTrail::Describe(Engine::TypeBuilder<TutorialHandTrail>& type) {
    type.Field("m_MaxScaleFactor", &TutorialHandTrail::m_MaxScaleFactor);
    type.Field("m_MaxSpeedFactor", &TutorialHandTrail::m_MaxSpeedFactor);
}

void TutorialHandTrail::OnEnable() {
    QBBehaviour::OnEnable();
    Clear();
}

void TutorialHandTrail::Clear() {
    m_Speeds.clear();
    // Starting from the present place keeps a jump made while the streak was off from counting as
    // speed.
    m_PrevScreenPos = ScreenPosition(*GetTransform());
    Engine::Vector3 scale = GetTransform()->LocalScale();
    scale.x = 0.0f;
    GetTransform()->SetLocalScale(scale);
}

void TutorialHandTrail::Update() {
    QBBehaviour::Update();
    // With the clock almost stopped the streak keeps its last shape.
    if (Engine::Time::Scale() < 0.1f) {
        return;
    }
    const Engine::Vector3 current = ScreenPosition(*GetTransform());
    const Engine::Vector3 delta = current - m_PrevScreenPos;
    m_PrevScreenPos = current;
    const float distance = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // The threshold avoids a division by zero; a resting hand gets a zero direction and so an
    // angle of 0.
    const Engine::Vector2 direction =
        distance > 0.00001f ? Engine::Vector2(delta.x, delta.y) / distance : Engine::Vector2(0.0f);
    Engine::Vector3 angles = GetTransform()->LocalEulerAngles();
    angles.z = std::atan2(direction.y, direction.x) * 180.0f / 3.14159265f;
    GetTransform()->SetLocalEulerAngles(angles);

    const float dt = Engine::Time::Delta();
    m_Speeds.push_back(dt > 0.0f ? distance / dt : 0.0f);
    // Keeps the newest five: after 0, 100, 200, 300, 400 and 500 the 0 goes and the average is
    // 300. The push above means the list is never empty when divided by its size.
    if (static_cast<int>(m_Speeds.size()) > c_AverageNumberOfFrame) {
        m_Speeds.erase(m_Speeds.begin());
    }
    const float average = std::accumulate(m_Speeds.begin(), m_Speeds.end(), 0.0f) / m_Speeds.size();
    // Full length is reached at a quarter of the screen height per second, times the factor. With
    // height 1920 and factor 1 that is 480, so an average of 240 gives a = 0.5 and half of
    // m_MaxScaleFactor.
    const float fullSpeed = m_MaxSpeedFactor * Engine::Device::Profile().ScreenSize.y * 0.25f;
    const float a = std::clamp(average / fullSpeed, 0.0f, 1.0f);
    Engine::Vector3 scale = GetTransform()->LocalScale();
    scale.x = (3 * a * a - 2 * a * a * a) * m_MaxScaleFactor;
    GetTransform()->SetLocalScale(scale);
}

}  // namespace QBGame::UI::Tutorial
