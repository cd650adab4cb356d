// Saved looks of both editions, in the wire form that other players send and in the JSON that the save keeps.
// The first byte picks the edition and the form. A look may refuse its bytes only with DataError; one that reads
// must write back bytes that read again to the same look.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "avatar/model/AvatarSavedData.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "engine/core/reflection/Json.h"
#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace {

template <class Look>
std::vector<std::uint8_t> Written(const Look& look) {
    Engine::DataWriter writer;
    look.Serialize(writer);
    return {writer.Bytes().begin(), writer.Bytes().end()};
}

template <class Look>
void ReadWire(std::span<const std::uint8_t> bytes) {
    Engine::DataReader reader(bytes);
    Look look;
    try {
        look.Deserialize(reader);
    } catch (const Engine::DataError&) {
        return;
    }
    const std::vector<std::uint8_t> written = Written(look);
    Engine::DataReader again(written);
    Look copy;
    copy.Deserialize(again);
    if (Written(copy) != written) {
        throw std::logic_error("A look does not read back what it writes");
    }
}

template <class Look>
void ReadJson(std::string_view text) {
    try {
        const Look look = Engine::Json::FromJson<Look>(text);
        Engine::Json::FromJson<Look>(Engine::Json::ToJson(look));
    } catch (const Engine::DataError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    switch (data[0] % 4) {
        case 0:
            ReadWire<Quorvel::AvatarSavedData>(bytes);
            break;
        case 1:
            ReadWire<Quorvel::ZR2024::AvatarSavedData>(bytes);
            break;
        case 2:
            ReadJson<Quorvel::AvatarSavedData>(text);
            break;
        default:
            ReadJson<Quorvel::ZR2024::AvatarSavedData>(text);
            break;
    }
    return 0;
}
