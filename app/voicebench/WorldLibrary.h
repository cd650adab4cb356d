#pragma once

#include <memory>
#include <string>

#include "app/voicebench/VocoderOptions.h"

namespace QBGame::Gameplay {

/// The vocoder's C interface, found at run time in the shared library that a setting names, so that the program builds
/// and runs without it. Matrices are arrays of row pointers. Main thread only.
class WorldLibrary {
public:
    using DioOption = Gameplay::DioOption;
    using CheapTrickOption = Gameplay::CheapTrickOption;
    using D4COption = Gameplay::D4COption;

    /// The library named by the setting, or null with the reason in `error`.
    static std::unique_ptr<WorldLibrary> Open(std::string& error);
    /// Takes a handle of dlopen, which it closes.
    explicit WorldLibrary(void* handle) : m_Handle(handle) {}
    ~WorldLibrary();
    WorldLibrary(const WorldLibrary&) = delete;
    WorldLibrary& operator=(const WorldLibrary&) = delete;

    void (*InitializeDioOption)(DioOption* option) = nullptr;
    int (*GetSamplesForDIO)(int fs, int x_length, double frame_period) = nullptr;
    void (*Dio)(const double* x, int x_length, int fs, const DioOption* option, double* t, double* f0) = nullptr;
    void (*StoneMask)(const double* x, int x_length, int fs, const double* t, const double* f0, int n,
                      double* refined) = nullptr;
    void (*InitializeCheapTrickOption)(int fs, CheapTrickOption* option) = nullptr;
    int (*GetFFTSizeForCheapTrick)(int fs, const CheapTrickOption* option) = nullptr;
    void (*CheapTrick)(const double* x, int x_length, int fs, const double* t, const double* f0, int n,
                       const CheapTrickOption* option, double** spectrogram) = nullptr;
    void (*InitializeD4COption)(D4COption* option) = nullptr;
    void (*D4C)(const double* x, int x_length, int fs, const double* t, const double* f0, int n, int fft_size,
                const D4COption* option, double** aperiodicity) = nullptr;
    int (*GetNumberOfAperiodicities)(int fs) = nullptr;
    void (*CodeAperiodicity)(const double* const* aperiodicity, int n, int fs, int fft_size, double** coded) = nullptr;
    void (*DecodeAperiodicity)(const double* const* coded, int n, int fs, int fft_size,
                               double** aperiodicity) = nullptr;
    void (*CodeSpectralEnvelope)(const double* const* spectrogram, int n, int fs, int fft_size, int dimensions,
                                 double** coded) = nullptr;
    void (*DecodeSpectralEnvelope)(const double* const* coded, int n, int fs, int fft_size, int dimensions,
                                   double** spectrogram) = nullptr;
    void (*Synthesis)(const double* f0, int n, const double* const* spectrogram, const double* const* aperiodicity,
                      int fft_size, double frame_period, int fs, int y_length, double* y) = nullptr;

private:
    void* m_Handle = nullptr;
};

}  // namespace QBGame::Gameplay
