/*
 * Walks a list of times with one cursor that only a successful IsTimeValid() moves forward.
 */
#include "game/containers/TimeSequence.h"

#include <stdexcept>

namespace Quorvel {

TimeSequence::TimeSequence(int capacity) {
    if (capacity > 0) {
        m_TimeSequence.reserve(static_cast<std::size_t>(capacity));
    }
}

TimeSequence::TimeSequence(std::span<const float> times) : m_TimeSequence(times.begin(), times.end()) {}

float TimeSequence::GetCurrentTime() const {
    if (m_Index >= Length()) {
        throw std::out_of_range("Every time of the sequence has passed");
    }
    return m_TimeSequence[m_Index];
}

bool TimeSequence::IsTimeValid(float time) {
    // The comparison is negated because a NaN fails `>=`; testing `time < next` instead would let
    // it through and use up a time.
    if (m_Index >= Length() || !(time >= m_TimeSequence[m_Index])) {
        return false;
    }
    ++m_Index;
    return true;
}

}  // namespace Quorvel
