#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "framework/fsm/FSM.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz::Context {

class ContextManager;
class UserContext;

/// Mirrors the context manager's state for inspection, and lets the inspector switch message retention. The manager
/// adds it to its own object when it runs inside the editor. Main thread only.
class ContextViewer : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<ContextViewer>& type);

    void Start() override;
    void Update() override;

    /// What the inspector edits.
    void SetRetainMessages(bool retain) { m_RetainMessages = retain; }
    bool RetainMessages() const { return m_RetainMessages; }
    const std::vector<std::shared_ptr<UserContext>>& UserContexts() const { return m_UserContexts; }
    const std::vector<bool>& ColorsAvailability() const { return m_ColorsAvailability; }
    int LocalHumanPlayerCount() const { return m_LocalHumanPlayerCount; }
    bool Solo() const { return m_Solo; }
    bool SingleDevice() const { return m_SingleDevice; }
    bool Server() const { return m_Server; }

private:
    std::shared_ptr<ContextManager> m_ContextManager;
    std::shared_ptr<AdvancedFSM::FSM> m_ContextFsm;
    int m_LocalHumanPlayerCount = 0;
    bool m_RetainMessages = false;
    bool m_RetainMessagesMem = false;
    std::vector<std::shared_ptr<UserContext>> m_UserContexts;
    bool m_SingleDevice = false;
    bool m_Solo = true;
    bool m_Server = false;
    bool m_WaitingForUsers = false;
    int m_SequenceId = 0;
    bool m_SequenceInitialized = false;
    std::vector<bool> m_ColorsAvailability;
};

}  // namespace ZADidaz::Context
