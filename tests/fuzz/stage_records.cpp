// The records that the stage server sends: the first byte picks the record, the rest is its message. A record
// may refuse a message only with StageReadError.
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/stage/records/AvatarsData.h"
#include "game/stage/records/EloUpdatedData.h"
#include "game/stage/records/NetDataReader.h"
#include "game/stage/records/PlayerTendenciesData.h"
#include "game/stage/records/PlayersData.h"
#include "game/stage/records/StageState.h"

namespace {

using namespace Quorvel::MultiplayerShared;

template <class Record>
void Read(Record record, std::span<const std::uint8_t> message) {
    NetDataReader reader(message);
    try {
        record.Deserialize(reader);
        // The log describes what was read.
        if constexpr (requires { record.ToString(); }) {
            record.ToString();
        }
    } catch (const StageReadError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> message(data + 1, size - 1);
    // Both editions read players and their identities, each in its own form.
    const Engine::Edition edition = data[0] & 1 ? Engine::Edition::ZR2024 : Engine::Edition::ZR2025;
    switch ((data[0] >> 1) % 5) {
        case 0:
            Read(PlayersData(edition), message);
            break;
        case 1:
            Read(StageState(), message);
            break;
        case 2:
            Read(AvatarsData(), message);
            break;
        case 3:
            Read(EloUpdatedData(), message);
            break;
        default:
            Read(PlayerTendenciesData(), message);
            break;
    }
    return 0;
}
