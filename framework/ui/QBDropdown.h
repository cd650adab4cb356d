#pragma once

#include "framework/object/QBBehaviour.h"

namespace ZADidaz {

/// Opens and closes a container by its vertical scale, in scaled time, and hides it while it is closed. Without a
/// container from content it asks the app for the object's vertical layout group.
class QBDropdown : public QBBehaviour {
public:
    enum class EDropState { Closed, Closing, Opening, Opened };

    static void Describe(Engine::TypeBuilder<QBDropdown>& type);

    /// Before the start step, an immediate call only chooses how the dropdown starts.
    void Open(bool immediate);
    void Close(bool immediate);
    void Toggle();

    /// Already true while it is opening.
    bool Opened() const { return m_CurrentState == EDropState::Opening || m_CurrentState == EDropState::Opened; }
    EDropState CurrentState() const { return m_CurrentState; }
    bool StartOpened() const { return m_StartOpened; }
    void SetStartOpened(bool opened) { m_StartOpened = opened; }

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateState(bool immediate);
    void UpdateOpening(bool immediate);
    void UpdateClosing(bool immediate);
    /// Answers whether the target is reached.
    bool UpdateScale(float target, bool immediate);
    void ShowContainer(bool shown);

    bool m_StartOpened = false;
    bool m_Started = false;
    Engine::Ref<Engine::Transform> m_Container;
    EDropState m_CurrentState = EDropState::Closed;
    Engine::Vector3 m_CurrentScale{1.0f, 0.0f, 1.0f};
};

}  // namespace ZADidaz
