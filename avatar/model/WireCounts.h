#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"

namespace Engine {
class DataReader;
class DataWriter;
}  // namespace Engine

namespace Quorvel {

// The counted arrays of the avatar wire form, shared by both editions' looks. A peer's count is checked against
// the bytes that remain before anything is sized from it.

/// Reads a count and throws `DataError` when it is negative or more than the remaining bytes can hold at
/// `minimumItemSize` bytes an item.
std::size_t ReadCount(Engine::DataReader& reader, std::size_t minimumItemSize);

void WriteInts(Engine::DataWriter& writer, const std::vector<std::int32_t>& values);
std::vector<std::int32_t> ReadInts(Engine::DataReader& reader);
void WriteFloats(Engine::DataWriter& writer, const std::vector<float>& values);
std::vector<float> ReadFloats(Engine::DataReader& reader);

/// The first four components as red, green, blue and alpha; missing ones are 0.
Engine::Color ComponentsToColor(const std::vector<float>& components);

}  // namespace Quorvel
