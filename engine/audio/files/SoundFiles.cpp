/*
 * Offers two ways to get a sound from a file, both through SoundDecoder::Open: decoding it
 * completely into samples, or handing the decoder to a sound that uses it during playback.
 */
#include "engine/audio/files/SoundFiles.h"

#include <vector>

#include "engine/audio/files/SoundDecoder.h"
#include "engine/audio/files/StreamedSound.h"

namespace Engine::Audio {

Result LoadSound(const std::filesystem::path& path, std::shared_ptr<SampleSound>& sound) {
    std::unique_ptr<SoundDecoder> decoder;
    if (const Result result = SoundDecoder::Open(path, decoder); result != Result::Ok) {
        return result;
    }
    const SoundFormat format = decoder->Format();

    // Memory grows with what really decodes, not with the length that the header claims.
    std::vector<float> samples;
    // Holds 8192 whole frames whatever the channel count, so no frame is split between two reads.
    std::vector<float> chunk(std::size_t{8192} * format.Channels);
    for (auto frames = decoder->Read(chunk); frames > 0; frames = decoder->Read(chunk)) {
        // The last read is usually short, so only the decoded part is taken over.
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + frames * format.Channels);
    }
    // Read does not tell an error from the end, so damage inside the file shows here as a missing
    // rest.
    if (std::ssize(samples) != format.Frames * format.Channels) {
        return Result::BadFormat;
    }
    samples.shrink_to_fit();
    sound = std::make_shared<SampleSound>(format.Rate, format.Channels, std::move(samples));
    return Result::Ok;
}

Result OpenStream(const std::filesystem::path& path, std::shared_ptr<Sound>& sound) {
    std::unique_ptr<SoundDecoder> decoder;
    const Result result = SoundDecoder::Open(path, decoder);
    if (result == Result::Ok) {
        sound = std::make_shared<StreamedSound>(std::move(decoder));
    }
    return result;
}

}  // namespace Engine::Audio
