/*
 * Reads each source in turn into one scratch block and adds it onto a cleared stretch of the
 * caller's buffer. The constructor checks the formats, so values at the same index belong to the
 * same channel.
 */
#include "app/audio/MixingSampleProvider.h"

#include <algorithm>
#include <stdexcept>

namespace QBGame::Audio {

MixingSampleProvider::MixingSampleProvider(std::vector<std::unique_ptr<ISampleProvider>> sources)
    : m_Sources(std::move(sources)) {
    if (m_Sources.empty() || !m_Sources.front() || !m_Sources.front()->WaveFormat()) {
        throw std::invalid_argument("A mixer needs sources with a format");
    }
    for (const std::unique_ptr<ISampleProvider>& source : m_Sources) {
        if (!source || source->WaveFormat() != m_Sources.front()->WaveFormat()) {
            throw std::invalid_argument("A mixer needs sources of one format");
        }
    }
}

int MixingSampleProvider::Read(std::span<float> buffer, int offset, int count) {
    // Cuts the request to the room left: a buffer of 8 with offset 6 and count 4 gives 2.
    count = std::clamp(count, 0, std::max(0, static_cast<int>(buffer.size()) - offset));
    std::fill_n(buffer.begin() + offset, count, 0.0f);
    m_Scratch.resize(static_cast<size_t>(count));
    int longest = 0;
    for (const std::unique_ptr<ISampleProvider>& source : m_Sources) {
        const int n = source->Read(m_Scratch, 0, count);
        // Stops at n, since the scratch beyond it may still hold an earlier source's values.
        for (int i = 0; i < n; ++i) {
            buffer[static_cast<size_t>(offset + i)] += m_Scratch[static_cast<size_t>(i)];
        }
        longest = std::max(longest, n);
    }
    return longest;
}

}  // namespace QBGame::Audio
