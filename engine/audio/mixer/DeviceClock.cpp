#include "engine/audio/mixer/DeviceClock.h"

#include <algorithm>
#include <cmath>

namespace Engine::Audio {

void DeviceClock::Tick(std::int64_t frames, double time) {
    // Older callbacks are forgotten twice a second, so that a slow device, or one that lost frames, is followed too.
    // The halves of a second are the same for every clock, so that two clocks ticked at the same times agree.
    const double window = std::floor(time / c_WindowSeconds);
    if (window != m_Window) {
        if (m_WindowOrigin != c_Never) {
            m_Origin = m_WindowOrigin;
        }
        m_WindowOrigin = c_Never;
        m_Window = window;
    }
    const double origin = time - static_cast<double>(frames) / m_Rate;
    m_WindowOrigin = std::min(m_WindowOrigin, origin);
    m_Origin = std::min(m_Origin.load(), origin);
}

void DeviceClock::Restart(std::int64_t frames, double time) {
    m_Origin = time - static_cast<double>(frames) / m_Rate;
    m_WindowOrigin = m_Origin;
    m_Window = std::floor(time / c_WindowSeconds);
}

}  // namespace Engine::Audio
