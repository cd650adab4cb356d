// The console link's messages, after their type byte: the first byte picks the record, the rest is its payload.
// A record may refuse a payload only with DataError.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/net/data/DataReader.h"
#include "link/messages/AccountMessages.h"
#include "link/messages/LinkMessages.h"

namespace {

template <class Record>
void Read(std::span<const std::uint8_t> payload) {
    Engine::DataReader reader(payload);
    Record record;
    try {
        record.Deserialize(reader);
    } catch (const Engine::DataError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    using namespace Quorvel::LiteNetNetworking;
    const std::span<const std::uint8_t> payload(data + 1, size - 1);
    switch (data[0] % 5) {
        case 0:
            Read<LiteNetNetMessageAssign>(payload);
            break;
        case 1:
            Read<LiteNetNetMessageFloat>(payload);
            break;
        case 2:
            Read<QBGame::MobileData>(payload);
            break;
        case 3:
            Read<QBGame::PlayfabErrorMessage>(payload);
            break;
        default:
            Read<QBGame::StringData>(payload);
            break;
    }
    return 0;
}
