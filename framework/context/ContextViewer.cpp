/*
 * Copies the context manager's state into the viewer's own fields on each update, so that the
 * inspector can show it. Retention alone also goes the other way, from the viewer to the manager.
 * The manager is looked up once, in Start; if there is none then, Update does nothing.
 */
#include "framework/context/ContextViewer.h"

#include "framework/context/ContextManager.h"

namespace ZADidaz::Context {
namespace {

const Engine::Registered<ContextViewer> c_ContextViewerType;

}  // namespace

void ContextViewer::Describe(Engine::TypeBuilder<ContextViewer>& type) {
    type.Field("m_LocalHumanPlayerCount", &ContextViewer::m_LocalHumanPlayerCount);
    type.Field("m_RetainMessages", &ContextViewer::m_RetainMessages);
    type.Field("m_SingleDevice", &ContextViewer::m_SingleDevice);
    type.Field("m_Solo", &ContextViewer::m_Solo);
    type.Field("m_Server", &ContextViewer::m_Server);
    type.Field("m_WaitingForUsers", &ContextViewer::m_WaitingForUsers);
    type.Field("m_SequenceId", &ContextViewer::m_SequenceId);
    type.Field("m_SequenceInitialized", &ContextViewer::m_SequenceInitialized);
}

void ContextViewer::Start() {
    QBBehaviour::Start();
    m_ContextManager = ContextManager::Instance();
    if (m_ContextManager) {
        m_RetainMessages = m_ContextManager->RetainMessages();
        // Remembers the last agreed value, so that Update can tell an edit in the viewer from a
        // change in the manager.
        m_RetainMessagesMem = m_RetainMessages;
    }
}

void ContextViewer::Update() {
    QBBehaviour::Update();
    const std::shared_ptr<ContextManager> manager = m_ContextManager;
    if (!manager) {
        return;
    }
    // An edit in the viewer wins. Otherwise, a value changed directly on the manager is set back
    // to the remembered one, so other code cannot switch retention lastingly while the viewer
    // updates.
    if (m_RetainMessages != m_RetainMessagesMem) {
        manager->SetRetainMessages(m_RetainMessages);
        m_RetainMessagesMem = m_RetainMessages;
    } else if (manager->RetainMessages() != m_RetainMessagesMem) {
        manager->SetRetainMessages(m_RetainMessagesMem);
    }
    m_UserContexts = manager->Contextes();
    m_ContextFsm = manager->ContextFsm();
    m_LocalHumanPlayerCount = manager->LocalHumanPlayerCount();
    m_SingleDevice = manager->SingleDevice();
    m_Solo = manager->Solo();
    m_Server = manager->Server();
    m_WaitingForUsers = manager->WaitingForUsers();
    m_SequenceId = manager->SequenceId();
    m_SequenceInitialized = manager->SequenceInitialized();
    // When the manager has no list, the last copy stays.
    if (const auto& availability = manager->ColorsAvailability()) {
        m_ColorsAvailability = *availability;
    }
}

}  // namespace ZADidaz::Context
