#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/text/Bytes.h"

namespace Engine::Compression {

enum class Format { Brotli, Gzip, Zlib };

inline constexpr std::size_t c_DefaultSizeLimit = std::size_t{64} << 20U;

Bytes Compress(Format format, ByteView data);
/// Nothing when the data is damaged, cut short, or would grow beyond `sizeLimit`.
std::optional<Bytes> Decompress(Format format, ByteView data, std::size_t sizeLimit = c_DefaultSizeLimit);

/// What a bare deflate stream (one without the zlib or gzip wrapper) unpacks to, measured a block at a time and
/// kept nowhere, so that it costs time only. Once the count passes `sizeLimit` it stops there and answers a size above
/// the limit. Nothing when the stream is damaged or cut short before that.
std::optional<std::size_t> UnpackedSize(ByteView deflated, std::size_t sizeLimit);

/// Compresses data that comes in pieces into a zlib stream, so that the whole of it never has to be in memory at
/// once. The packed bytes are appended to the output given to each call. One thread at a time.
class ZlibWriter {
public:
    ZlibWriter();
    ~ZlibWriter();
    ZlibWriter(const ZlibWriter&) = delete;
    ZlibWriter& operator=(const ZlibWriter&) = delete;

    void Write(ByteView data, Bytes& output);
    /// Ends the stream; no Write may follow.
    void Finish(Bytes& output);

private:
    struct Stream;
    void Run(ByteView data, int flush, Bytes& output);

    std::unique_ptr<Stream> m_Stream;
};

/// The CRC-32 of zlib, PNG and gzip, going on from the value of the data before.
std::uint32_t Crc32(ByteView data, std::uint32_t before = 0);

}  // namespace Engine::Compression
