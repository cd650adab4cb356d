#pragma once

namespace Engine::Audio {

/// A second-order filter of the Audio EQ Cookbook for one channel: direct form I, in double precision.
class Biquad {
public:
    enum class Shape { LowPass, HighPass, SkirtBandPass, PeakBandPass, Notch, AllPass, Peaking, LowShelf, HighShelf };

    /// Keeps the filter's memory, so that it can be retuned while it runs. For a shelf, `width` is its slope; else it
    /// is Q. The gain, in decibels, counts for the peak and the shelves.
    void Design(Shape shape, double rate, double frequency, double width, double gain = 0.0);

    float Process(float input);

private:
    double m_B0 = 1.0;
    double m_B1 = 0.0;
    double m_B2 = 0.0;
    double m_A1 = 0.0;
    double m_A2 = 0.0;
    double m_X1 = 0.0;
    double m_X2 = 0.0;
    double m_Y1 = 0.0;
    double m_Y2 = 0.0;
};

}  // namespace Engine::Audio
