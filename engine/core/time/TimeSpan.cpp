/*
 * Computes ticks in 128 bits and clamps them to 64, so that building, adding and subtracting spans
 * saturate instead of wrapping; it also writes spans as text.
 */
#include "engine/core/time/TimeSpan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/math/Mathf.h"

namespace Engine {
namespace {

__extension__ using WideTicks = __int128;

std::int64_t SaturateTicks(WideTicks ticks) {
    return static_cast<std::int64_t>(
        std::clamp<WideTicks>(ticks, TimeSpan::MinValue().Ticks(), TimeSpan::MaxValue().Ticks()));
}

}  // namespace

// The products need the wide type: 2^31 days are about 1.9e21 ticks, far past 64 bits. Clamping
// only the sum lets large parts of opposite sign cancel first.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : m_Ticks(SaturateTicks(WideTicks{days} * c_TicksPerDay + WideTicks{hours} * c_TicksPerHour +
                            WideTicks{minutes} * c_TicksPerMinute + WideTicks{seconds} * c_TicksPerSecond +
                            WideTicks{milliseconds} * c_TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // Rounding comes before the scaling to ticks: 1.6 ms becomes 2 ms, or 20,000 ticks.
    const WideTicks whole = Mathf::SaturateToInt<std::int64_t>(std::round(milliseconds));
    return TimeSpan(SaturateTicks(whole * c_TicksPerMillisecond));
}

std::string TimeSpan::ToString() const {
    std::string text = m_Ticks < 0 ? "-" : "";
    if (Days() != 0) {
        text += fmt::format("{}.", std::abs(Days()));
    }
    // The sign is written once, so each part drops its own. Negating the whole instead would
    // overflow for MinValue().
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    // -15,000,000 ticks leave -5,000,000 here and give "-00:00:01.5000000".
    if (const std::int64_t fraction = m_Ticks % c_TicksPerSecond; fraction != 0) {
        text += fmt::format(".{:07}", std::abs(fraction));
    }
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return TimeSpan(SaturateTicks(WideTicks{m_Ticks} + other.m_Ticks));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return TimeSpan(SaturateTicks(WideTicks{m_Ticks} - other.m_Ticks));
}

}  // namespace Engine
