/*
 * Builds a note by adding decaying sines and filtered noise, frame by frame, from a fixed table of
 * instruments. One pitch, worked out anew for every frame, steers both the sines and the noise
 * band, and an attack and release envelope shapes their sum. The random generator starts from its
 * default seed in each call, so the same note always gives the same samples.
 */
#include "tools/generators/sounds/Instruments.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <stdexcept>

#include "engine/audio/effects/Biquad.h"
#include "engine/audio/mixer/MixFormat.h"

namespace SoundMaker {
namespace {

using Engine::Audio::Biquad;
using Engine::Audio::c_MixRate;

/// A sine at a multiple of the note's pitch, dying with its own time constant.
struct Partial {
    double Ratio;
    double Level;
    // Seconds until the level has fallen to about 37%.
    double Decay;
};

struct Instrument {
    double Attack;   // seconds, as all times here
    double Release;  // from letting go until silence
    std::vector<Partial> Partials;
    double Punch = 0.0;  // the note starts this many times its pitch too high and drops at once
    double Noise = 0.0;  // the level of noise in a band around the pitch
    double NoiseDecay = 1.0;
    double OwnHertz = 440.0;  // for a hit without a pitch
};

// Values follow the order of the fields, and those left off the end keep their defaults. An
// instrument with no partials, such as "hat", is noise alone.
const std::map<std::string, Instrument> c_Instruments{
    {"blip", {0.003, 0.05, {{1, 1.0, 0.05}, {2, 0.15, 0.03}}}},
    {"marimba", {0.002, 0.3, {{1, 1.0, 0.16}, {4, 0.3, 0.03}, {9.2, 0.05, 0.01}}}},
    {"bell", {0.002, 0.9, {{1, 1.0, 0.4}, {2, 0.35, 0.25}, {3.01, 0.15, 0.12}, {5.4, 0.06, 0.05}}}},
    {"keys", {0.005, 0.2, {{1, 1.0, 0.9}, {1.003, 0.4, 0.9}, {2, 0.4, 0.4}, {3, 0.15, 0.2}, {7, 0.04, 0.04}}}},
    {"pad", {0.35, 0.6, {{0.997, 0.5, 9}, {1.003, 0.5, 9}, {1.996, 0.2, 9}, {2.005, 0.2, 9}, {3, 0.1, 9}}}},
    {"bass", {0.006, 0.06, {{1, 1.0, 0.8}, {2, 0.45, 0.3}, {3, 0.2, 0.15}, {4, 0.08, 0.1}}}},
    {"kick", {0.001, 0.2, {{1, 1.0, 0.11}}, 2.5, 0.0, 1.0, 52.0}},
    {"snare", {0.001, 0.15, {{0.08, 0.4, 0.04}}, 0.0, 1.6, 0.06, 2400.0}},
    {"hat", {0.001, 0.05, {}, 0.0, 1.0, 0.02, 9000.0}},
    {"whoosh", {0.12, 0.15, {}, 0.0, 2.0, 1.0, 900.0}},
};

// Rises from 0 to 1 along half a cosine, flat at both ends so that a fade starts and stops without
// a click. Progress outside 0 to 1 is held at the nearer end.
double SmoothRamp(double progress) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(progress, 0.0, 1.0));
}

}  // namespace

std::vector<float> PlayNote(const std::string& name, const Note& note) {
    const auto found = c_Instruments.find(name);
    if (found == c_Instruments.end()) {
        throw std::runtime_error("there is no instrument \"" + name + "\"");
    }
    const Instrument& instrument = found->second;
    const double from = note.Hertz > 0.0 ? note.Hertz : instrument.OwnHertz;
    // An end pitch of zero means no glide.
    const double to = note.EndHertz > 0.0 ? note.EndHertz : from;
    const double length = note.Seconds + instrument.Release;

    std::vector<float> samples(static_cast<std::size_t>(length * c_MixRate));
    std::minstd_rand random;
    Biquad band;
    double phase = 0.0;
    for (std::size_t frame = 0; frame < samples.size(); ++frame) {
        const double time = static_cast<double>(frame) / c_MixRate;
        // Glides by equal ratios, as pitch is heard: from 220 to 880 Hz it passes 440 halfway. The
        // pitch then stays at its end value through the release.
        const double glided = from * std::pow(to / from, std::min(1.0, time / note.Seconds));
        // "kick" starts at 52 * 3.5 = 182 Hz and is down to about 100 Hz after 20 ms.
        const double hertz = glided * (1.0 + instrument.Punch * std::exp(-time / 0.02));
        // Adding up the phase keeps the wave unbroken while the pitch moves; time multiplied by
        // the current pitch would jump.
        phase += 2.0 * std::numbers::pi * hertz / c_MixRate;

        double value = 0.0;
        for (const Partial& partial : instrument.Partials) {
            // A sine above half the mix rate would fold back as a false lower tone, so it is left
            // out.
            if (partial.Ratio * hertz < c_MixRate / 2) {
                value += partial.Level * std::exp(-time / partial.Decay) * std::sin(partial.Ratio * phase);
            }
        }
        if (instrument.Noise > 0.0) {
            const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1.0;
            band.Design(Biquad::Shape::PeakBandPass, c_MixRate, std::min(hertz, 20000.0), 1.2);
            value +=
                instrument.Noise * std::exp(-time / instrument.NoiseDecay) * band.Process(static_cast<float>(white));
        }
        // The second ramp stays at 1 until the note is let go, then falls to 0 over the release.
        // Multiplying the two also lets a note end before its attack is complete.
        const double envelope = SmoothRamp(time / instrument.Attack) * SmoothRamp((length - time) / instrument.Release);
        samples[frame] = static_cast<float>(value * envelope);
    }
    return samples;
}

}  // namespace SoundMaker
