#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace QBGame {

/// The unit in which microphone sound travels: a window of valid samples over a ring, with a running peak that drives
/// an automatic gain. A copy has its own window and shares the ring, so a consumer may move its copy's cursor but must
/// be done with the samples before the recorder's next block. There is no lock.
class AudioData {
public:
    static constexpr int c_SampleSize = 2;  // bytes per serialised sample
    static constexpr float c_MaxGain = 5.0f;
    static constexpr float c_GainPrecision = 1.1f;  // a smaller gain is not applied
    static constexpr unsigned c_SizeMax = 48000;

    /// Sample `index` of the window; outside it, reads give 0 and writes are ignored.
    float Item(int index) const;
    void SetItem(int index, float value);

    int Capacity() const;
    /// Makes the ring at least this long and the window exactly this long.
    void SetCapacity(int value);
    int Length() const { return m_Length; }
    void SetLength(int value);
    int EndCursor() const;
    void SetEndCursor(int value);
    int Offset() const { return m_Offset; }
    /// Moves the whole window.
    void SetOffset(int value);
    int Cursor() const { return m_Offset; }
    /// Moves the start of the window and keeps its end. Consuming everything also resets the peak.
    void SetCursor(int value);

    std::span<float> Array() const;
    /// The window's samples in order; valid until the next call.
    std::span<const float> TrimedArray();
    /// Mean square of the window.
    float Energy() const;
    /// The gain that the running peak calls for, from 1 to c_MaxGain.
    float Gain() const;
    std::span<float> ResampledData();
    std::span<float> ResampledData2();

    void Clear();
    void Dispose();

    /// Copies `length` samples to the start of the ring and amplifies them. False if either array is too short.
    bool SyncArray(std::span<const float> samples, int length);
    /// Fills the ring from the start of a recorded clip and amplifies it.
    bool SyncArray(const Engine::AudioClip& clip, bool resample, int infreq, int outfreq);

    /// Nearest-sample rate conversion.
    static void Resample(std::span<const float> samples, std::span<float> outsamples, int insamplerate,
                         int outsamplerate, int nbsamples, int& newsize);

    /// Writes the leading samples as little-endian 16-bit PCM at `dstOffset`, at most `nbByteWritedMax` bytes of them.
    /// `nbByteWrited` becomes the position past the last one. Throws std::out_of_range if `array` is too short.
    void Serialize(std::span<std::uint8_t> array, int& nbByteWrited, int nbByteWritedMax, int dstOffset,
                   bool removeValuesAfterSerialize);

    std::string ToString() const;

private:
    using SharedSamples = std::shared_ptr<std::vector<float>>;

    float CalculEnergy() const;
    void CalculateGain(std::span<const float> samples);
    void ApplyGain(std::span<float> samples) const;
    void DropEnergy();
    static float MaxAbs(std::span<const float> values);

    float m_MaxInputValue = 0.0f;
    int m_Length = 0;
    int m_Offset = 0;
    SharedSamples m_Array;
    SharedSamples m_bufferTrimedArray;
    mutable float m_Energy = 0.0f;  // NaN while it is not computed
    SharedSamples m_ResampledData;
    SharedSamples m_ResampledData2;
};

}  // namespace QBGame
