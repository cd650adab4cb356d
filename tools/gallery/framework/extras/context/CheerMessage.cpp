/*
 * Packs a cheer into a message body, reads it back on arrival, and writes an inbox line when
 * executed.
 */
#include "tools/gallery/framework/extras/context/CheerMessage.h"

#include <fmt/format.h>

#include "tools/gallery/framework/extras/context/SampleInbox.h"
#include "tools/gallery/framework/extras/context/SampleMessageIds.h"

namespace ZADidaz::Samples {

void CheerMessage::PushRecreationIds(ArrayList& ids) {
    // The base pushes first, so the sample's own id comes after the message kind.
    CommonMessage::PushRecreationIds(ids);
    PushObject(ids, ESampleMessage::Cheer);
}

void CheerMessage::PushMessage(ArrayList& body) {
    PushObject(body, m_Word);
    PushObject(body, static_cast<std::int32_t>(m_Stars));
}

// Pops in the order and with the types that PushMessage used; change both together.
void CheerMessage::RebuildMessage(const ArrayListPtr& body) {
    m_Word = PopObject<std::string>(body);
    m_Stars = PopObject<std::int32_t>(body);
}

bool CheerMessage::CheckValidity(bool /*serverCheck*/) {
    // Zero or fewer stars fail, whichever side asks.
    return m_Stars > 0;
}

void CheerMessage::Execute() {
    SampleInbox::Add(fmt::format("Cheer from {}: {} ({} stars)", SenderId(), m_Word, m_Stars));
}

}  // namespace ZADidaz::Samples
