#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/text/Bytes.h"

namespace Engine::Compression {

enum class Format { Brotli, Gzip, Zlib };

inline constexpr std::size_t c_DefaultSizeLimit = std::size_t{64} << 20U;

Bytes Compress(Format format, ByteView data);
/// Nothing when the data is damaged, cut short, or would grow beyond `sizeLimit`.
std::optional<Bytes> Decompress(Format format, ByteView data, std::size_t sizeLimit = c_DefaultSizeLimit);

}  // namespace Engine::Compression
