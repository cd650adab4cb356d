/*
 * Serves reads from a sliding window of decoded samples. A read that starts inside the window, or
 * right at its end, drops what lies before it and decodes just the missing tail; one that starts
 * elsewhere makes the decoder seek.
 */
#include "engine/audio/files/StreamedSound.h"

#include <algorithm>

namespace Engine::Audio {

StreamedSound::StreamedSound(std::unique_ptr<SoundDecoder> decoder)
    : Sound(decoder->Format()), m_Decoder(std::move(decoder)) {}

void StreamedSound::Read(std::int64_t first, std::span<float> samples) {
    // In samples: with two channels and a window from frame 100, a read from frame 600 skips 1000.
    // A negative number means a step back, which needs a seek.
    const std::int64_t skipped = (first - m_WindowStart) * Channels();
    if (skipped >= 0 && skipped <= std::ssize(m_Window)) {
        m_Window.erase(m_Window.begin(), m_Window.begin() + skipped);
    } else if (m_Decoder->Seek(first)) {
        m_Window.clear();
    } else {
        std::ranges::fill(samples, 0.0f);
        return;
    }
    m_WindowStart = first;

    const std::size_t kept = m_Window.size();
    if (kept < samples.size()) {
        m_Window.resize(samples.size());
        m_Decoder->Read(std::span(m_Window).subspan(kept));
    }
    std::copy_n(m_Window.begin(), samples.size(), samples.begin());
}

}  // namespace Engine::Audio
