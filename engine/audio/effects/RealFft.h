#pragma once

#include <complex>
#include <memory>
#include <span>

namespace Engine::Audio {

/// The Fourier transform of a real signal of an even size, both ways, without scaling: a round trip multiplies by the
/// size. Each instance keeps its own plan; not shared between threads.
class RealFft {
public:
    explicit RealFft(int size);
    ~RealFft();
    RealFft(const RealFft&) = delete;
    RealFft& operator=(const RealFft&) = delete;
    RealFft(RealFft&&) noexcept;
    RealFft& operator=(RealFft&&) noexcept;

    int Size() const { return m_Size; }
    /// `bins` holds Size() / 2 + 1 values.
    void Forward(std::span<const float> signal, std::span<std::complex<float>> bins);
    /// `bins` holds Size() / 2 + 1 values; `signal` receives Size().
    void Inverse(std::span<const std::complex<float>> bins, std::span<float> signal);

private:
    struct Plans;

    int m_Size = 0;
    std::unique_ptr<Plans> m_Plans;
};

}  // namespace Engine::Audio
