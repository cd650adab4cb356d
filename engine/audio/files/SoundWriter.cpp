/*
 * Writes interleaved float samples to a sound file through libsndfile, with the extension choosing
 * between Ogg Vorbis and 16-bit WAV. A failed open throws from the constructor, while a failed
 * write is only returned.
 */
#include "engine/audio/files/SoundWriter.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Audio {

struct SoundWriter::File {
    std::unique_ptr<SNDFILE, decltype(&sf_close)> Handle{nullptr, &sf_close};
};

SoundWriter::SoundWriter(const std::filesystem::path& path, int rate, int channels)
    : m_File(std::make_unique<File>()), m_Channels(channels) {
    const bool isOgg = path.extension() == ".ogg";
    SF_INFO info{.samplerate = rate, .channels = channels};
    info.format = isOgg ? SF_FORMAT_OGG | SF_FORMAT_VORBIS : SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    m_File->Handle.reset(sf_open(path.c_str(), SFM_WRITE, &info));
    if (!m_File->Handle) {
        // Without a handle, libsndfile reports the error of the last failed open.
        throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), sf_strerror(nullptr)));
    }
    if (!isOgg) {
        // Samples beyond full scale are held at the limit instead of wrapping round in the 16-bit
        // conversion. The header is renewed on each write, so it matches the data before the file
        // is closed.
        sf_command(m_File->Handle.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
        sf_command(m_File->Handle.get(), SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
    }
}

SoundWriter::~SoundWriter() = default;

bool SoundWriter::Write(std::span<const float> samples) {
    // The Vorbis encoder keeps what it is given on the stack.
    const auto longestChunk = std::size_t{16384} * m_Channels;
    // Each chunk holds whole frames, as libsndfile demands, provided the caller's span does: 40000
    // stereo samples go out as 32768 and 7232.
    while (!samples.empty()) {
        const auto count = static_cast<sf_count_t>(std::min(samples.size(), longestChunk));
        if (sf_write_float(m_File->Handle.get(), samples.data(), count) != count) {
            return false;
        }
        samples = samples.subspan(count);
    }
    return true;
}

}  // namespace Engine::Audio
