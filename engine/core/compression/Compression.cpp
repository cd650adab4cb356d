#include "engine/core/compression/Compression.h"

#define ZLIB_CONST
#include <brotli/decode.h>
#include <brotli/encode.h>
#include <zlib.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace Engine::Compression {
namespace {

using OutputBlock = std::array<std::uint8_t, 16384>;

int WindowBitsOf(Format format) {
    constexpr int c_GzipWrapper = 16;
    return format == Format::Gzip ? MAX_WBITS + c_GzipWrapper : MAX_WBITS;
}

Bytes CompressBrotli(ByteView data) {
    constexpr int c_Quality = 5;  // the highest ones are a hundred times slower
    std::size_t size = BrotliEncoderMaxCompressedSize(data.size());
    Bytes packed(size);
    if (BrotliEncoderCompress(c_Quality, BROTLI_DEFAULT_WINDOW, BROTLI_DEFAULT_MODE, data.size(), data.data(), &size,
                              packed.data()) == BROTLI_FALSE) {
        throw std::runtime_error("Brotli cannot compress the data");
    }
    packed.resize(size);
    return packed;
}

std::optional<Bytes> DecompressBrotli(ByteView data, std::size_t sizeLimit) {
    const std::unique_ptr<BrotliDecoderState, void (*)(BrotliDecoderState*)> decoder(
        BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), BrotliDecoderDestroyInstance);
    const std::uint8_t* input = data.data();
    std::size_t inputLeft = data.size();
    Bytes plain;
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT;
    while (result == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) {
        OutputBlock block;
        std::uint8_t* output = block.data();
        std::size_t room = block.size();
        result = BrotliDecoderDecompressStream(decoder.get(), &inputLeft, &input, &room, &output, nullptr);
        plain.insert(plain.end(), block.data(), output);
        if (plain.size() > sizeLimit) {
            return std::nullopt;
        }
    }
    return result == BROTLI_DECODER_RESULT_SUCCESS ? std::optional(std::move(plain)) : std::nullopt;
}

Bytes Deflate(Format format, ByteView data) {
    constexpr int c_MemoryLevel = 8;
    z_stream stream{.next_in = data.data(), .avail_in = static_cast<uInt>(data.size())};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBitsOf(format), c_MemoryLevel, Z_DEFAULT_STRATEGY);
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, deflateEnd);

    Bytes packed(deflateBound(&stream, data.size()));
    stream.next_out = packed.data();
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw std::runtime_error("zlib cannot compress the data");
    }
    packed.resize(stream.total_out);
    return packed;
}

std::optional<Bytes> Inflate(Format format, ByteView data, std::size_t sizeLimit) {
    z_stream stream{.next_in = data.data(), .avail_in = static_cast<uInt>(data.size())};
    int result = inflateInit2(&stream, WindowBitsOf(format));
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);

    Bytes plain;
    while (result == Z_OK) {
        OutputBlock block;
        stream.next_out = block.data();
        stream.avail_out = block.size();
        result = inflate(&stream, Z_NO_FLUSH);
        plain.insert(plain.end(), block.data(), stream.next_out);
        if (plain.size() > sizeLimit) {
            return std::nullopt;
        }
    }
    return result == Z_STREAM_END ? std::optional(std::move(plain)) : std::nullopt;
}

}  // namespace

Bytes Compress(Format format, ByteView data) {
    return format == Format::Brotli ? CompressBrotli(data) : Deflate(format, data);
}

std::optional<Bytes> Decompress(Format format, ByteView data, std::size_t sizeLimit) {
    return format == Format::Brotli ? DecompressBrotli(data, sizeLimit) : Inflate(format, data, sizeLimit);
}

std::optional<std::size_t> UnpackedSize(ByteView deflated, std::size_t sizeLimit) {
    constexpr int c_BareDeflate = -MAX_WBITS;
    z_stream stream{.next_in = deflated.data(), .avail_in = static_cast<uInt>(deflated.size())};
    int result = inflateInit2(&stream, c_BareDeflate);
    const std::unique_ptr<z_stream, int (*)(z_stream*)> closer(&stream, inflateEnd);

    std::size_t size = 0;
    while (result == Z_OK) {
        OutputBlock block;
        stream.next_out = block.data();
        stream.avail_out = block.size();
        result = inflate(&stream, Z_NO_FLUSH);
        size += static_cast<std::size_t>(stream.next_out - block.data());
        if (size > sizeLimit) {
            return size;
        }
    }
    return result == Z_STREAM_END ? std::optional(size) : std::nullopt;
}

struct ZlibWriter::Stream {
    z_stream zlib{};
};

ZlibWriter::ZlibWriter() : m_Stream(std::make_unique<Stream>()) {
    if (deflateInit(&m_Stream->zlib, Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib cannot start a stream");
    }
}

ZlibWriter::~ZlibWriter() {
    deflateEnd(&m_Stream->zlib);
}

void ZlibWriter::Write(ByteView data, Bytes& output) {
    Run(data, Z_NO_FLUSH, output);
}

void ZlibWriter::Finish(Bytes& output) {
    Run({}, Z_FINISH, output);
}

void ZlibWriter::Run(ByteView data, int flush, Bytes& output) {
    z_stream& stream = m_Stream->zlib;
    stream.next_in = data.data();
    stream.avail_in = static_cast<uInt>(data.size());
    int result = Z_OK;
    do {
        OutputBlock block;
        stream.next_out = block.data();
        stream.avail_out = block.size();
        result = deflate(&stream, flush);
        if (result == Z_STREAM_ERROR) {
            throw std::runtime_error("zlib cannot compress the data");
        }
        output.insert(output.end(), block.data(), block.data() + (block.size() - stream.avail_out));
    } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
}

std::uint32_t Crc32(ByteView data, std::uint32_t before) {
    return static_cast<std::uint32_t>(crc32(before, data.data(), static_cast<uInt>(data.size())));
}

}  // namespace Engine::Compression
