#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/mixer/SampleSound.h"

/// Making and measuring test signals. Rates and frequencies are in hertz.
namespace Testing::Signals {

std::vector<float> Sine(double frequency, float amplitude, int frames, int rate = 48000);
/// One second, looping; without a seam if the frequency is whole.
std::shared_ptr<Engine::Audio::SampleSound> LoopedSine(double frequency, float amplitude, int rate = 48000);

std::vector<float> Interleave(std::span<const float> left, std::span<const float> right);
/// The left (0) or right (1) side of interleaved stereo samples.
std::vector<float> Side(std::span<const float> stereo, int side = 0);

/// WAV or Ogg, by the extension. Makes the folder and gives the path back.
std::filesystem::path WriteSound(const std::filesystem::path& path, std::span<const float> samples, int rate = 48000,
                                 int channels = 1);

float Peak(std::span<const float> samples);
float Rms(std::span<const float> samples);
/// The amplitude of one frequency in the signal.
float AmplitudeAt(std::span<const float> samples, double frequency, int rate = 48000);
/// The frequency of a pure tone, from its rising zero crossings.
double Frequency(std::span<const float> samples, int rate = 48000);
/// How many samples of a pure tone do not follow from the two before: 0 unless it clicks.
int CountClicks(std::span<const float> samples, double frequency, int rate = 48000);

}  // namespace Testing::Signals
