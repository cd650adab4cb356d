/*
 * Drives a small state machine whose only output is the container's y scale and whether the
 * container is shown. Open() and Close() set a moving state, and Update() carries the scale
 * towards 1 or 0 until UpdateScale() reports arrival. Start() finds the container and brings its
 * scale and visibility in line with the state chosen so far.
 */
#include "framework/ui/QBDropdown.h"

#include "engine/core/math/Mathf.h"
#include "engine/core/time/Time.h"
#include "framework/ui/UIWrapper.h"

namespace ZADidaz {
namespace {

const Engine::Registered<QBDropdown> c_QBDropdownType;

constexpr float c_DropRate = 12.0f;  // of the remaining distance, a second
// An exponential approach never arrives by itself.
constexpr float c_DropSnapDistance = 0.001f;

}  // namespace

void QBDropdown::Describe(Engine::TypeBuilder<QBDropdown>& type) {
    type.Field("m_StartOpened", &QBDropdown::m_StartOpened);
    type.Field("m_Container", &QBDropdown::m_Container);
    type.Method("Open", &QBDropdown::Open);
    type.Method("Close", &QBDropdown::Close);
    type.Method("Toggle", &QBDropdown::Toggle);
}

void QBDropdown::Open(bool immediate) {
    if (Opened()) {
        return;
    }
    // An immediate opening has no started container to act on yet, so the wish is left for
    // Start().
    if (immediate && !m_Started) {
        m_StartOpened = true;
        return;
    }
    m_CurrentState = EDropState::Opening;
    // Shown before it grows; closing hides the container only after the scale has reached 0.
    ShowContainer(true);
    if (immediate) {
        UpdateState(true);
    }
}

void QBDropdown::Close(bool immediate) {
    if (!Opened()) {
        return;
    }
    if (immediate && !m_Started) {
        m_StartOpened = false;
        return;
    }
    m_CurrentState = EDropState::Closing;
    if (immediate) {
        UpdateState(true);
    }
}

// Opened() is already true during opening, so a toggle halfway turns the movement round from the
// current scale.
void QBDropdown::Toggle() {
    if (Opened()) {
        Close(false);
    } else {
        Open(false);
    }
}

void QBDropdown::Start() {
    QBBehaviour::Start();
    if (!m_Container) {
        m_Container = UIWrapper::GetVerticalLayoutGroupContainer().Ask(GetGameObject());
    }
    if (m_Container) {
        // The start setting counts only if nothing has moved the state yet; a plain Open() made
        // earlier stays in Opening and grows from 0.
        if (m_CurrentState == EDropState::Closed && m_StartOpened) {
            m_CurrentState = EDropState::Opened;
        }
        const bool fullSize = m_CurrentState == EDropState::Opened || m_CurrentState == EDropState::Closing;
        UpdateScale(fullSize ? 1.0f : 0.0f, true);
        ShowContainer(m_CurrentState != EDropState::Closed);
    }
    m_Started = true;
}

void QBDropdown::Update() {
    QBBehaviour::Update();
    UpdateState(false);
}

void QBDropdown::UpdateState(bool immediate) {
    if (m_CurrentState == EDropState::Closing) {
        UpdateClosing(immediate);
    } else if (m_CurrentState == EDropState::Opening) {
        UpdateOpening(immediate);
    }
}

void QBDropdown::UpdateOpening(bool immediate) {
    if (UpdateScale(1.0f, immediate)) {
        m_CurrentState = EDropState::Opened;
    }
}

void QBDropdown::UpdateClosing(bool immediate) {
    if (UpdateScale(0.0f, immediate)) {
        m_CurrentState = EDropState::Closed;
        ShowContainer(false);
    }
}

bool QBDropdown::UpdateScale(float target, bool immediate) {
    // At 60 frames a second the step is 12 / 60 = 0.2 of the remaining distance, so an opening
    // goes 0, 0.2, 0.36 and so on. A frame time of 0 leaves the scale where it is.
    const float next = Engine::Mathf::Lerp(m_CurrentScale.y, target, c_DropRate * Engine::Time::Delta());
    const bool reached = immediate || std::abs(next - target) < c_DropSnapDistance;
    m_CurrentScale.y = reached ? target : next;
    if (m_Container) {
        m_Container->SetLocalScale(m_CurrentScale);
    }
    return reached;
}

void QBDropdown::ShowContainer(bool shown) {
    if (m_Container) {
        m_Container->GetGameObject()->SetActive(shown);
    }
}

}  // namespace ZADidaz
