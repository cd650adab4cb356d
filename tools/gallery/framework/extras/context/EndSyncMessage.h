#pragma once

#include "framework/context/messages/SyncMessage.h"

namespace ZADidaz::Samples {

/// The sample title's sync message: every device has loaded the song, so the wait ends and pings start again.
class EndSyncMessage : public Context::Message::SyncMessage {
public:
    EndSyncMessage();

    void PushRecreationIds(ArrayList& ids) override;
    void Execute() override;
};

}  // namespace ZADidaz::Samples
