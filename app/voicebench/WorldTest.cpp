/*
 * Takes a clip apart with the WORLD vocoder, compresses the parts, expands them again and
 * synthesises a voice with scaled pitch. PlayFiltered runs the whole path in a fixed order,
 * because each stage needs earlier results: the pitch contour comes first, then the spectral
 * envelope and the aperiodicity measured along it, then their coding and decoding, and last the
 * synthesis. LoadClip feeds the path and PlayWithEngine plays its output. The library is opened
 * for each run and closed when the run ends.
 */
#include "app/voicebench/WorldTest.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "app/audio/ClipSamples.h"
#include "app/voicebench/WorldLibrary.h"
#include "engine/core/log/Log.h"
#include "engine/core/math/Mathf.h"

namespace QBGame::Gameplay {
namespace {

const Engine::Registered<WorldTest> c_WorldTestType;

// In milliseconds, so there are 200 analysis frames to a second. Analysis and synthesis must use
// the same value, or the voice would come out faster or slower.
constexpr double c_FramePeriod = 5.0;
// Used for the pitch search and again for the envelope, where it decides the FFT size: a lower
// floor needs a longer window.
constexpr double c_F0Floor = 71.0;
constexpr double c_F0Ceiling = 800.0;
// Coefficients kept per frame for the envelope; coding and decoding must agree on the number.
constexpr int c_SpectralDimensions = 60;

/// Rows of equal width, handed to the vocoder as an array of row pointers.
class Matrix {
public:
    Matrix(int rows, int columns)
        : m_Values(static_cast<size_t>(rows) * static_cast<size_t>(columns)), m_Rows(static_cast<size_t>(rows)) {
        // The row pointers aim into this object's own m_Values, which is never resized. Pass a
        // matrix by reference, since the pointers in a copy would still lead to the first object's
        // values. With 1025 columns, row 2 starts at value 2050.
        for (size_t row = 0; row < m_Rows.size(); ++row) {
            m_Rows[row] = m_Values.data() + row * static_cast<size_t>(columns);
        }
    }

    double** Rows() { return m_Rows.data(); }
    const double* const* ConstRows() const { return m_Rows.data(); }

private:
    std::vector<double> m_Values;
    std::vector<double*> m_Rows;
};

}  // namespace

void WorldTest::Describe(Engine::TypeBuilder<WorldTest>& type) {
    type.Field("m_Source", &WorldTest::m_Source);
    type.Field("m_Clip", &WorldTest::m_Clip);
    type.Field("m_F0Scale", &WorldTest::m_F0Scale);
    type.Method("Play", &WorldTest::Play);
    type.Method("PlayFiltered", &WorldTest::PlayFiltered);
}

void WorldTest::Play() {
    if (m_Source && m_Clip) {
        m_Source->SetClip(m_Clip.Get());
        m_Source->Play();
    }
}

void WorldTest::PlayFiltered() {
    if (!m_Clip || !m_Source) {
        return;
    }
    const int samples = m_Clip->Samples();
    const float length = m_Clip->Length();
    const int channels = m_Clip->Channels();
    const std::optional<std::vector<double>> loaded = LoadClip(*m_Clip);
    if (!loaded) {
        return;
    }
    std::string error;
    // Held until the end of the method, as every vocoder call below goes through its pointers.
    const std::unique_ptr<WorldLibrary> world = WorldLibrary::Open(error);
    if (!world) {
        Engine::Log::Error("The voice cannot be resynthesised: " + error);
        return;
    }
    const std::vector<double>& x = *loaded;
    const int xLength = static_cast<int>(x.size());
    const float rate = length > 0.0f ? static_cast<float>(samples) / length : 0.0f;
    // Float division can land just beside the true rate, such as 47999.996, which a plain cast
    // would turn into 47999.
    const int fs = static_cast<int>(Engine::Mathf::RoundHalfEven(rate));

    WorldLibrary::DioOption dio{};
    // The defaults go in first; called after the assignments, this would overwrite them.
    world->InitializeDioOption(&dio);
    dio.f0_floor = c_F0Floor;
    dio.f0_ceil = c_F0Ceiling;
    dio.channels_in_octave = 2.0;
    dio.frame_period = c_FramePeriod;
    dio.speed = 1;
    dio.allowed_range = 0.1;
    // The frame count sizes every per-frame buffer below. One second at 48000 Hz gives 1000 / 5 +
    // 1 = 201 frames.
    const int frames = world->GetSamplesForDIO(fs, xLength, c_FramePeriod);
    std::vector<double> positions(static_cast<size_t>(frames));
    std::vector<double> contour(static_cast<size_t>(frames));
    world->Dio(x.data(), xLength, fs, &dio, positions.data(), contour.data());
    std::vector<double> f0(static_cast<size_t>(frames));
    // Refines the rough contour into a buffer of its own; the later stages use only f0.
    world->StoneMask(x.data(), xLength, fs, positions.data(), contour.data(), frames, f0.data());

    WorldLibrary::CheapTrickOption cheapTrick{};
    world->InitializeCheapTrickOption(fs, &cheapTrick);
    cheapTrick.f0_floor = c_F0Floor;
    // The size follows from the floor, so the floor has to be set before this call. At 48000 Hz
    // with a floor of 71 it is 2048.
    const int fftSize = world->GetFFTSizeForCheapTrick(fs, &cheapTrick);
    cheapTrick.q1 = -0.15;
    cheapTrick.fft_size = fftSize;
    // A real signal's spectrum is symmetric, so half of it and the middle bin are enough: 2048 / 2
    // + 1 = 1025 values a frame.
    const int width = fftSize / 2 + 1;
    Matrix spectrogram(frames, width);
    world->CheapTrick(x.data(), xLength, fs, positions.data(), f0.data(), frames, &cheapTrick, spectrogram.Rows());

    WorldLibrary::D4COption d4c{};
    world->InitializeD4COption(&d4c);
    d4c.threshold = 0.85;
    Matrix aperiodicity(frames, width);
    world->D4C(x.data(), xLength, fs, positions.data(), f0.data(), frames, fftSize, &d4c, aperiodicity.Rows());

    Matrix codedSpectrogram(frames, c_SpectralDimensions);
    world->CodeSpectralEnvelope(spectrogram.ConstRows(), frames, fs, fftSize, c_SpectralDimensions,
                                codedSpectrogram.Rows());
    // The number of bands depends on the sampling rate; at 48000 Hz there are 5, so 1025
    // aperiodicity values shrink to 5 a frame.
    const int bands = world->GetNumberOfAperiodicities(fs);
    Matrix codedAperiodicity(frames, bands);
    world->CodeAperiodicity(aperiodicity.ConstRows(), frames, fs, fftSize, codedAperiodicity.Rows());

    Engine::Log::Info(fmt::format("{} (AudioClip):", m_Clip->Name()));
    Engine::Log::Info(fmt::format("    input samples count: {}", xLength));
    Engine::Log::Info(fmt::format("    sampling rate: {}", fs));
    Engine::Log::Info("\n");
    Engine::Log::Info(fmt::format("    frame count: {}", frames));
    Engine::Log::Info(fmt::format("    fft size: {}", fftSize));
    Engine::Log::Info(fmt::format("    sp width: {}", width));
    Engine::Log::Info("\n");
    Engine::Log::Info(fmt::format("    mgc width: {}", c_SpectralDimensions));
    Engine::Log::Info(fmt::format("    bap width: {}", width));

    // Scaled only after the analysis, so envelope and aperiodicity still describe the original
    // voice and the timbre stays while the pitch moves. Unvoiced frames hold 0 and remain 0.
    for (double& value : f0) {
        value *= m_F0Scale;
    }
    Matrix decodedSpectrogram(frames, width);
    world->DecodeSpectralEnvelope(codedSpectrogram.ConstRows(), frames, fs, fftSize, c_SpectralDimensions,
                                  decodedSpectrogram.Rows());
    Matrix decodedAperiodicity(frames, width);
    world->DecodeAperiodicity(codedAperiodicity.ConstRows(), frames, fs, fftSize, decodedAperiodicity.Rows());

    // Frames times period gives milliseconds, hence the division by 1000. For 201 frames at 48000
    // Hz it is 5 * 201 * 48000 / 1000 = 48240 samples.
    const auto outputLength = static_cast<int>(std::trunc(c_FramePeriod * frames * fs / 1000.0));
    std::vector<double> output(static_cast<size_t>(std::max(0, outputLength)));
    world->Synthesis(f0.data(), frames, decodedSpectrogram.ConstRows(), decodedAperiodicity.ConstRows(), fftSize,
                     c_FramePeriod, fs, outputLength, output.data());
    PlayWithEngine(output, channels, fs);
}

std::optional<std::vector<double>> WorldTest::LoadClip(Engine::AudioClip& clip) {
    const std::optional<std::vector<float>> samples = Audio::DecodeClip(clip);
    if (!samples) {
        return std::nullopt;
    }
    return std::vector<double>(samples->begin(), samples->end());
}

void WorldTest::PlayWithEngine(const std::vector<double>& audioData, int channels, int sampleRate) {
    if (channels <= 0) {
        return;
    }
    // The data counts as interleaved: 48240 values in 2 channels make 24120 frames.
    const int frames = static_cast<int>(audioData.size()) / channels;
    Engine::Ref<Engine::AudioClip> result = Engine::AudioClip::Create("Test", frames, channels, sampleRate);
    if (!result) {
        return;
    }
    const std::vector<float> samples(audioData.begin(), audioData.end());
    result->SetData(samples);
    m_Source->SetClip(result.Get());
    m_Source->Play();
}

// Finds the largest element strictly below value, or -1 when there is none; x need not be sorted.
// For 7 in {0, 5, 10} the differences are 7, 2 and -3, so the answer is index 1. An element equal
// to value does not count, and of equal elements the first wins.
int WorldTest::findNearestNeighbourIndex(double value, const double* x, int len) {
    int index = -1;
    double nearest = std::numeric_limits<double>::max();
    for (int i = 0; i < len; ++i) {
        const double difference = value - x[i];
        if (difference > 0.0 && difference < nearest) {
            nearest = difference;
            index = i;
        }
    }
    return index;
}

// Linear interpolation: each stretch between two knots becomes a line, and each point of xx is put
// on the line of the knot below it. The knots must ascend, and no two neighbours may be equal, as
// their distance is a divisor.
void WorldTest::interp1(const double* x, int x_tam, const double* y, const double* xx, int xx_tam, double* yy) {
    // One knot makes no line, so yy is left untouched.
    if (x_tam < 2) {
        return;
    }
    std::vector<double> slopes(static_cast<size_t>(x_tam));
    std::vector<double> intercepts(static_cast<size_t>(x_tam));
    for (int i = 0; i < x_tam - 1; ++i) {
        slopes[static_cast<size_t>(i)] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
        intercepts[static_cast<size_t>(i)] = y[i] - slopes[static_cast<size_t>(i)] * x[i];
    }
    // The last knot starts no stretch and borrows the line before it, so points past the end are
    // extrapolated. With knots (0, 0) and (10, 20) the slope is 2, and 12 gives 24.
    slopes.back() = slopes[static_cast<size_t>(x_tam - 2)];
    intercepts.back() = intercepts[static_cast<size_t>(x_tam - 2)];
    for (int j = 0; j < xx_tam; ++j) {
        const int k = findNearestNeighbourIndex(xx[j], x, x_tam);
        // A point with no knot below it gets the largest double as a marker.
        yy[j] = k == -1 ? std::numeric_limits<double>::max()
                        : slopes[static_cast<size_t>(k)] * xx[j] + intercepts[static_cast<size_t>(k)];
    }
}

}  // namespace QBGame::Gameplay
