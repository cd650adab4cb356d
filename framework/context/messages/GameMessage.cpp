/*
 * Writes the Game kind as the leading recreation id; the base adds none.
 */
#include "framework/context/messages/GameMessage.h"

namespace ZADidaz::Context::Message {

void GameMessage::PushRecreationIds(ArrayList& ids) {
    MessageBase::PushRecreationIds(ids);
    PushObject(ids, Const::ENetMessage::Game);
}

}  // namespace ZADidaz::Context::Message
