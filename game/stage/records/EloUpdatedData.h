#pragma once

#include <cstdint>

namespace Engine {
class DataReader;
class DataWriter;
}  // namespace Engine

namespace Quorvel::MultiplayerShared {

/// The Elo change that the server announces at the end of a round.
struct EloUpdatedData {
    void Serialize(Engine::DataWriter& writer) const;
    void Deserialize(Engine::DataReader& reader);

    std::int32_t PreviousElo = 0;
    std::int32_t CurrentElo = 0;
};

}  // namespace Quorvel::MultiplayerShared
