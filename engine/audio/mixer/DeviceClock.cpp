#include "engine/audio/mixer/DeviceClock.h"

#include <algorithm>

namespace Engine::Audio {

void DeviceClock::Tick(std::int64_t frames, double time) {
    const double origin = time - static_cast<double>(frames) / m_Rate;
    m_WindowOrigin = std::min(m_WindowOrigin, origin);
    m_Origin = std::min(m_Origin.load(), origin);

    // Older callbacks are forgotten twice a second, so that a slow device, or one that lost frames, is followed too.
    if (frames - m_WindowStart >= m_Rate / 2) {
        m_Origin = m_WindowOrigin;
        m_WindowOrigin = c_Never;
        m_WindowStart = frames;
    }
}

}  // namespace Engine::Audio
