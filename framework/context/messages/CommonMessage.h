#pragma once

#include "framework/context/messages/MessageBase.h"

namespace ZADidaz::Context::Message {

/// The base of a title's common messages, which the Common context state accepts.
class CommonMessage : public MessageBase {
public:
    void PushRecreationIds(ArrayList& ids) override;
};

}  // namespace ZADidaz::Context::Message
