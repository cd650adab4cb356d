/*
 * Folds single values and whole accumulators into one running set of statistics through Merge,
 * from which the averages are worked out on request.
 */
#include "framework/math/Accumulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/math/Interpolation.h"

namespace ZADidaz::Stats {

Accumulator::Accumulator() {
    // Reversed extremes, so that the first value replaces both and merging an empty accumulator
    // changes nothing.
    Set(c_Min, std::numeric_limits<float>::max());
    Set(c_Max, std::numeric_limits<float>::lowest());
    Set(c_Accumulation, 0.0f);
    Set(c_EntryCount, 0);
}

void Accumulator::PushValue(float value, bool absolute) {
    Merge(value, value, absolute ? std::abs(value) : value, 1);
}

void Accumulator::PushAccumulator(const Accumulator& other) {
    // Everything is read before Merge writes, so an accumulator pushed into itself simply doubles
    // its sum and count.
    Merge(other.Min(), other.Max(), other.Accumulation(), other.EntryCount());
}

float Accumulator::GetAverage() const {
    return EntryCount() < 1 ? 0.0f : Accumulation() / static_cast<float>(EntryCount());
}

float Accumulator::GetAverageMu() const {
    return Matht::GetMu(Min(), Max(), GetAverage());
}

void Accumulator::Merge(float min, float max, float accumulation, int entryCount) {
    Set(c_Accumulation, Accumulation() + accumulation);
    Set(c_EntryCount, EntryCount() + entryCount);
    Set(c_Min, std::min(Min(), min));
    Set(c_Max, std::max(Max(), max));
}

}  // namespace ZADidaz::Stats
