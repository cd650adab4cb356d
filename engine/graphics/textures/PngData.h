#pragma once

#include <cstdint>
#include <span>

/// The pixel data of a PNG file, checked before the decoder reads it. The decoder unpacks the data whole into a
/// buffer that grows with whatever the data holds, and a picture that declares one pixel may hold gigabytes in a
/// file of a megabyte. Any thread.
namespace Engine::PngData {

/// Throws ImageError unless the file's data chunks are one whole stream that unpacks to no more than the rows of its
/// declared size hold. The check unpacks the stream a block at a time and keeps nothing, so it costs time only, and
/// no more than decoding does.
void CheckUnpackedSize(std::span<const std::uint8_t> file);

}  // namespace Engine::PngData
