#pragma once

#include "framework/context/messages/MessageBase.h"

namespace ZADidaz::Context::Message {

/// The base of a title's game messages, which the Gaming context state accepts.
class GameMessage : public MessageBase {
public:
    void PushRecreationIds(ArrayList& ids) override;
};

}  // namespace ZADidaz::Context::Message
