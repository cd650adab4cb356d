#include "engine/audio/mixer/Recording.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {
namespace {

// Three blocks behind the writer, whose own next block is on its way: the reserve of a mixer whose callbacks jitter
// against the device's.
constexpr double c_GuardSeconds = (3 + 1) * c_BlockSeconds;
// A mixer that mixes each block right after it was written only needs room for the latency control's trim.
constexpr double c_PacedGuardSeconds = c_BlockSeconds;

}  // namespace

Recording::Recording(std::shared_ptr<SampleSound> sound, bool loop, double paceGraceSeconds)
    : m_Sound(std::move(sound)), m_Loop(loop), m_PaceGraceSeconds(paceGraceSeconds), m_Clock(m_Sound->Rate()) {}

void Recording::Write(std::span<const float> samples, double time) {
    Publish(Store(samples), time);
}

std::int64_t Recording::Store(std::span<const float> samples) {
    if (!m_Running) {
        return m_Stored;
    }
    const std::int64_t first = m_Stored;
    std::int64_t frames = std::ssize(samples) / m_Sound->Channels();
    if (!m_Loop && first + frames >= m_Sound->Frames()) {
        frames = m_Sound->Frames() - first;
        m_Running = false;
    }
    m_Sound->WriteAround(first, samples.first(frames * m_Sound->Channels()));
    m_Stored = first + frames;
    return m_Stored;
}

void Recording::Publish(std::int64_t frames, double time) {
    if (frames < m_Written) {
        return;
    }
    m_Clock.Tick(frames, time);
    m_LastWriteTime = time;
    m_Written = frames;
}

double Recording::GuardSeconds(double time) const {
    const bool paced = m_PaceGraceSeconds > 0.0 && time - m_LastWriteTime <= m_PaceGraceSeconds;
    return paced ? c_PacedGuardSeconds : c_GuardSeconds;
}

double Recording::GuardedFramesAt(double time) const {
    return m_Clock.FramesAt(time - GuardSeconds(time));
}

std::uint32_t Recording::Position(double time) {
    const double frames = std::clamp(GuardedFramesAt(time), 0.0, static_cast<double>(m_Written));
    m_Reported = std::max<std::int64_t>(m_Reported, std::llround(frames));
    return static_cast<std::uint32_t>(m_Reported % m_Sound->Frames());
}

}  // namespace Engine::Audio
