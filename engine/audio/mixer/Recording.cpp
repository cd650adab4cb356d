#include "engine/audio/mixer/Recording.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {
namespace {

// Three blocks behind the writer, whose own next block is on its way.
constexpr double c_GuardSeconds = (3 + 1) * c_BlockSeconds;

}  // namespace

Recording::Recording(std::shared_ptr<SampleSound> sound, bool loop)
    : m_Sound(std::move(sound)), m_Loop(loop), m_Clock(m_Sound->Rate()) {}

void Recording::Write(std::span<const float> samples, double time) {
    if (!m_Running) {
        return;
    }
    const std::int64_t first = m_Written;
    std::int64_t frames = std::ssize(samples) / m_Sound->Channels();
    if (!m_Loop && first + frames >= m_Sound->Frames()) {
        frames = m_Sound->Frames() - first;
        m_Running = false;
    }
    m_Sound->WriteAround(first, samples.first(frames * m_Sound->Channels()));
    m_Clock.Tick(first + frames, time);
    m_Written = first + frames;
}

double Recording::GuardedFramesAt(double time) const {
    return m_Clock.FramesAt(time - c_GuardSeconds);
}

std::uint32_t Recording::Position(double time) {
    const double frames = std::clamp(GuardedFramesAt(time), 0.0, static_cast<double>(m_Written));
    m_Reported = std::max<std::int64_t>(m_Reported, std::llround(frames));
    return static_cast<std::uint32_t>(m_Reported % m_Sound->Frames());
}

}  // namespace Engine::Audio
