#pragma once

namespace QBGame::Gameplay {

// The option records of the vocoder's C interface, laid out as its shared library expects them.

struct DioOption {
    double f0_floor;
    double f0_ceil;
    double channels_in_octave;
    double frame_period;
    int speed;
    double allowed_range;
};

struct CheapTrickOption {
    double q1;
    double f0_floor;
    int fft_size;
};

struct D4COption {
    double threshold;
};

}  // namespace QBGame::Gameplay
