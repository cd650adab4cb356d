/*
 * Swings and turns the scene's phone object along a path computed from the clock, and writes the
 * motion read from its components as text. Awake looks up the phone, its components and the
 * labels; Update then moves the phone, and LateUpdate prints the readings. ToggleRecording starts
 * or ends the logger, whose state also decides whether LateUpdate writes the line count.
 */
#include "tools/gallery/app/template/MotionPanel.h"

#include <cmath>
#include <filesystem>

#include <fmt/format.h>

#include "app/template/motion/VirtualSixAxis.h"
#include "app/template/motion/VirtualSixAxisLogger.h"
#include "app/template/time/TimeModule.h"
#include "engine/core/math/QuaternionMath.h"
#include "engine/core/time/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/scene/Finder.h"

namespace Gallery {
namespace {

const Engine::Registered<MotionPanel> c_MotionPanelType;

constexpr float c_SwingRadius = 0.6f;  // world units
// One circle takes 2π / 2, about 3.14 seconds.
constexpr float c_SwingSpeed = 2.0f;   // radians per second
constexpr float c_TurnSpeed = 90.0f;   // degrees per second

}  // namespace

void MotionPanel::Describe(Engine::TypeBuilder<MotionPanel>& type) {
    type.Method("ToggleRecording", &MotionPanel::ToggleRecording);
}

void MotionPanel::Awake() {
    ZADidaz::QBBehaviour::Awake();
    m_Clock = ZADidaz::MakeQBObject<ZADidaz::QBObject>();
    m_Clock->AddQBComponent<QBGame::Gameplay::TimeModule>(true, GetEdition());
    // Only root objects are searched, so a nested phone is not found; if several roots share the
    // name, the last one wins.
    for (const Engine::Ref<Engine::GameObject>& root : Engine::Scenes::Active()->Roots()) {
        if (root->Name() == "Phone") {
            m_Phone = root;
        }
    }
    if (m_Phone) {
        m_Motion = m_Phone->GetComponent<QBGame::Inputs::VirtualSixAxis>();
        m_Logger = m_Phone->GetComponent<QBGame::Inputs::VirtualSixAxisLogger>();
    }
    FindComponent(m_Acceleration, "Acceleration");
    FindComponent(m_Turn, "Turn");
    FindComponent(m_Recording, "Recording");
    FindComponent(m_RecordLabel, "Record/Label");
}

void MotionPanel::Update() {
    ZADidaz::QBBehaviour::Update();
    // The clock object is ticked by hand here, before the phone check, so it runs even in a scene
    // without a phone.
    m_Clock->Update();
    if (!m_Phone) {
        return;
    }
    // The pose comes from absolute time, not from added steps, so uneven frames cause no drift. At
    // t = 1 the yaw is 90 degrees.
    const float t = Engine::Time::Now();
    m_Phone->GetTransform()->SetPosition(
        {c_SwingRadius * std::cos(c_SwingSpeed * t), 0.2f + c_SwingRadius * std::sin(c_SwingSpeed * t), 0.0f});
    m_Phone->GetTransform()->SetRotation(Engine::QuaternionMath::Euler(0.0f, c_TurnSpeed * t, 15.0f));
}

void MotionPanel::LateUpdate() {
    ZADidaz::QBBehaviour::LateUpdate();
    if (!m_Motion) {
        return;
    }
    const Engine::Vector3 a = m_Motion->Acceleration;
    const Engine::Vector3 w = m_Motion->AngularVelocity;
    if (m_Acceleration) {
        m_Acceleration->SetText(fmt::format("Acceleration {:+.2f}  {:+.2f}  {:+.2f} g", a.x, a.y, a.z));
    }
    if (m_Turn) {
        m_Turn->SetText(fmt::format("Turn {:+.2f}  {:+.2f}  {:+.2f} per s", w.x, w.y, w.z));
    }
    // Once logging ends this stops writing, which leaves the file name set by ToggleRecording on
    // show.
    if (m_Recording && m_Logger && m_Logger->IsLogging()) {
        m_Recording->SetText(fmt::format("Recording, {} lines", m_Logger->LoggedData().size()));
    }
}

void MotionPanel::ToggleRecording() {
    if (!m_Logger) {
        return;
    }
    if (!m_Logger->IsLogging()) {
        m_Logger->StartLog();
        if (m_RecordLabel) {
            m_RecordLabel->SetText("Stop recording");
        }
        return;
    }
    m_Logger->EndLog();
    if (m_RecordLabel) {
        m_RecordLabel->SetText("Record");
    }
    if (m_Recording) {
        m_Recording->SetText("Kept in " + std::filesystem::path(m_Logger->FilePath()).filename().string());
    }
}

}  // namespace Gallery
