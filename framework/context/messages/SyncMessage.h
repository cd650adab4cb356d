#pragma once

#include "framework/context/messages/MessageBase.h"

namespace ZADidaz::Context::Message {

/// The base of a title's synchronisation messages, which the WaitForSync context state accepts. One that ends the wait
/// sets m_EndSyncMessage; one made with resetPing resets every user's ping when executed.
class SyncMessage : public MessageBase {
public:
    SyncMessage() = default;
    explicit SyncMessage(bool resetPing) : m_ResetPing(resetPing) {}

    void PushRecreationIds(ArrayList& ids) override;
    void Execute() override;

    bool EndSyncMessage() const { return m_EndSyncMessage; }

protected:
    bool m_EndSyncMessage = false;

private:
    bool m_ResetPing = false;
};

}  // namespace ZADidaz::Context::Message
