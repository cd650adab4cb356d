/*
 * Lets a sync message be rebuilt from its ids and, when executed, reset the ping of the manager's
 * users.
 */
#include "framework/context/messages/SyncMessage.h"

#include "framework/context/ContextManager.h"
#include "framework/context/UserContext.h"
#include "framework/context/net/PlayerData.h"

namespace ZADidaz::Context::Message {

void SyncMessage::PushRecreationIds(ArrayList& ids) {
    MessageBase::PushRecreationIds(ids);
    // The kind follows the base class's ids, so a reader descending the ids meets it at the level
    // after them.
    PushObject(ids, Const::ENetMessage::Sync);
}

void SyncMessage::Execute() {
    if (!m_ResetPing || !m_ContextManager) {
        return;
    }
    // A reset ping may run a title's callback that changes the list.
    const auto contexts = m_ContextManager->Contextes();
    for (const auto& context : contexts) {
        if (const auto playerData = context->PlayerDatas()) {
            playerData->ResetPing();
        }
    }
}

}  // namespace ZADidaz::Context::Message
