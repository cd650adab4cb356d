// Waiting until every user is ready, on the server device.

#include <string>

#include "framework/checks/Validity.h"
#include "framework/context/ContextManager.h"
#include "framework/context/messages/MessageBase.h"
#include "framework/context/net/PlayerData.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::Context {

void ContextManager::WaitForOtherUsers(const std::shared_ptr<Message::MessageBase>& waitForMsg) {
    if (!m_Server) {
        return;
    }
    if (m_WaitingForUsers) {
        QBLog::Log("Error",
                   "WaitForOtherUsers's been asked but previous waiting was not over, there an issue with logic in "
                   "here - " +
                       (waitForMsg ? waitForMsg->GetTypeName() : std::string()));
        return;
    }
    // Message and flag are set before any user is counted, because the loop below may already
    // complete the wait and use them.
    m_WaitingForMsg = waitForMsg;
    m_WaitingForUsers = true;
    const auto fsm = m_ContextFsm;
    // Users are counted at once only while both states are running. Otherwise the wait simply
    // stays open for later AUserIsReady calls and the check in Update.
    if (!fsm || !fsm->IsStateRunning(Const::EContextState::Gaming) ||
        !fsm->IsStateRunning(Const::EContextState::WaitForSync)) {
        return;
    }
    int declared = 0;
    const auto contexts = m_Contextes;
    for (const auto& context : contexts) {
        if (context->GameFsm()) {
            ++declared;
            // The last one may end the wait and send the message.
            AUserIsReady(context->Id());
        }
    }
    // With three users of whom two have a game state machine, this logs one.
    QBLog::Log(c_SyncTag, "Waiting for " + std::to_string(static_cast<int>(contexts.size()) - declared) + " users");
}

bool ContextManager::AUserIsReady(int userId) {
    if (!m_Server) {
        return false;
    }
    const std::shared_ptr<UserContext> uc = GetContext(userId);
    if (EngineExtensions::IsValid(uc, "UserContext(" + std::to_string(userId) + ")")) {
        uc->SetReady(true);
        QBLog::Log(c_SyncTag, "AUserIsReady - " + uc->PlayerDatas()->Name() + " Id:" + std::to_string(userId));
    }
    // Checked even when the identifier was unknown, so the result tells whether all users are
    // ready, not whether this one was found.
    if (UsersAreReady()) {
        OnReadyUsers();
        return true;
    }
    return false;
}

bool ContextManager::AllUsersAreReady() {
    if (!m_Server) {
        return false;
    }
    for (const auto& context : m_Contextes) {
        context->SetReady(true);
    }
    if (UsersAreReady()) {
        OnReadyUsers();
        return true;
    }
    return false;
}

// More than a test: it marks fake users ready as it passes them, and stops at the first real user
// who is not. Without users it is true.
bool ContextManager::UsersAreReady() {
    for (const auto& context : m_Contextes) {
        if (context->Ready()) {
            continue;
        }
        if (!context->Fake()) {
            return false;
        }
        context->SetReady(true);
    }
    return true;
}

void ContextManager::OnReadyUsers() {
    // Flags and message are cleared before sending, so code that reacts to the message can start a
    // new wait without it being refused or wiped. Without a local user the message is dropped.
    ResetReadiness();
    const std::shared_ptr<Message::MessageBase> message = std::exchange(m_WaitingForMsg, nullptr);
    if (message && m_LocalUser) {
        m_LocalUser->SendMessage(message, false);
    }
}

void ContextManager::ResetReadiness() {
    for (const auto& context : m_Contextes) {
        // Fake users are reset too; UsersAreReady marks them again in the next round.
        context->SetReady(false);
    }
    m_WaitingForUsers = false;
}

void ContextManager::StopWaitingForOtherUsers() {
    if (!m_Server) {
        return;
    }
    if (!m_WaitingForUsers) {
        QBLog::Log("Error", "StopWaitingForOtherUsers's been asked but we were not waiting for others");
        return;
    }
    // The message is dropped unsent. Users already marked ready keep their flag, which
    // ResetReadiness would have cleared.
    m_WaitingForMsg = nullptr;
    m_WaitingForUsers = false;
}

void ContextManager::SetUserReadyArguments(const ReferenceKey& reference, const ArrayList& args) {
    // The arguments go into the pending message, so they must arrive before the last user is
    // ready; with no message pending they are ignored.
    if (m_WaitingForMsg) {
        m_WaitingForMsg->ReceiveData(reference, args);
    }
}

}  // namespace ZADidaz::Context
