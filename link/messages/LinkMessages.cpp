/*
 * Writes and reads the payloads of two link messages. Each Deserialize must read the same fields,
 * in the same order and with the same types, as its Serialize writes them, since nothing in the
 * payload names a field.
 */
#include "link/messages/LinkMessages.h"

namespace Quorvel::LiteNetNetworking {

void LiteNetNetMessageAssign::Serialize(Engine::DataWriter& writer) const {
    writer.WriteText(AssignString);
    for (const float channel : {AssignColor.r, AssignColor.g, AssignColor.b, AssignColor.a}) {
        writer.WriteFloat(channel);
    }
}

void LiteNetNetMessageAssign::Deserialize(Engine::DataReader& reader) {
    AssignString = reader.ReadText();
    // Pointers let the loop store into the fields themselves.
    for (float* channel : {&AssignColor.r, &AssignColor.g, &AssignColor.b, &AssignColor.a}) {
        *channel = reader.ReadFloat();
    }
}

void LiteNetNetMessageFloat::Serialize(Engine::DataWriter& writer) const {
    writer.WriteFloat(FloatValue);
}

void LiteNetNetMessageFloat::Deserialize(Engine::DataReader& reader) {
    FloatValue = reader.ReadFloat();
}

}  // namespace Quorvel::LiteNetNetworking
