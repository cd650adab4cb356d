/*
 * Packs a score into a message body, reads it back on arrival, and writes an inbox line when
 * executed.
 */
#include "tools/gallery/framework/extras/context/ScoreMessage.h"

#include <fmt/format.h>

#include "tools/gallery/framework/extras/context/SampleInbox.h"
#include "tools/gallery/framework/extras/context/SampleMessageIds.h"

namespace ZADidaz::Samples {

void ScoreMessage::PushRecreationIds(ArrayList& ids) {
    // The base's ids come first; the recreator compares the sample's own id, pushed after them.
    GameMessage::PushRecreationIds(ids);
    PushObject(ids, ESampleMessage::Score);
}

// The order and types here are the format: RebuildMessage pops the same four values in turn, so a
// new value has to be added to both.
void ScoreMessage::PushMessage(ArrayList& body) {
    PushObject(body, static_cast<std::int32_t>(m_Points));
    PushObject(body, m_Accuracy);
    PushObject(body, m_Spot);
    PushObject(body, m_Golden);
}

void ScoreMessage::RebuildMessage(const ArrayListPtr& body) {
    m_Points = PopObject<std::int32_t>(body);
    m_Accuracy = PopObject<float>(body);
    m_Spot = PopObject<Engine::Vector3>(body);
    m_Golden = PopObject<bool>(body);
}

void ScoreMessage::Execute() {
    // Accuracy and spot travel with the message but are left out of the line.
    SampleInbox::Add(fmt::format("Score from {}: {} points{}", SenderId(), m_Points, m_Golden ? ", golden" : ""));
}

}  // namespace ZADidaz::Samples
