/*
 * Resamples one sound to the format asked for and hands it to the sink block by block. Open
 * rewinds it and, in real time, starts a thread that calls DeliverBlock once per block's length;
 * otherwise Advance delivers as many whole blocks as the elapsed time covers.
 */
#include "engine/audio/devices/PlaybackMicrophone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {

PlaybackMicrophone::PlaybackMicrophone(std::string name, std::shared_ptr<SampleSound> sound, bool realTime)
    : m_Name(std::move(name)), m_Sound(std::move(sound)), m_RealTime(realTime) {}

RecordDriverInfo PlaybackMicrophone::Info() const {
    return {m_Name, m_Sound->Rate(), m_Sound->Channels(), true};
}

bool PlaybackMicrophone::Open(int rate, int channels, Sink sink) {
    Close();
    m_Sink = std::move(sink);
    m_Rate = rate;
    m_Channels = channels;
    m_Delivered = 0;
    m_Elapsed = 0.0;
    m_Block.resize(c_BlockFrames * channels);
    if (m_RealTime) {
        m_Thread.emplace(static_cast<double>(c_BlockFrames) / rate, [this] { DeliverBlock(); });
    }
    return true;
}

void PlaybackMicrophone::Close() {
    // This joins the thread, so the sink is cleared only when no block is being delivered.
    m_Thread.reset();
    m_Sink = nullptr;
}

void PlaybackMicrophone::Advance(double seconds) {
    if (!m_Sink || m_RealTime) {
        return;
    }
    m_Elapsed += seconds;
    while (m_Delivered + c_BlockFrames <= std::llround(m_Elapsed * m_Rate)) {
        DeliverBlock();
    }
}

void PlaybackMicrophone::DeliverBlock() {
    const int sourceChannels = m_Sound->Channels();
    std::array<float, 2 * SoundFormat::c_MostChannels> pair{};
    for (int frame = 0; frame < c_BlockFrames; ++frame) {
        // For a sound of 24000 Hz recorded at 48000, frame 3 gives 72000 / 48000: whole 1 and rest
        // 24000, so t is 0.5, halfway between the two frames read.
        const auto [whole, rest] = std::lldiv((m_Delivered + frame) * m_Sound->Rate(), m_Rate);
        m_Sound->ReadAround(whole, std::span(pair).first(2 * sourceChannels));
        const float t = static_cast<float>(rest) / static_cast<float>(m_Rate);
        for (int channel = 0; channel < m_Channels; ++channel) {
            // Channels beyond the sound's own repeat its last one, so a mono sound fills both
            // sides of a stereo recording.
            const int source = std::min(channel, sourceChannels - 1);
            m_Block[frame * m_Channels + channel] = std::lerp(pair[source], pair[sourceChannels + source], t);
        }
    }
    m_Delivered += c_BlockFrames;
    m_Sink(m_Block);
}

}  // namespace Engine::Audio
