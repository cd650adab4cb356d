/*
 * Keeps a calling screen at the bottom of the layer stack and a pop-up that opens over it. `Start`
 * adds the caller, subscribes to the closing and opens the pop-up; `OnClosed` then hides it and
 * shows the answer, and `OpenPopUp` can begin the cycle again.
 */
#include "tools/gallery/game/popups/PopUpStack.h"

#include <stdexcept>

#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Gallery {
namespace {

const Engine::Registered<PopUpStack> c_PopUpStackType("Gallery.PopUpStack");

}  // namespace

void PopUpStack::Describe(Engine::TypeBuilder<PopUpStack>& type) {
    type.Field("caller", &PopUpStack::m_Caller);
    type.Field("popUp", &PopUpStack::m_PopUp);
    type.Field("answer", &PopUpStack::m_Answer);
    type.Field("validated", &PopUpStack::m_Validated);
    type.Field("declined", &PopUpStack::m_Declined);
    type.Method("OpenPopUp", &PopUpStack::OpenPopUp);
}

void PopUpStack::Awake() {
    GameManager::Awake();
    SetInstance(this);
}

void PopUpStack::Start() {
    GameManager::Start();
    if (!m_Caller || !m_PopUp) {
        Engine::Log::Error("PopUpStack needs a caller and a pop-up", this);
        return;
    }
    AddLayer(m_Caller.Get(), false);
    // Subscribed here rather than in `OpenPopUp`, so that reopening does not add a second handler.
    m_PopUp->OnPopUpClosed.Subscribe(this, [this](bool validated) { OnClosed(validated); });
    OpenPopUp();
}

void PopUpStack::OpenPopUp() {
    if (!m_PopUp) {
        return;
    }
    // Clears the answer of the previous round while the pop-up is open.
    if (m_Answer) {
        m_Answer->SetText("");
    }
    // `OnClosed` deactivated the object, so it must be active again before it opens.
    m_PopUp->GetGameObject()->SetActive(true);
    m_PopUp->Open(true, false, false);
}

void PopUpStack::OnClosed(bool validated) {
    // Closed, it only turns clear: its scrim would still take the caller's taps.
    m_PopUp->GetGameObject()->SetActive(false);
    if (m_Answer) {
        m_Answer->SetText(validated ? m_Validated : m_Declined);
    }
}

// The body is not a coroutine, so the exception leaves the call itself and no routine is returned.
Engine::Routine PopUpStack::GoToAsync(std::string /*sceneName*/) {
    throw std::logic_error("PopUpStack.GoToAsync: a gallery scene has no scenes to go to");
}

}  // namespace Gallery
