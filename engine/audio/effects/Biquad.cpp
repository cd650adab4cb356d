/*
 * Turns a filter shape and its settings into five coefficients, then applies them to a signal one
 * sample at a time. Design writes only the coefficients, while Process writes only the two last
 * inputs and outputs. Until the first Design, B0 is 1 and the rest are 0, so the input passes
 * unchanged.
 */
#include "engine/audio/effects/Biquad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Engine::Audio {

void Biquad::Design(Shape shape, double rate, double frequency, double width, double gain) {
    const double angle = 2.0 * std::numbers::pi * frequency / rate;
    const double sine = std::sin(angle);
    const double cosine = std::cos(angle);
    // The divisor is 40 because this is the square root of the linear gain, which the peak and the
    // shelves apply twice. At 12 dB it is about 2, and the peak's centre gets level / (1 / level),
    // about 4.
    const double level = std::pow(10.0, gain / 40.0);
    const double alpha = sine / (2.0 * width);

    std::array<double, 3> b{};
    std::array<double, 3> a{1.0 + alpha, -2.0 * cosine, 1.0 - alpha};
    switch (shape) {
        case Shape::LowPass:
            b = {(1.0 - cosine) / 2.0, 1.0 - cosine, (1.0 - cosine) / 2.0};
            break;
        case Shape::HighPass:
            b = {(1.0 + cosine) / 2.0, -(1.0 + cosine), (1.0 + cosine) / 2.0};
            break;
        case Shape::SkirtBandPass:
            b = {sine / 2.0, 0.0, -sine / 2.0};
            break;
        case Shape::PeakBandPass:
            b = {alpha, 0.0, -alpha};
            break;
        case Shape::Notch:
            b = {1.0, -2.0 * cosine, 1.0};
            break;
        case Shape::AllPass:
            b = {1.0 - alpha, -2.0 * cosine, 1.0 + alpha};
            break;
        case Shape::Peaking:
            b = {1.0 + alpha * level, -2.0 * cosine, 1.0 - alpha * level};
            a = {1.0 + alpha / level, -2.0 * cosine, 1.0 - alpha / level};
            break;
        case Shape::LowShelf:
        case Shape::HighShelf: {
            // The high shelf is the low one mirrored in frequency.
            const double mirror = shape == Shape::LowShelf ? 1.0 : -1.0;
            const double c = mirror * cosine;
            // Steep slopes at high gain can push this below zero: level 2 and width 10 give 2.5 *
            // -0.9 + 2 = -0.25. Without the floor, the square root would be NaN.
            const double steepness = std::max(0.0, (level + 1.0 / level) * (1.0 / width - 1.0) + 2.0);
            const double edge = std::sqrt(level * steepness) * sine;
            const double sum = level + 1.0;
            const double difference = level - 1.0;
            b = {level * (sum - difference * c + edge), mirror * 2.0 * level * (difference - sum * c),
                 level * (sum - difference * c - edge)};
            a = {sum + difference * c + edge, mirror * -2.0 * (difference + sum * c), sum + difference * c - edge};
            break;
        }
    }
    // Dividing by a[0] spares Process a factor on its output.
    m_B0 = b[0] / a[0];
    m_B1 = b[1] / a[0];
    m_B2 = b[2] / a[0];
    m_A1 = a[1] / a[0];
    m_A2 = a[2] / a[0];
}

float Biquad::Process(float input) {
    const double output = m_B0 * input + m_B1 * m_X1 + m_B2 * m_X2 - m_A1 * m_Y1 - m_A2 * m_Y2;
    m_X2 = m_X1;
    m_X1 = input;
    m_Y2 = m_Y1;
    // A dying tail would end among the denormal numbers, which are slow.
    m_Y1 = std::abs(output) < 1e-30 ? 0.0 : output;
    return static_cast<float>(output);
}

}  // namespace Engine::Audio
