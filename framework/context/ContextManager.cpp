/*
 * Drives the user contexts and the context state machine through the manager's lifecycle, and
 * finds a user by identifier or by game state machine. Each update runs the contexts, then the
 * state machine, then checks whether a readiness wait is over, and last flushes the queued
 * messages. The update and teardown steps work on local copies of the members, because the code
 * they call may change those members meanwhile.
 */
#include "framework/context/ContextManager.h"

#include "framework/controllers/ControllerManager.h"

#include <algorithm>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "framework/checks/Validity.h"
#include "framework/context/ContextViewer.h"
#include "framework/context/net/PlayerData.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Context {
namespace {

const BuiltInManager<ContextManager> c_ContextManagerCreator(EBuiltInManager::ContextManager);

struct ContextStatics {
    ContextManager::UserContextCreatorDlg UserContextCreator;
    bool UseControllerManager = true;
};

// Process-wide rather than per manager. The two accessors below return references into it, so
// callers change a setting by assigning to the result.
ContextStatics& Statics() {
    return Engine::ProcessState<ContextStatics>();
}

}  // namespace

ContextManager::UserContextCreatorDlg& ContextManager::UserContextCreator() {
    return Statics().UserContextCreator;
}

bool& ContextManager::UseControllerManager() {
    return Statics().UseControllerManager;
}

void ContextManager::Initialize() {
    QBManager::Initialize();
    // The switch is read at this point, so a title that wants no controller manager must clear it
    // before Initialize runs.
    if (UseControllerManager()) {
        m_ControllerManager = ControllerManager::Instance();
    }
    const Engine::DeviceProfile& device = Engine::Device::Profile();
    const bool desktopEditor = device.IsEditor && (device.Platform == Engine::RuntimePlatform::OSXEditor ||
                                                   device.Platform == Engine::RuntimePlatform::WindowsEditor);
    if (desktopEditor && SceneObject()) {
        SceneObject()->AddComponent<ContextViewer>();
    }
}

void ContextManager::Shutdown() {
    QBManager::Shutdown();
    // The member is emptied before the call, so code run by the machine's shutdown already sees no
    // context state machine.
    if (const auto fsm = std::exchange(m_ContextFsm, nullptr)) {
        fsm->Shutdown();
    }
}

void ContextManager::OnGUI() {
    QBManager::OnGUI();
    if (const auto fsm = m_ContextFsm) {
        fsm->OnGUI();
    }
}

void ContextManager::Update() {
    // A context or a delivered message may drop the manager's last owner.
    const auto keepAlive = KeepAlive();
    QBManager::Update();
    UpdateContext();
    if (const auto fsm = m_ContextFsm) {
        fsm->Update();
    }
    // This poll ends a wait that no AUserIsReady call completes, for example when the last user
    // who was not ready has been unregistered.
    if (m_WaitingForUsers && UsersAreReady()) {
        OnReadyUsers();
    }
    // Kept last so that messages queued by the steps above are handled in the same update.
    FlushData();
}

void ContextManager::UpdateContext() {
    // The copy keeps the loop valid when a context registers or removes users. A user added during
    // the loop is first updated next time, and one removed during it may still get this update.
    const auto contexts = m_Contextes;
    for (const auto& context : contexts) {
        context->Update();
    }
}

std::shared_ptr<UserContext> ContextManager::GetContext(int id) const {
    const auto found = m_IdToUserContext.find(id);
    return found == m_IdToUserContext.end() ? nullptr : found->second;
}

std::shared_ptr<UserContext> ContextManager::GetContext(const AdvancedFSM::FSM* fsm) const {
    if (!EngineExtensions::IsValid(fsm, "ContextManager.GetContext.fsm")) {
        return nullptr;
    }
    // A linear search over the one-to-one links made by LinkFsmToUserContext. A machine shared
    // through LinkFsmToUserContextes is not entered there, so that call alone does not let it be
    // found here.
    for (const auto& [linked, context] : m_FsmToUserContext) {
        if (linked.Get() == fsm) {
            return context;
        }
    }
    QBLog::Log("Error", "No context is registered with fsm: " + fsm->Name());
    return nullptr;
}

void ContextManager::LinkFsmToUserContextes(const std::shared_ptr<AdvancedFSM::FSM>& fsm) {
    if (!EngineExtensions::IsValid(fsm, "ContextManager.LinkFsmToUserContextes.fsm")) {
        return;
    }
    for (const auto& context : m_Contextes) {
        context->SetGameFsm(fsm);
        context->SetGameFsmShared(true);
    }
}

void ContextManager::LinkFsmToUserContext(const std::shared_ptr<AdvancedFSM::FSM>& fsm,
                                          const std::shared_ptr<UserContext>& uc) {
    if (!EngineExtensions::IsValid(fsm, "ContextManager.LinkFsmToUserContext.fsm") ||
        !EngineExtensions::IsValid(uc, "ContextManager.LinkFsmToUserContext.uc")) {
        return;
    }
    // A machine belongs to one user at most: the first link stays, and a second one is refused
    // before the new user is touched.
    for (const auto& entry : m_FsmToUserContext) {
        if (entry.first.Get() == fsm.get()) {
            QBLog::Log("Warning", "LinkFsmToData - A gameboard is already registered on this fsm: " + fsm->Name());
            return;
        }
    }
    uc->SetGameFsm(fsm);
    uc->SetGameFsmShared(false);
    m_FsmToUserContext.emplace_back(fsm.get(), uc);
}

void ContextManager::UnlinkFsm(const AdvancedFSM::FSM* fsm) {
    // The test on fsm keeps a null argument from matching an entry whose own link reads null.
    const auto found = std::find_if(m_FsmToUserContext.begin(), m_FsmToUserContext.end(),
                                    [&](const auto& entry) { return fsm && entry.first.Get() == fsm; });
    if (found == m_FsmToUserContext.end()) {
        QBLog::Log("Warning", "UnlinkFsm - No context is registered with fsm: " + (fsm ? fsm->Name() : std::string()));
        return;
    }
    // Only the look-up entry goes; the user context keeps its game state machine.
    m_FsmToUserContext.erase(found);
}

void ContextManager::UnregisterUserContext(const std::shared_ptr<UserContext>& uc) {
    const auto found = std::find(m_Contextes.begin(), m_Contextes.end(), uc);
    if (!uc || found == m_Contextes.end()) {
        QBLog::Log("Error", "UnregisterUserContext does not know the given UserContext");
        return;
    }
    m_Contextes.erase(found);
    // One user or none counts as solo, so going from two users to one sets it.
    m_Solo = m_Contextes.size() < 2;
    // The identifier is released only if it still maps to this very user, so another user
    // registered under the same one stays reachable.
    if (const auto entry = m_IdToUserContext.find(uc->Id()); entry != m_IdToUserContext.end() && entry->second == uc) {
        m_IdToUserContext.erase(entry);
    }
    // Comes after the removal, so code run by the shutdown no longer finds this user in the list.
    uc->Shutdown();
}

void ContextManager::ClearContextes() {
    const auto keepAlive = KeepAlive();
    // Shutting a context down may run a title's code that changes the list.
    const auto contexts = std::exchange(m_Contextes, {});
    for (const auto& context : contexts) {
        context->Shutdown();
    }
    // The colours are freed after the shutdowns, which makes every slot free whatever the contexts
    // did with theirs.
    if (m_ColorsAvailability) {
        std::fill(m_ColorsAvailability->begin(), m_ColorsAvailability->end(), true);
    }
    // Cleared again because a shutdown above may have registered new users.
    m_Contextes.clear();
    m_FsmToUserContext.clear();
    m_IdToUserContext.clear();
    m_UnreliableMessagesToSendToAll.clear();
    m_UnreliableMessagesToSendToServer.clear();
    m_ReliableMessagesToSendToAll.clear();
    m_ReliableMessagesToSendToServer.clear();
    m_Server = false;
    m_LocalUser = nullptr;
    m_ServerUser = nullptr;
    m_SingleDevice = false;
    m_Solo = true;
    m_LocalHumanPlayerCount = 0;
    m_WaitingForMsg = nullptr;
    m_WaitingForUsers = false;
    m_AiIdFinder = c_AiIdStart;
    m_SequenceId = 0;
    m_SequenceInitialized = false;
    if (const auto fsm = std::exchange(m_ContextFsm, nullptr)) {
        fsm->Shutdown();
    }
    m_AuthorizeDefaultUsers = false;
}

}  // namespace ZADidaz::Context
