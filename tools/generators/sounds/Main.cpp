// make_sounds RECIPES.yaml... FOLDER: synthesises the sounds of the recipes into the folder.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <stdexcept>

#include "engine/audio/effects/Decibels.h"
#include "engine/audio/effects/Reverb.h"
#include "engine/audio/files/SoundWriter.h"
#include "engine/audio/mixer/MixFormat.h"
#include "tools/generators/sounds/Recipe.h"

namespace SoundMaker {
namespace {

namespace Audio = Engine::Audio;

// Room past the longest track for releases and reverb to ring out.
constexpr double c_TailSeconds = 3.0;
constexpr float c_InaudibleDb = -60.0f;

// Rounds to a whole frame before multiplying by the channels, so an index never starts in the
// middle of a frame.
std::size_t SampleAt(double seconds) {
    return std::llround(seconds * Audio::c_MixRate) * Audio::c_MixChannels;
}

void AddTrack(const Track& track, double start, std::vector<float>& mix) {
    // Panning only turns the far side down: at 0.5 the left plays at half the track's volume and
    // the right at all of it, and in the centre both are full.
    const auto left = static_cast<float>(track.Volume * std::min(1.0, 1.0 - track.Pan));
    const auto right = static_cast<float>(track.Volume * std::min(1.0, 1.0 + track.Pan));
    for (const PlacedNote& note : track.Notes) {
        std::size_t at = SampleAt(start + note.Start);
        for (const float sample : PlayNote(track.Instrument, note.Played)) {
            // `at` throws when a note rings past the end of the buffer, which main reports as an
            // error.
            mix.at(at++) += left * sample;
            mix.at(at++) += right * sample;
        }
    }
}

void AddRoom(const Recipe& recipe, std::vector<float>& mix) {
    Audio::Reverb reverb;
    reverb.SetParameter(Audio::Reverb::DecayMs, recipe.Loop ? 1600.0f : 600.0f);
    reverb.SetParameter(Audio::Reverb::LateDelayMs, 5.0f);
    reverb.SetParameter(Audio::Reverb::LatePercent, 85.0f);
    reverb.SetParameter(Audio::Reverb::LowShelfGainDb, -18.0f);
    // Room is a plain gain, while the reverb takes its wet level in decibels.
    reverb.SetParameter(Audio::Reverb::WetDb, Audio::GainToDecibels(static_cast<float>(recipe.Room)));
    reverb.Process(mix);
}

/// What rings on past a loop's end is heard at its start, so that there is no seam.
void FoldTail(std::size_t loopLength, std::vector<float>& mix) {
    // With a loop of 6 samples, sample 7 is added to sample 1. The remainder also copes with a
    // tail longer than the loop, which wraps round more than once.
    for (std::size_t at = loopLength; at < mix.size(); ++at) {
        mix[at % loopLength] += mix[at];
    }
    mix.resize(loopLength);
}

std::vector<float> Synthesise(const Recipe& recipe) {
    // The longest track sets the length. There has to be at least one track, as the maximum of an
    // empty range is undefined.
    const double seconds = std::ranges::max(recipe.Tracks, {}, &Track::Seconds).Seconds;
    std::vector<float> mix(SampleAt(seconds + c_TailSeconds));
    for (const Track& track : recipe.Tracks) {
        // In a loop, a 2-second track beside an 8-second one plays 4 times. The small addend keeps
        // a quotient such as 3.9999999 from being cut to 3.
        const int repeats = recipe.Loop ? static_cast<int>(seconds / track.Seconds + 1e-6) : 1;
        for (int repeat = 0; repeat < repeats; ++repeat) {
            AddTrack(track, repeat * track.Seconds, mix);
        }
    }
    // Has to come before the fold, so that the reverb's tail is carried round to the loop's start
    // too.
    AddRoom(recipe, mix);
    if (recipe.Loop) {
        FoldTail(SampleAt(seconds), mix);
    }

    const auto magnitude = [](float sample) { return std::abs(sample); };
    // `max` returns the sample itself, sign included, so its magnitude is taken again. The floor
    // keeps a silent mix from dividing by zero below.
    const float peak = std::max(magnitude(std::ranges::max(mix, {}, magnitude)), 1e-6f);
    const float inaudible = peak * Audio::DecibelsToGain(c_InaudibleDb);
    // Trims the end of a one-shot in whole frames, down to a thousandth of the peak, and leaves at
    // least one frame. A loop keeps its exact length.
    while (!recipe.Loop && mix.size() > Audio::c_MixChannels && magnitude(mix.back()) < inaudible) {
        mix.resize(mix.size() - Audio::c_MixChannels);
    }
    const float gain = Audio::DecibelsToGain(static_cast<float>(recipe.PeakDb)) / peak;
    for (float& sample : mix) {
        sample *= gain;
    }
    return mix;
}

void MakeSounds(const std::filesystem::path& recipes, const std::filesystem::path& folder) {
    for (const Recipe& recipe : ReadRecipes(recipes)) {
        const std::filesystem::path file = folder / recipe.File;
        std::filesystem::create_directories(file.parent_path());
        if (!Audio::SoundWriter(file, Audio::c_MixRate, Audio::c_MixChannels).Write(Synthesise(recipe))) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
}

}  // namespace
}  // namespace SoundMaker

int main(int argc, char** argv) {
    if (argc < 3) {
        fmt::print(stderr, "usage: make_sounds RECIPES.yaml... FOLDER\n");
        return 2;
    }
    // Leaves out the program's name and the last argument, the folder: two recipe files make argc
    // 4 and a span of 2.
    for (const char* recipes : std::span(argv + 1, argc - 2)) {
        try {
            SoundMaker::MakeSounds(recipes, argv[argc - 1]);
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", recipes, error.what());
            // The first recipe file that fails ends the run; sounds already written stay.
            return 1;
        }
    }
    return 0;
}
