/*
 * Marks a sync message as the one that ends the wait, and notes its execution in the inbox.
 */
#include "tools/gallery/framework/extras/context/EndSyncMessage.h"

#include <fmt/format.h>

#include "tools/gallery/framework/extras/context/SampleInbox.h"
#include "tools/gallery/framework/extras/context/SampleMessageIds.h"

namespace ZADidaz::Samples {

EndSyncMessage::EndSyncMessage() : SyncMessage(true) {
    // Set in the body, since a constructor's initialiser list cannot name a member of the base.
    m_EndSyncMessage = true;
}

void EndSyncMessage::PushRecreationIds(ArrayList& ids) {
    SyncMessage::PushRecreationIds(ids);
    PushObject(ids, ESampleMessage::EndSync);
}

void EndSyncMessage::Execute() {
    // The base does the sync work first; the line follows once that has returned.
    SyncMessage::Execute();
    SampleInbox::Add(fmt::format("Song loaded everywhere ({})", SenderId()));
}

}  // namespace ZADidaz::Samples
