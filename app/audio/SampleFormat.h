#pragma once

namespace QBGame::Audio {

enum class SampleEncoding { IeeeFloat };

/// The format of a stream of interleaved samples.
struct SampleFormat {
    int SampleRate = 0;
    int Channels = 0;
    int BitsPerSample = 32;
    SampleEncoding Encoding = SampleEncoding::IeeeFloat;

    bool operator==(const SampleFormat&) const = default;
};

}  // namespace QBGame::Audio
