/*
 * Carries one player's messages to and from the context manager and ends that player's part in the
 * game. Outgoing messages are stamped with the sender and a direction, then handed to the manager.
 * Incoming batches are unpacked and passed to the manager one message at a time, while
 * ReceiveMessage executes a message or stores it for later. Shutdown cuts the link to the manager,
 * after which sending and receiving do nothing.
 */
#include "framework/context/UserContext.h"

#include <fmt/format.h>

#include "framework/context/ContextManager.h"
#include "framework/context/messages/MessageBase.h"
#include "framework/context/net/NetData.h"
#include "framework/context/net/PlayerData.h"
#include "framework/log/QBLog.h"
#include "framework/serialization/TypedBinarySerializer.h"
#include "framework/system/StrExtensions.h"

namespace ZADidaz::Context {
namespace {

std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}

std::string BufferText(const ByteArray& buffer) {
    return Data::TypedBinarySerializer::ToBinaryString(buffer);
}

}  // namespace

// The reference is null if no manager exists at this point, so each method tests it before use.
UserContext::UserContext() : m_ContextManager(Context::ContextManager::Instance().get()) {}

void UserContext::OnEnter() {
    m_HasEntered = true;
}

void UserContext::OnLeave() {
    Context::ContextManager* manager = m_ContextManager.Get();
    if (!manager) {
        return;
    }
    // Both objects are held because clearing machines and users may drop their last owners while
    // this method still runs.
    const auto keepAlive = KeepAlive();
    const auto keepManager = manager->KeepAlive();
    if (m_Local || m_Server) {
        // A shared machine needs clearing only once, through this user; otherwise each user's own
        // machine is cleared.
        if (m_GameFsmShared) {
            ClearFsmInternal(m_GameFsm.get());
            m_GameFsm = nullptr;
        } else {
            // A copy of the list, because states that exit may change the manager's own.
            const auto contexts = manager->Contextes();
            for (const auto& context : contexts) {
                context->ClearFsmInternal(context->GameFsm().get());
            }
        }
        manager->ClearContextes();
        return;
    }
    // A shared machine is left alone, since the remaining users still play on it.
    if (!m_GameFsmShared && m_GameFsm) {
        const auto fsm = m_GameFsm;
        manager->UnlinkFsm(fsm.get());
        ClearFsmInternal(fsm.get());
    }
    manager->UnregisterUserContext(std::static_pointer_cast<UserContext>(keepAlive));
}

void UserContext::SetLocalServer(bool local, bool server) {
    m_Local = local;
    m_Server = server;
}

// Unsubscribes from the old data first, so its pings no longer reach this user. Null data leaves
// the identifier as it was. The manager's table is not updated, so the data must be set before the
// user is registered.
void UserContext::SetPlayerDatas(std::shared_ptr<Net::PlayerData> playerDatas) {
    if (m_PlayerDatas) {
        m_PlayerDatas->PingUpdated.Unsubscribe(this, &UserContext::OnPingUpdated);
    }
    m_PlayerDatas = std::move(playerDatas);
    if (m_PlayerDatas) {
        m_Id = m_PlayerDatas->Id();
        m_PlayerDatas->PingUpdated.Subscribe(this, &UserContext::OnPingUpdated);
    }
}

void UserContext::ReceiveData(const std::string& reference, const ByteArray& buffer, INetworkable* from) {
    if (!m_ContextManager) {
        return;
    }
    if (reference != s_GameReference) {
        QBLog::Log("Error", "Unknow message reference: " + reference);
        return;
    }
    ArrayListPtr lists;
    if (!Net::NetData::ExtractListFromMessage(reference, buffer, lists)) {
        QBLog::Log("Error", "UserContext.ReceiveData failed to extract datas - reference: " + reference +
                                " - buffer: " + BufferText(buffer));
        return;
    }
    const auto keepAlive = KeepAlive();
    for (const Value& element : *lists) {
        // Fetched again for each message, because an earlier one may have shut this context down.
        // If the first of three does so, the other two are logged and skipped.
        Context::ContextManager* manager = m_ContextManager.Get();
        if (!manager) {
            QBLog::Log("Error", "UserContext.ReceiveData failed - ContextManager is null: " + reference +
                                    " - buffer: " + BufferText(buffer));
            continue;
        }
        manager->OnMessage(element.List(), from);
    }
}

void UserContext::ReceiveMessage(const std::shared_ptr<Message::MessageBase>& message) {
    if (!message) {
        return;
    }
    if (message->NetDirection() != Const::ENetDirection::Stored) {
        message->Execute();
        return;
    }
    // Nothing else makes the pending list: it starts with the first stored message.
    if (!m_PendingAsyncMessages) {
        m_PendingAsyncMessages.emplace();
    }
    m_PendingAsyncMessages->push_back(message);
}

// The list is missing only if no message was stored since the start or the last Shutdown. Once
// read it is empty but still there, so a second call does nothing and logs no error.
void UserContext::ReadPendingAsyncMessages() {
    if (!m_PendingAsyncMessages) {
        QBLog::Log("Error", "ReadPendingAsyncMessages is only used in async");
        return;
    }
    ExecutePending();
}

void UserContext::ExecutePending() {
    const auto keepAlive = KeepAlive();
    // Read by index: a message may store another one while it runs, or shut this context down.
    for (size_t i = 0; m_PendingAsyncMessages && i < m_PendingAsyncMessages->size(); ++i) {
        // The copy keeps the message alive while it runs, even if the list is reset.
        const std::shared_ptr<Message::MessageBase> message = (*m_PendingAsyncMessages)[i];
        message->Execute();
    }
    if (m_PendingAsyncMessages) {
        m_PendingAsyncMessages->clear();
    }
}

const std::vector<std::shared_ptr<Message::MessageBase>>* UserContext::PendingAsyncMessages() const {
    return m_PendingAsyncMessages ? &*m_PendingAsyncMessages : nullptr;
}

void UserContext::ClearFsm(AdvancedFSM::FSM& fsm) {
    // The mode is set first so that the states are cleared at once and not queued as a change.
    fsm.SetStateChangeMode(AdvancedFSM::FSM::EMode::Immediate);
    fsm.ClearStates(false);
}

void UserContext::ClearFsmInternal(AdvancedFSM::FSM* gameFsm) {
    if (gameFsm && !gameFsm->IsOver()) {
        ClearFsm(*gameFsm);
    }
}

void UserContext::Shutdown() {
    QBObject::Shutdown();
    // Must come before the manager reference is dropped, as the colour goes back through it. An
    // index of -1 means that no colour was taken.
    if (Context::ContextManager* manager = m_ContextManager.Get(); manager && m_ReturnColor && m_ColorIdx >= 0) {
        manager->ReturnColor(m_ColorIdx);
    }
    m_ContextManager = nullptr;
    m_GameFsm = nullptr;
    if (m_PlayerDatas) {
        m_PlayerDatas->PingUpdated.Unsubscribe(this, &UserContext::OnPingUpdated);
    }
    m_PendingAsyncMessages.reset();
}

std::string UserContext::ToString() const {
    return fmt::format("Id({}), Server({}), Local({})", m_Id, FlagText(m_Server), FlagText(m_Local));
}

std::string UserContext::ShortUserName(int maxCharCount) const {
    return StrExtensions::Shorten(m_PlayerDatas ? m_PlayerDatas->Name() : std::string(), maxCharCount);
}

void UserContext::SendMessage(const std::shared_ptr<Message::MessageBase>& message,
                              bool needServerValidationOrStoring) {
    if (!message) {
        QBLog::Log("Error", "UserContext.SendMessage: null message");
        return;
    }
    // The sender and direction are written into the message itself, replacing earlier values, and
    // must be set before the manager picks a queue by direction.
    message->SetSenderId(m_Id);
    message->SetNetDirection(needServerValidationOrStoring ? Const::ENetDirection::ClientToServer
                                                           : Const::ENetDirection::ServerToClient);
    if (Context::ContextManager* manager = m_ContextManager.Get()) {
        manager->SendMessage(message);
    }
}

void UserContext::SetColorIdx(int colorIdx) {
    // Without this test, the manager would be asked to free and take the same colour.
    if (colorIdx == m_ColorIdx) {
        return;
    }
    if (Context::ContextManager* manager = m_ContextManager.Get()) {
        // The old index is still in the field here, as the manager needs both; a first choice of
        // colour 3 passes -1 and 3.
        manager->RefreshColorAvailability(m_ColorIdx, colorIdx);
    }
    m_ColorIdx = colorIdx;
}

}  // namespace ZADidaz::Context
