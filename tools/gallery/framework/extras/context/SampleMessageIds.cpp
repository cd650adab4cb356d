/*
 * Ties each sample id to its message class, so that an arriving message can be made again. Each of
 * the three message kinds gets one recreator, which compares the id and makes an object without
 * its data; the message's RebuildMessage then reads that from the body.
 */
#include "tools/gallery/framework/extras/context/SampleMessageIds.h"

#include "framework/context/messages/MessageBuilder.h"
#include "tools/gallery/framework/extras/context/CheerMessage.h"
#include "tools/gallery/framework/extras/context/EndSyncMessage.h"
#include "tools/gallery/framework/extras/context/ScoreMessage.h"

namespace ZADidaz::Samples {
namespace {

using Context::Message::MessageBase;
using Context::Message::MessageBuilder;

/// Makes a T when the id at the index names it.
template <class T>
MessageBuilder::RecreateMessageDlg RecreatorOf(ESampleMessage kind) {
    return [kind](const ArrayList&, const ArrayList& ids, int idsIdx) -> std::shared_ptr<MessageBase> {
        // The index is not checked here, so the caller must pass one that lies inside ids.
        if (MessageBuilder::UncastEnum<ESampleMessage>(ids[idsIdx]) != kind) {
            // Null says that the id belongs to no message known here.
            return nullptr;
        }
        return MakeQBObject<T>();
    };
}

}  // namespace

void RegisterSampleRecreators() {
    // Plain assignment, so registering again on a later panel start replaces the recreators and
    // does not add to them.
    MessageBuilder::RecreateCommonMessage() = RecreatorOf<CheerMessage>(ESampleMessage::Cheer);
    MessageBuilder::RecreateGameMessage() = RecreatorOf<ScoreMessage>(ESampleMessage::Score);
    MessageBuilder::RecreateSyncMessage() = RecreatorOf<EndSyncMessage>(ESampleMessage::EndSync);
}

}  // namespace ZADidaz::Samples
