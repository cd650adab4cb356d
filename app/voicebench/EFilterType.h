#pragma once

namespace QBGame::Gameplay {

/// The filter that the audio bench puts over its clip.
enum class EFilterType {
    None = 0,
    LowPass = 1,
    HighPass = 2,
    SkirtBandPass = 3,
    PeakBandPass = 4,
    Notch = 5,
    AllPass = 6,
    PeakingEQ = 7,
    LowShelf = 8,
    HighShelf = 9,
};

}  // namespace QBGame::Gameplay
