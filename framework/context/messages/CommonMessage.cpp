/*
 * Writes the Common kind as the leading recreation id; the base adds none.
 */
#include "framework/context/messages/CommonMessage.h"

namespace ZADidaz::Context::Message {

void CommonMessage::PushRecreationIds(ArrayList& ids) {
    MessageBase::PushRecreationIds(ids);
    PushObject(ids, Const::ENetMessage::Common);
}

}  // namespace ZADidaz::Context::Message
