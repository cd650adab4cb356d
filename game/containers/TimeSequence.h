#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace Quorvel {

/// Times in seconds that fire once each, in order, as a running clock reaches them: at most one a call, so times
/// that a long frame jumps over fire on the calls after it. Main thread only.
class TimeSequence {
public:
    /// A negative capacity reserves nothing.
    explicit TimeSequence(int capacity = 0);
    explicit TimeSequence(std::span<const float> times);

    std::uint32_t Length() const { return static_cast<std::uint32_t>(m_TimeSequence.size()); }
    void Push(float time) { m_TimeSequence.push_back(time); }

    /// Throws std::out_of_range once every time has fired.
    float GetCurrentTime() const;
    void Reset() { m_Index = 0; }

    /// True, and the cursor moves on, when `time` has reached the next time. False for a time that is not a number.
    bool IsTimeValid(float time);

private:
    std::vector<float> m_TimeSequence;
    std::uint32_t m_Index = 0;
};

}  // namespace Quorvel
