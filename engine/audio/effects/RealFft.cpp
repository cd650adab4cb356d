/*
 * Runs real Fourier transforms through kiss_fftr, with one plan for each direction. The
 * constructor allocates both, and Plans frees them with the object.
 */
#include "engine/audio/effects/RealFft.h"

#include <kiss_fftr.h>

#include <stdexcept>

namespace Engine::Audio {

// The plans start as null so that the destructor can also run when the constructor rejects a size.
struct RealFft::Plans {
    kiss_fftr_cfg forward = nullptr;
    kiss_fftr_cfg inverse = nullptr;

    ~Plans() {
        kiss_fftr_free(forward);
        kiss_fftr_free(inverse);
    }
};

// kiss_fft_cpx and std::complex<float> have the same layout, which lets the bins pass without a copy.
static_assert(sizeof(kiss_fft_cpx) == sizeof(std::complex<float>));

RealFft::RealFft(int size) : m_Size(size), m_Plans(std::make_unique<Plans>()) {
    if (size < 2 || size % 2 != 0) {
        throw std::invalid_argument("A real Fourier transform needs an even size");
    }
    m_Plans->forward = kiss_fftr_alloc(size, 0, nullptr, nullptr);
    m_Plans->inverse = kiss_fftr_alloc(size, 1, nullptr, nullptr);
}

// These are defaulted here, where Plans is complete, as unique_ptr needs that to delete it. A
// moved-from object has no plans and must not transform.
RealFft::~RealFft() = default;
RealFft::RealFft(RealFft&&) noexcept = default;
RealFft& RealFft::operator=(RealFft&&) noexcept = default;

void RealFft::Forward(std::span<const float> signal, std::span<std::complex<float>> bins) {
    kiss_fftr(m_Plans->forward, signal.data(), reinterpret_cast<kiss_fft_cpx*>(bins.data()));
}

void RealFft::Inverse(std::span<const std::complex<float>> bins, std::span<float> signal) {
    kiss_fftri(m_Plans->inverse, reinterpret_cast<const kiss_fft_cpx*>(bins.data()), signal.data());
}

}  // namespace Engine::Audio
