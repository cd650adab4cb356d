/*
 * Opens WAV files through libsndfile and Ogg files through vorbisfile, both from a copy of the
 * file in memory. Open reads the bytes, lets the container checks choose a decoder, and then
 * judges the format that the decoder's constructor found. The constructors throw nothing when a
 * library refuses the data; they leave the format unset, so Open has to check it before anyone
 * reads. Both decoders deliver interleaved samples and count in frames.
 */
#include "engine/audio/files/SoundDecoder.h"

#include <sndfile.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>

namespace Engine::Audio {
namespace {

constexpr std::int64_t c_LongestSoundSeconds = 3600;

/// One value that is not finite would stay in the state of every filter for good.
float FiniteOrZero(float sample) {
    return std::isfinite(sample) ? sample : 0.0f;
}

/// The libraries play what is left of a cut file without a word, so the container is checked here.
bool IsWholeWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF")) {
        return false;
    }
    std::size_t size = 0;
    // The size is little-endian, so the loop starts at its highest byte, 7, and ends at 4.
    for (int i = 7; i >= 4; --i) {
        size = size << 8 | static_cast<unsigned char>(bytes[i]);
    }
    // The stored size leaves out the first 8 bytes: 36 stands for a file of 44. Extra bytes at the
    // end are accepted.
    return size + 8 <= bytes.size();
}

// Walks from page to page and wants the last one to carry the end-of-stream flag. A page is its
// 27-byte header, a table of segment lengths, and the segments: two of 255 and 10 bytes make 27 +
// 2 + 265 = 294.
bool IsWholeOgg(std::string_view bytes) {
    constexpr std::size_t headerSize = 27;
    constexpr int lastPageFlag = 4;
    bool ended = false;
    while (bytes.size() >= headerSize && bytes.starts_with("OggS")) {
        const auto segments = static_cast<unsigned char>(bytes[headerSize - 1]);
        std::size_t size = headerSize + segments;
        for (const char length : bytes.substr(headerSize, segments)) {
            size += static_cast<unsigned char>(length);
        }
        // Also catches a table that is itself cut off, since its full length is already part of
        // the size.
        if (size > bytes.size()) {
            return false;
        }
        ended = (bytes[5] & lastPageFlag) != 0;
        bytes.remove_prefix(size);
    }
    return ended;
}

/// A file's bytes behind the callbacks that the two libraries read through.
struct MemoryFile {
    static MemoryFile& From(void* self) { return *static_cast<MemoryFile*>(self); }
    static std::int64_t Length(void* self) { return std::ssize(From(self).Bytes); }
    static std::int64_t Tell(void* self) { return From(self).Position; }

    static std::int64_t Seek(std::int64_t offset, int whence, void* self) {
        std::int64_t base = 0;
        if (whence != SEEK_SET) {
            base = whence == SEEK_CUR ? Tell(self) : Length(self);
        }
        // Keeps the position between 0 and the length: in 100 bytes, seeking 5 past the end stays
        // at 100. Read depends on this, because std::string::copy throws for a position beyond the
        // end.
        From(self).Position = base + std::clamp(offset, -base, Length(self) - base);
        return Tell(self);
    }

    static std::int64_t Read(void* target, std::int64_t count, void* self) {
        MemoryFile& file = From(self);
        // Copies fewer bytes near the end and none at it, which the libraries take as the end of
        // the file.
        const auto copied =
            static_cast<std::int64_t>(file.Bytes.copy(static_cast<char*>(target), count, file.Position));
        file.Position += copied;
        return copied;
    }

    std::string Bytes;
    std::int64_t Position = 0;
};

class WavDecoder : public SoundDecoder {
public:
    explicit WavDecoder(std::string bytes) : m_File{std::move(bytes)} {
        SF_VIRTUAL_IO access{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
        SF_INFO info{};
        m_Handle.reset(sf_open_virtual(&access, SFM_READ, &info, &m_File));
        if (m_Handle) {
            m_Format = {info.samplerate, info.channels, info.frames};
        }
    }

    std::int64_t Read(std::span<float> samples) override {
        // Dividing by the channel count relies on Open having refused a decoder without a valid
        // format.
        const auto frames = sf_readf_float(m_Handle.get(), samples.data(), std::ssize(samples) / m_Format.Channels);
        std::ranges::transform(samples, samples.begin(), &FiniteOrZero);
        return frames;
    }

    // sf_seek returns the frame it reached, or -1 on failure.
    bool Seek(std::int64_t frame) override { return sf_seek(m_Handle.get(), frame, SEEK_SET) == frame; }

private:
    // Declared before the handle so that it is destroyed after it. The library keeps a pointer to
    // this member, so the decoder must stay at its address.
    MemoryFile m_File;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> m_Handle{nullptr, &sf_close};
};

/// libsndfile reads Ogg too, but its seeks near either end of a file miss their frame, which makes a loop click.
class VorbisDecoder : public SoundDecoder {
public:
    explicit VorbisDecoder(std::string bytes) : m_File{std::move(bytes)} {
        const auto read = [](void* target, std::size_t size, std::size_t count, void* file) -> std::size_t {
            // vorbisfile expects the result of fread, a count of items and not of bytes.
            return MemoryFile::Read(target, static_cast<std::int64_t>(size * count), file) / size;
        };
        const auto seek = [](void* file, ogg_int64_t offset, int whence) {
            MemoryFile::Seek(offset, whence, file);
            return 0;
        };
        // There is no close callback, as the bytes belong to m_File.
        if (ov_open_callbacks(&m_File, &m_Stream, nullptr, 0, {read, seek, nullptr, &MemoryFile::Tell}) != 0) {
            return;
        }
        // Set only after a successful open, so that ov_clear runs just for a stream that was
        // opened. The pointer owns no memory; it clears the member beside it.
        m_Handle.reset(&m_Stream);
        // Chained streams may change their format on the way.
        if (ov_streams(&m_Stream) == 1) {
            const vorbis_info& info = *ov_info(&m_Stream, 0);
            m_Format = {static_cast<int>(info.rate), info.channels, ov_pcm_total(&m_Stream, 0)};
        }
    }

    std::int64_t Read(std::span<float> samples) override {
        const int channels = m_Format.Channels;
        const std::int64_t wanted = std::ssize(samples) / channels;
        std::int64_t done = 0;
        // One call may give fewer frames than asked for, so the loop goes on until the span is
        // full. Zero means the end and a negative number an error; either one ends the read with
        // the frames so far.
        while (done < wanted) {
            float** planes = nullptr;
            const long frames = ov_read_float(&m_Stream, &planes, static_cast<int>(wanted - done), nullptr);
            if (frames <= 0) {
                break;
            }
            for (long i = 0; i < frames * channels; ++i) {
                // Turns one plane per channel into interleaved samples: in stereo, i = 5 takes
                // frame 2 of plane 1.
                samples[done * channels + i] = FiniteOrZero(planes[i % channels][i / channels]);
            }
            done += frames;
        }
        return done;
    }

    bool Seek(std::int64_t frame) override { return ov_pcm_seek(&m_Stream, frame) == 0; }

private:
    MemoryFile m_File;
    OggVorbis_File m_Stream{};
    std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> m_Handle{nullptr, &ov_clear};
};

}  // namespace

Result SoundDecoder::Open(const std::filesystem::path& path, std::unique_ptr<SoundDecoder>& decoder) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return Result::FileNotFound;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return Result::FileNotFound;
    }

    std::unique_ptr<SoundDecoder> opened;
    if (IsWholeWav(bytes)) {
        opened = std::make_unique<WavDecoder>(std::move(bytes));
    } else if (IsWholeOgg(bytes)) {
        opened = std::make_unique<VorbisDecoder>(std::move(bytes));
    } else {
        return Result::BadFormat;
    }
    const SoundFormat& format = opened->Format();
    // The limit grows with the rate: at 48000 Hz it is 172,800,000 frames.
    if (!format.IsValid() || format.Frames > c_LongestSoundSeconds * format.Rate) {
        return Result::BadFormat;
    }
    decoder = std::move(opened);
    return Result::Ok;
}

}  // namespace Engine::Audio
