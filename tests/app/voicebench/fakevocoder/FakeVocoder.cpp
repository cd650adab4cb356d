// Answers the vocoder's C interface with simple, predictable values and writes down every call with the arguments
// that the bench chooses. The voice it "synthesises" is a sine at each frame's F0.

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "app/voicebench/VocoderOptions.h"

namespace {

using QBGame::Gameplay::CheapTrickOption;
using QBGame::Gameplay::D4COption;
using QBGame::Gameplay::DioOption;

// Each function of the C interface below adds one line here in the order of the calls, so a test
// can check the sequence as well as the arguments. The text grows until FakeVocoderReset.
std::string g_Calls;

// The arguments go on to snprintf as they are, so their types must match the format: %d for int,
// %g for double. A line over 255 characters is cut but still ends in a zero.
void Record(const char* format, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    g_Calls += line;
    g_Calls += '\n';
}

// Writes through the caller's row pointers, so each of the rows must already hold that many
// columns. Zero rows or columns write nothing.
void Fill(double** matrix, int rows, int columns, double value) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            matrix[row][column] = value;
        }
    }
}

}  // namespace

extern "C" {

// The pointer looks into the log itself: copy the text before the next recorded call or reset,
// which may move or change it.
const char* FakeVocoderCalls() {
    return g_Calls.c_str();
}

void FakeVocoderReset() {
    g_Calls.clear();
}

void InitializeDioOption(DioOption* option) {
    *option = {40.0, 700.0, 1.0, 10.0, 11, 0.2};
    Record("InitializeDioOption");
}

int GetSamplesForDIO(int fs, int x_length, double frame_period) {
    Record("GetSamplesForDIO %d %d %g", fs, x_length, frame_period);
    // The 1000.0 comes first to keep the division out of integers. 48000 samples at 48000 Hz with
    // a 5 ms period give 1000 / 5 + 1 = 201 frames.
    return static_cast<int>(1000.0 * x_length / fs / frame_period) + 1;
}

void Dio(const double*, int x_length, int fs, const DioOption* option, double* t, double* f0) {
    Record("Dio %d %d floor %g ceil %g octave %g period %g speed %d range %g", x_length, fs, option->f0_floor,
           option->f0_ceil, option->channels_in_octave, option->frame_period, option->speed, option->allowed_range);
    // Must stay the formula of GetSamplesForDIO: a caller that sizes t and f0 with that function
    // would otherwise get writes past their end.
    const int frames = static_cast<int>(1000.0 * x_length / fs / option->frame_period) + 1;
    for (int i = 0; i < frames; ++i) {
        // The period is in milliseconds and the time in seconds: frame 3 at 5 ms lies at 0.015.
        t[i] = i * option->frame_period / 1000.0;
        f0[i] = 200.0;
    }
}

void StoneMask(const double*, int x_length, int fs, const double*, const double* f0, int n, double* refined) {
    Record("StoneMask %d %d %d", x_length, fs, n);
    for (int i = 0; i < n; ++i) {
        refined[i] = f0[i];
    }
}

// The FFT size starts at 0, and CheapTrick takes its row width from it: left at 0, only one column
// per frame is filled.
void InitializeCheapTrickOption(int fs, CheapTrickOption* option) {
    Record("InitializeCheapTrickOption %d", fs);
    *option = {-0.15, 71.0, 0};
}

int GetFFTSizeForCheapTrick(int fs, const CheapTrickOption* option) {
    Record("GetFFTSizeForCheapTrick %d floor %g", fs, option->f0_floor);
    // Gives the power of two above 3 * fs / floor. For 48000 Hz and a floor of 71 the logarithm of
    // 2029.2 is 10.99, cut to 10, and 2^(1 + 10) = 2048.
    return static_cast<int>(std::pow(2.0, 1.0 + static_cast<int>(std::log2(3.0 * fs / option->f0_floor + 1.0))));
}

void CheapTrick(const double*, int, int, const double*, const double*, int n, const CheapTrickOption* option,
                double** spectrogram) {
    Record("CheapTrick %d q1 %g floor %g fft %d", n, option->q1, option->f0_floor, option->fft_size);
    // A row holds half the spectrum and the middle bin: 2048 gives 1025 columns.
    Fill(spectrogram, n, option->fft_size / 2 + 1, 1.0);
}

void InitializeD4COption(D4COption* option) {
    Record("InitializeD4COption");
    option->threshold = 0.0;
}

void D4C(const double*, int, int, const double*, const double*, int n, int fft_size, const D4COption* option,
         double** aperiodicity) {
    Record("D4C %d fft %d threshold %g", n, fft_size, option->threshold);
    Fill(aperiodicity, n, fft_size / 2 + 1, 0.5);
}

int GetNumberOfAperiodicities(int fs) {
    Record("GetNumberOfAperiodicities %d", fs);
    return static_cast<int>((fs / 2.0 - 3000.0) / 3000.0);
}

void CodeAperiodicity(const double* const*, int n, int fs, int fft_size, double** coded) {
    Record("CodeAperiodicity %d %d %d", n, fs, fft_size);
    // The width must equal GetNumberOfAperiodicities, which callers can use to size the rows. At
    // 16000 Hz it is 5000 / 3000, cut to 1.
    Fill(coded, n, static_cast<int>((fs / 2.0 - 3000.0) / 3000.0), 0.25);
}

void DecodeAperiodicity(const double* const* coded, int n, int fs, int fft_size, double** aperiodicity) {
    // Reads the last frame, so n must be at least 1. Its value shows in the log whether the coded
    // data arrived up to its end.
    Record("DecodeAperiodicity %d %d %d %g", n, fs, fft_size, coded[n - 1][0]);
    Fill(aperiodicity, n, fft_size / 2 + 1, 0.5);
}

void CodeSpectralEnvelope(const double* const*, int n, int fs, int fft_size, int dimensions, double** coded) {
    Record("CodeSpectralEnvelope %d %d %d %d", n, fs, fft_size, dimensions);
    Fill(coded, n, dimensions, 2.0);
}

void DecodeSpectralEnvelope(const double* const* coded, int n, int fs, int fft_size, int dimensions,
                            double** spectrogram) {
    Record("DecodeSpectralEnvelope %d %d %d %d %g", n, fs, fft_size, dimensions, coded[n - 1][dimensions - 1]);
    Fill(spectrogram, n, fft_size / 2 + 1, 1.0);
}

void Synthesis(const double* f0, int n, const double* const* spectrogram, const double* const* aperiodicity,
               int fft_size, double frame_period, int fs, int y_length, double* y) {
    Record("Synthesis %d f0 %g fft %d period %g fs %d length %d sp %g ap %g", n, f0[0], fft_size, frame_period, fs,
           y_length, spectrogram[n - 1][fft_size / 2], aperiodicity[n - 1][fft_size / 2]);
    double phase = 0.0;
    for (int i = 0; i < y_length; ++i) {
        // Maps a sample to its frame: at 48000 Hz and 5 ms, sample 240 is the first of frame 1.
        // Samples after the last frame keep that frame's F0.
        const int frame = static_cast<int>(i * 1000.0 / fs / frame_period);
        // Adding up the phase, rather than computing it from i, keeps the sine free of jumps where
        // F0 changes between frames.
        phase += 2.0 * std::numbers::pi * f0[frame < n ? frame : n - 1] / fs;
        y[i] = 0.5 * std::sin(phase);
    }
}
}
