/*
 * Exposes the id and link to content; MessagesSmb reads both when it gathers its receivers.
 */
#include "game/behaviours/MessageSmbManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<MessageSmbManager> c_MessageSmbManagerType;

}  // namespace

void MessageSmbManager::Describe(Engine::TypeBuilder<MessageSmbManager>& type) {
    type.Field("Id", &MessageSmbManager::m_Id);
    type.Field("Link", &MessageSmbManager::m_Link);
}

}  // namespace Quorvel
