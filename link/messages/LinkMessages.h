/*
 * Declares two link messages as plain structs that read and write their own fields; neither puts a
 * message type in front of them.
 */
#pragma once

#include <string>

#include "engine/core/math/Color.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel::LiteNetNetworking {

// Has no virtual functions, so Serialize and Deserialize are reached through the concrete type.
struct BaseLiteNetQuorvelMessage {};

/// The player that the console gives a microphone.
struct LiteNetNetMessageAssign : BaseLiteNetQuorvelMessage {
    void Serialize(Engine::DataWriter& writer) const;
    void Deserialize(Engine::DataReader& reader);

    std::string AssignString;
    Engine::Color AssignColor;
};

struct LiteNetNetMessageFloat : BaseLiteNetQuorvelMessage {
    void Serialize(Engine::DataWriter& writer) const;
    void Deserialize(Engine::DataReader& reader);

    float FloatValue = 0.0f;
};

}  // namespace Quorvel::LiteNetNetworking
