/*
 * Runs an on-screen keyboard through its life cycle: set up and started in `Start`, stepped in
 * both update phases, and stopped on disable. `m_Started` gates all the later steps.
 */
#include "tools/gallery/game/widgets/KeyboardDemo.h"

namespace Gallery {
namespace {

const Engine::Registered<KeyboardDemo> c_KeyboardDemoType("Gallery.KeyboardDemo");

}  // namespace

void KeyboardDemo::Describe(Engine::TypeBuilder<KeyboardDemo>& type) {
    type.Field("keyboard", &KeyboardDemo::m_Keyboard);
    type.Field("result", &KeyboardDemo::m_Result);
    type.Field("maxLength", &KeyboardDemo::m_MaxLength);
}

void KeyboardDemo::Start() {
    m_Keyboard->Init(m_MaxLength);
    // Subscribed before the keyboard starts, so that no entry can be missed.
    m_Keyboard->OnEnterPressed.Subscribe(this, [this](const std::string& name) {
        if (m_Result) {
            m_Result->SetText("Saved: " + name);
        }
    });
    m_Keyboard->StartQv();
    m_Started = true;
}

void KeyboardDemo::Update() {
    if (m_Started) {
        m_Keyboard->UpdateQv();
    }
}

void KeyboardDemo::LateUpdate() {
    if (m_Started) {
        m_Keyboard->LateUpdateQv();
    }
}

void KeyboardDemo::OnDisable() {
    // A disable before `Start` has nothing to stop, and the keyboard reference may be empty by
    // now.
    if (m_Started && m_Keyboard) {
        m_Keyboard->StopQv();
    }
    m_Started = false;
}

}  // namespace Gallery
