/*
 * Builds a sine table with a steadily shortening period on the first call of Data and hands later
 * callers the same array by reference.
 */
#include "game/sound/files/CalibrationReference.h"

#include <cmath>
#include <numbers>

namespace Quorvel {
namespace {

constexpr double c_FirstPeriod = 53.0;
constexpr double c_LastPeriod = 24.0;

std::array<double, CalibrationReference::c_Length> MakeSweep() {
    std::array<double, CalibrationReference::c_Length> sweep{};
    double phase = 0.0;
    for (int i = 0; i < CalibrationReference::c_Length; ++i) {
        // Dividing by c_Length - 1 puts the last sample at progress 1, where the period is 24.
        const double progress = static_cast<double>(i) / (CalibrationReference::c_Length - 1);
        const double period = c_FirstPeriod + (c_LastPeriod - c_FirstPeriod) * progress;
        // Peaks reach exactly 1 where the phase passes a quarter turn; the table keeps six decimals.
        sweep[static_cast<size_t>(i)] = std::round(std::sin(phase) * 1e6) / 1e6;
        // Summing the steps keeps the wave continuous while the period changes; a period of 53
        // adds about 0.1186 radians.
        phase += 2.0 * std::numbers::pi / period;
    }
    return sweep;
}

}  // namespace

const std::array<double, CalibrationReference::c_Length>& CalibrationReference::Data() {
    static const std::array<double, c_Length> data = MakeSweep();
    return data;
}

}  // namespace Quorvel
