// Queuing, packing and delivering context messages.

#include <fmt/format.h>

#include "engine/core/reflection/Enum.h"
#include "framework/context/ContextManager.h"
#include "framework/context/messages/MessageBase.h"
#include "framework/context/messages/MessageBuilder.h"
#include "framework/context/states/ContextBaseState.h"
#include "framework/log/QBLog.h"
#include "framework/serialization/CollectionSerializer.h"

namespace ZADidaz::Context {

using Const::ENetDirection;

// Numbers the message if it needs a number, packs it into a list, and queues that list by
// direction and reliability. Unless messages are being retained, it then flushes all the queues at
// once. A null message is ignored.
void ContextManager::SendMessage(const std::shared_ptr<Message::MessageBase>& message) {
    if (!message) {
        return;
    }
    // Numbering comes before packing because the queues keep only the packed list, so a number set
    // later would not travel. The counter is one byte: after 255 comes 0.
    if (m_Server && message->NetDirection() == ENetDirection::ServerToClient) {
        message->SetSequenceId(m_SequenceId);
        m_SequenceId = static_cast<std::uint8_t>(m_SequenceId + 1);
    }
    const ArrayListPtr list = message->ToObjectList();
    if (QBLog::IsLogTypeEnabled(c_NetTag)) {
        const std::string json = Data::CollectionSerializer::ToJson(Value(list), false, 1).value_or("null");
        QBLog::Log(c_NetTag, "SendMessage: " + message->GetTypeName() + " - " + json);
    }
    const bool reliable = message->Reliable();
    switch (message->NetDirection()) {
        case ENetDirection::ClientToServer:
        case ENetDirection::Stored:
            (reliable ? m_ReliableMessagesToSendToServer : m_UnreliableMessagesToSendToServer).push_back(list);
            break;
        case ENetDirection::ServerToClient:
        case ENetDirection::NotStored:
            (reliable ? m_ReliableMessagesToSendToAll : m_UnreliableMessagesToSendToAll).push_back(list);
            break;
        // A message dropped here leaves no gap in the sequence, since only ServerToClient messages
        // take a number.
        default:
            QBLog::Log("Error", "Unhandled NetDirection: " + Engine::EnumName(message->NetDirection()));
            return;
    }
    if (!m_RetainMessages) {
        FlushData();
    }
}

// Flushes the four queues in a fixed order. Messages of one queue keep their order, but retained
// messages of different queues may not: one queued for everybody and then one queued for the
// server are delivered the other way round.
void ContextManager::FlushData() {
    // A delivered message may clear every context, or drop the manager's last owner.
    const auto keepAlive = KeepAlive();
    const bool throughNetwork = !m_SingleDevice;
    FlushData(m_ReliableMessagesToSendToServer, Net::ERPCMode::Server, throughNetwork, true);
    FlushData(m_UnreliableMessagesToSendToServer, Net::ERPCMode::Server, throughNetwork, false);
    FlushData(m_ReliableMessagesToSendToAll, Net::ERPCMode::All, throughNetwork, true);
    FlushData(m_UnreliableMessagesToSendToAll, Net::ERPCMode::All, throughNetwork, false);
}

void ContextManager::FlushData(MessageQueue& queue, Net::ERPCMode mode, bool throughNetwork, bool reliable) {
    if (queue.empty()) {
        return;
    }
    // The queue is emptied before either return below, so a flush that finds no local user does
    // not keep its messages for the next one.
    const std::shared_ptr<Net::NetData> batch = FillNetData(queue, mode);
    batch->SetReliable(reliable);
    if (throughNetwork) {
        // There is no transport between devices.
        return;
    }
    // This copy keeps the user alive during the delivery, even if a message makes the manager let
    // go of it.
    const std::shared_ptr<UserContext> localUser = m_LocalUser;
    if (!localUser) {
        return;
    }
    localUser->ReceiveData(std::string(UserContext::s_GameReference), batch->Serialize(), localUser.get());
}

std::shared_ptr<Net::NetData> ContextManager::FillNetData(MessageQueue& queue, Net::ERPCMode mode) {
    auto batch =
        MakeQBObject<Net::NetData>(std::string(UserContext::s_GameReference), mode, Net::NetData::ESendType::Immediate);
    // Emptied first: a send from inside the delivery queues for a later flush instead of into this batch.
    const MessageQueue lists = std::exchange(queue, {});
    for (const MessageList& list : lists) {
        batch->PushData(list);
    }
    return batch;
}

std::shared_ptr<Message::MessageBase> ContextManager::RecreateMessage(const ArrayListPtr& messageList) const {
    return Message::MessageBuilder::RecreateMessage(messageList.get());
}

// Rebuilds the message, then checks its checksum and its sequence before offering it to the
// states. Without a state machine the message is dropped silently. A sender that is not a
// UserContext reaches the states as null.
void ContextManager::OnMessage(const ArrayListPtr& messageList, Net::INetworkable* from) {
    if (!m_ContextFsm) {
        return;
    }
    const auto keepAlive = KeepAlive();
    auto* sender = dynamic_cast<UserContext*>(from);
    const std::shared_ptr<Message::MessageBase> message = RecreateMessage(messageList);
    if (message) {
        // The checksum is tested first so that a damaged message cannot move the sequence on.
        if (!message->SumChecked()) {
            QBLog::Log("Error", "Checksum failed on message: " + message->GetFullTypeName());
            return;
        }
        // An accepted number counts even when no state handles the message, so the next one is
        // still in sequence.
        if (!AcceptSequence(*message, from)) {
            return;
        }
        if (Dispatch(message, sender)) {
            return;
        }
    }
    const std::string json =
        messageList ? Data::CollectionSerializer::ToJson(Value(messageList), false).value_or("null") : "null";
    QBLog::Log("Error", fmt::format("Unhandled message: {0} - message: {1}", json,
                                    message ? message->GetTypeName() : std::string()));
    // Tested again because handling the message may have removed the machine.
    if (m_ContextFsm) {
        m_ContextFsm->LogStack();
    }
}

// Checks numbers only on a client, and only for numbered messages from the server; a null sender
// counts as the server. All other messages pass and leave m_SequenceId alone.
bool ContextManager::AcceptSequence(const Message::MessageBase& message, Net::INetworkable* from) {
    const bool fromServer = !from || (m_ServerUser && from == m_ServerUser.get());
    if (m_Server || !fromServer || !message.SequenceIdSet()) {
        return true;
    }
    // The cast makes the awaited number wrap as the sender's does: after 255 it is 0, not 256.
    const auto awaited = static_cast<std::uint8_t>(m_SequenceId + 1);
    // The first numbered message sets the starting point, whatever its number. If that is 7, then
    // 8 is awaited: a 9 is refused and m_SequenceId stays 7, so later numbers are refused too
    // until 8 or a resetting message arrives.
    if (m_SequenceInitialized && !message.ResetSequenceId() && message.SequenceId() != awaited) {
        QBLog::Log("Error",
                   fmt::format("Sequence received: {0} awaited: {1} message: {2}\nThis error might be due to a "
                               "null ref",
                               message.SequenceId(), awaited, message.GetFullTypeName()));
        return false;
    }
    // Here the field holds the last number received, while SendMessage on the server uses it as
    // the next number to give out.
    m_SequenceId = message.SequenceId();
    m_SequenceInitialized = true;
    return true;
}

bool ContextManager::Dispatch(const std::shared_ptr<Message::MessageBase>& message, UserContext* from) {
    const auto fsm = m_ContextFsm;
    if (!fsm) {
        return false;
    }
    // A state may change the stack while it handles the message: offer it to the states stacked when it arrived.
    std::vector<std::shared_ptr<AdvancedFSM::FSMState>> stacked;
    for (AdvancedFSM::FSMState* state : fsm->GetStates()) {
        // Holding each state keeps it alive even if an earlier one removes it from the stack.
        stacked.push_back(std::static_pointer_cast<AdvancedFSM::FSMState>(state->KeepAlive()));
    }
    bool handled = false;
    for (const auto& state : stacked) {
        auto* contextState = dynamic_cast<State::Context::ContextBaseState*>(state.get());
        // The loop goes on after a state has handled the message, so several states may react to
        // it.
        if (contextState && contextState->OnNetMessage(message, from)) {
            handled = true;
        }
    }
    return handled;
}

}  // namespace ZADidaz::Context
