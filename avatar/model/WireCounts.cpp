/*
 * Writes and reads the lists of an avatar record, each as an int32 count followed by its items,
 * and turns colour components into a colour. Both list readers size their vector through
 * `ReadCount`, which checks the count against the bytes left.
 */
#include "avatar/model/WireCounts.h"

#include <fmt/format.h>

#include "engine/net/data/DataReader.h"
#include "engine/net/data/DataWriter.h"

namespace Quorvel {

std::size_t ReadCount(Engine::DataReader& reader, std::size_t minimumItemSize) {
    const std::int32_t count = reader.ReadInt32();
    if (count < 0) {
        throw Engine::DataError(fmt::format("a negative count ({}) in an avatar", count));
    }
    const auto wanted = static_cast<std::size_t>(count);
    // Dividing the bytes left, rather than multiplying the count, cannot overflow. With 10 bytes
    // left and items of 4, 10 / 4 gives 2, so a count of 3 throws. A minimum of 0 skips this
    // check.
    if (minimumItemSize > 0 && wanted > reader.Available() / minimumItemSize) {
        throw Engine::DataError(
            fmt::format("an avatar announces {} items but only {} bytes follow", count, reader.Available()));
    }
    return wanted;
}

void WriteInts(Engine::DataWriter& writer, const std::vector<std::int32_t>& values) {
    writer.WriteInt32(static_cast<std::int32_t>(values.size()));
    for (const std::int32_t value : values) {
        writer.WriteInt32(value);
    }
}

std::vector<std::int32_t> ReadInts(Engine::DataReader& reader) {
    std::vector<std::int32_t> values(ReadCount(reader, sizeof(std::int32_t)));
    for (std::int32_t& value : values) {
        value = reader.ReadInt32();
    }
    return values;
}

void WriteFloats(Engine::DataWriter& writer, const std::vector<float>& values) {
    writer.WriteInt32(static_cast<std::int32_t>(values.size()));
    for (const float value : values) {
        writer.WriteFloat(value);
    }
}

std::vector<float> ReadFloats(Engine::DataReader& reader) {
    std::vector<float> values(ReadCount(reader, sizeof(float)));
    for (float& value : values) {
        value = reader.ReadFloat();
    }
    return values;
}

Engine::Color ComponentsToColor(const std::vector<float>& components) {
    // A short list is filled up with 0, alpha included: {1, 0.5} gives r 1, g 0.5, b 0, a 0.
    // Entries past the fourth are ignored.
    const auto at = [&components](std::size_t index) { return index < components.size() ? components[index] : 0.0f; };
    Engine::Color color;
    color.r = at(0);
    color.g = at(1);
    color.b = at(2);
    color.a = at(3);
    return color;
}

}  // namespace Quorvel
