#pragma once

#include <array>

namespace Quorvel {

/// A constant reference signal: a full-scale sine sweep of 14400 samples whose period shortens from 53 samples to 24,
/// kept to six decimals.
class CalibrationReference {
public:
    static constexpr int c_Length = 14400;

    static const std::array<double, c_Length>& Data();
};

}  // namespace Quorvel
