#include "engine/audio/files/SoundDecoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>

namespace Engine::Audio {
namespace {

constexpr std::int64_t c_LongestSoundSeconds = 3600;

/// The library plays what is left of a cut file without a word, so the container is checked here.
bool IsWholeWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF")) {
        return false;
    }
    std::size_t size = 0;
    for (int i = 7; i >= 4; --i) {
        size = size << 8 | static_cast<unsigned char>(bytes[i]);
    }
    return size + 8 <= bytes.size();
}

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
        if (size > bytes.size()) {
            return false;
        }
        ended = (bytes[5] & lastPageFlag) != 0;
        bytes.remove_prefix(size);
    }
    return ended;
}

}  // namespace

struct SoundDecoder::File {
    static File& From(void* self) { return *static_cast<File*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(From(self).Bytes); }
    static sf_count_t Tell(void* self) { return From(self).Position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        From(self).Position = base + std::clamp(offset, -base, Length(self) - base);
        return Tell(self);
    }

    static sf_count_t Read(void* target, sf_count_t count, void* self) {
        File& file = From(self);
        const auto copied = static_cast<sf_count_t>(file.Bytes.copy(static_cast<char*>(target), count, file.Position));
        file.Position += copied;
        return copied;
    }

    std::string Bytes;
    sf_count_t Position = 0;
    std::unique_ptr<SNDFILE, decltype(&sf_close)> Handle{nullptr, &sf_close};
};

SoundDecoder::SoundDecoder() = default;
SoundDecoder::~SoundDecoder() = default;

Result SoundDecoder::Open(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        return Result::FileNotFound;
    }
    auto file = std::make_unique<File>();
    file->Bytes.resize(size);
    if (!std::ifstream(path, std::ios::binary).read(file->Bytes.data(), std::ssize(file->Bytes))) {
        return Result::FileNotFound;
    }
    if (!IsWholeWav(file->Bytes) && !IsWholeOgg(file->Bytes)) {
        return Result::BadFormat;
    }

    SF_VIRTUAL_IO access{&File::Length, &File::Seek, &File::Read, nullptr, &File::Tell};
    SF_INFO info{};
    file->Handle.reset(sf_open_virtual(&access, SFM_READ, &info, file.get()));
    const SoundFormat format{info.samplerate, info.channels, info.frames};
    if (!file->Handle || !format.IsValid() || format.Frames > c_LongestSoundSeconds * format.Rate) {
        return Result::BadFormat;
    }
    m_File = std::move(file);
    m_Format = format;
    return Result::Ok;
}

std::int64_t SoundDecoder::Read(std::span<float> samples) {
    const auto frames = sf_readf_float(m_File->Handle.get(), samples.data(), std::ssize(samples) / m_Format.Channels);
    // One such value in a float file would stay in the state of every filter for good.
    std::ranges::replace_if(
        samples, [](float sample) { return !std::isfinite(sample); }, 0.0f);
    return frames;
}

bool SoundDecoder::Seek(std::int64_t frame) {
    return sf_seek(m_File->Handle.get(), frame, SEEK_SET) == frame;
}

}  // namespace Engine::Audio
