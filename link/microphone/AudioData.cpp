/*
 * Keeps microphone samples as a window, an offset and a length, over a shared ring, and turns them
 * into PCM bytes. SyncArray brings sound in, raises the running peak and amplifies the samples in
 * place. Item, Energy and Serialize then read through the window, and Serialize can consume what
 * it wrote by moving the cursor. Setters that change a sample or the window drop the cached
 * energy, which is computed again on request.
 */
#include "link/microphone/AudioData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/audio/scene/AudioClip.h"
#include "engine/core/log/Log.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/text/Culture.h"
#include "link/microphone/MicrophoneSmartphoneManager.h"

namespace QBGame {
namespace {

// The size counts only when the buffer is first made; later calls return the existing one whatever
// they ask for.
std::span<float> ScratchOfSize(std::shared_ptr<std::vector<float>>& scratch, int sizeIfAbsent) {
    if (!scratch) {
        scratch = std::make_shared<std::vector<float>>(std::max(sizeIfAbsent, 0));
    }
    return *scratch;
}

// A sample of 1.0 gives 32767 and -0.5 gives floor(-16383.5) = -16384. Louder input is clamped
// because casting a float outside the 16-bit range is undefined, and NaN or infinity becomes 0.
std::int16_t SampleToPcm(float sample) {
    const float scaled = std::floor(sample * 32767.0f);
    return std::isfinite(scaled) ? static_cast<std::int16_t>(std::clamp(scaled, -32768.0f, 32767.0f)) : 0;
}

}  // namespace

float AudioData::Item(int index) const {
    return index >= 0 && index < m_Length ? (*m_Array)[(m_Offset + index) % m_Array->size()] : 0.0f;
}

void AudioData::SetItem(int index, float value) {
    if (index >= 0 && index < m_Length) {
        (*m_Array)[(m_Offset + index) % m_Array->size()] = value;
        DropEnergy();
    }
}

int AudioData::Capacity() const {
    return static_cast<int>(Array().size());
}

void AudioData::SetCapacity(int value) {
    if (value < 0) {
        return;
    }
    // The ring grows but never shrinks here. Growing allocates a new one filled with zeros, so
    // copies that share the old ring keep their samples.
    if (!m_Array || Capacity() < value) {
        m_Array = std::make_shared<std::vector<float>>(value);
        // An offset that was stored while there was no ring may lie outside this one.
        SetOffset(m_Offset);
    }
    SetLength(value);
}

void AudioData::SetLength(int value) {
    if (value < 0) {
        return;
    }
    if (value > Capacity()) {
        Engine::Log::Warning(fmt::format("AudioData error Length[{0}] > [{1}]Capacity\nClamp Length == Capacity = {1}",
                                         value, Capacity()));
        value = Capacity();
    }
    if (value != m_Length) {
        m_Length = value;
        DropEnergy();
    }
}

int AudioData::EndCursor() const {
    // With capacity 100, offset 90 and length 20 the end is 10. A full window ends where it
    // starts, which SetEndCursor would read as empty.
    return Capacity() > 0 ? (m_Offset + m_Length) % Capacity() : m_Offset + m_Length;
}

void AudioData::SetEndCursor(int value) {
    const int length = value - m_Offset;
    // A negative difference means that the window wraps: offset 90 and end 10 in a ring of 100
    // give -80 + 100 = 20.
    SetLength(length < 0 ? length + Capacity() : length);
}

void AudioData::SetOffset(int value) {
    if (value != m_Offset) {
        DropEnergy();
    }
    const int capacity = Capacity();
    // The second remainder brings negative values into range: -10 in a ring of 100 becomes 90.
    m_Offset = capacity > 0 ? (value % capacity + capacity) % capacity : value;
}

void AudioData::SetCursor(int value) {
    // This is a plain difference, so a move past the ring's end must come unwrapped, as from
    // Serialize: 90 + 20 is passed as 110, and SetOffset turns it into 10. A move backwards
    // lengthens the window.
    const int advance = value - m_Offset;
    if (advance == 0) {
        return;
    }
    if (advance >= m_Length) {
        // Clear also zeroes the offset, so SetOffset has to come after it.
        Clear();
    } else {
        m_Length = std::min(m_Length - advance, Capacity());
        DropEnergy();
    }
    SetOffset(value);
}

// Gives the ring in storage order, not from the cursor. Writing through the span does not drop a
// cached energy.
std::span<float> AudioData::Array() const {
    return m_Array ? std::span<float>(*m_Array) : std::span<float>();
}

std::span<const float> AudioData::TrimedArray() {
    if (!m_bufferTrimedArray || std::ssize(*m_bufferTrimedArray) != m_Length) {
        m_bufferTrimedArray = std::make_shared<std::vector<float>>(m_Length);
    }
    for (int index = 0; index < m_Length; ++index) {
        (*m_bufferTrimedArray)[index] = Item(index);
    }
    return *m_bufferTrimedArray;
}

float AudioData::Energy() const {
    if (std::isnan(m_Energy)) {
        m_Energy = CalculEnergy();
    }
    return m_Energy;
}

float AudioData::Gain() const {
    // A peak of 0.5 gives 2, a peak of 0.1 would give 10 and is held at 5, and peaks above 1 give
    // 1. Silence has no peak to divide by.
    return m_MaxInputValue > 0.0f ? std::clamp(1.0f / m_MaxInputValue, 1.0f, c_MaxGain) : 1.0f;
}

std::span<float> AudioData::ResampledData() {
    return ScratchOfSize(m_ResampledData, MicrophoneSmartphoneManager::MicrophoneRate(Engine::ActiveEdition()));
}

std::span<float> AudioData::ResampledData2() {
    return ScratchOfSize(m_ResampledData2, Capacity());
}

void AudioData::Clear() {
    m_Length = 0;
    m_Offset = 0;
    m_MaxInputValue = 0.0f;
    DropEnergy();
}

void AudioData::Dispose() {
    m_Array = nullptr;
    m_Length = 0;
    m_Offset = 0;
    DropEnergy();
}

bool AudioData::SyncArray(std::span<const float> samples, int length) {
    if (!m_Array || length < 0 || length > std::ssize(samples) || length > Capacity()) {
        return false;
    }
    const std::span<float> copied = Array().first(length);
    std::ranges::copy(samples.first(length), copied.begin());
    m_Length = length;
    // The peak must take in this block before the gain is derived from it; otherwise a block
    // louder than the earlier ones would be amplified beyond 1.
    CalculateGain(copied);
    ApplyGain(copied);
    DropEnergy();
    return true;
}

bool AudioData::SyncArray(const Engine::AudioClip& clip, bool resample, int infreq, int outfreq) {
    if (resample) {
        const std::span<float> raw = ScratchOfSize(m_ResampledData, infreq);
        if (!clip.GetData(raw)) {
            return false;
        }
        int size = 0;
        Resample(raw, ResampledData2(), infreq, outfreq, static_cast<int>(raw.size()), size);
        return SyncArray(ResampledData2(), size);
    }
    if (!clip.GetData(Array())) {
        return false;
    }
    // The ring was just reloaded from the clip, so the gain does not build up over repeated calls.
    // The length is left for the caller to set.
    CalculateGain(Array());
    ApplyGain(Array());
    DropEnergy();
    return true;
}

void AudioData::Resample(std::span<const float> samples, std::span<float> outsamples, int insamplerate,
                         int outsamplerate, int nbsamples, int& newsize) {
    const float size =
        static_cast<float>(outsamplerate) * static_cast<float>(nbsamples) / static_cast<float>(insamplerate);
    newsize = Engine::Mathf::CeilToInt(size);
    if (insamplerate <= 0 || outsamplerate <= 0) {
        newsize = std::min(newsize, 0);
        return;
    }
    for (int index = 0; index < newsize; ++index) {
        // Truncation picks the input sample at or before the wanted time: from 44100 to 48000,
        // output 160 takes input 147. The product needs 64 bits, as 47999 * 48000 already exceeds
        // an int.
        const std::int64_t position = std::int64_t{index} * insamplerate / outsamplerate;
        if (index < std::ssize(outsamples) && position < std::ssize(samples)) {
            outsamples[index] = samples[position];
        } else {
            Engine::Log::Error("AudioData.Resample() - out of range: an index has reached the end of its array");
        }
    }
}

void AudioData::Serialize(std::span<std::uint8_t> array, int& nbByteWrited, int nbByteWritedMax, int dstOffset,
                          bool removeValuesAfterSerialize) {
    // Seven bytes hold three samples; the odd byte stays unused.
    const int count = std::clamp(nbByteWritedMax / c_SampleSize, 0, m_Length);
    // Checked before the first write, so a throw leaves the array and nbByteWrited as they were.
    if (dstOffset < 0 || dstOffset + count * c_SampleSize > std::ssize(array)) {
        throw std::out_of_range("AudioData.Serialize() failed - the array is too short");
    }
    nbByteWrited = dstOffset;
    for (int index = 0; index < count; ++index) {
        // The unsigned type gives the bit pattern to split: -2 is FFFE and goes out as FE, FF.
        const auto value = static_cast<std::uint16_t>(SampleToPcm(Item(index)));
        array[nbByteWrited++] = static_cast<std::uint8_t>(value);
        array[nbByteWrited++] = static_cast<std::uint8_t>(value >> 8);
    }
    if (removeValuesAfterSerialize) {
        SetCursor(Cursor() + count);
    }
}

std::string AudioData::ToString() const {
    return Engine::Culture::Current().FormatComposite(
        "Energy[{2:0%}] Gain[{3:0%}] Capacity[{1:00000}]>=Length[{0:00000}]", m_Length, Capacity(), Energy(), Gain());
}

float AudioData::CalculEnergy() const {
    float sum = 0.0f;
    for (int index = 0; index < m_Length; ++index) {
        const float sample = Item(index);
        sum += sample * sample;
    }
    return m_Length > 0 ? sum / static_cast<float>(m_Length) : 0.0f;
}

void AudioData::CalculateGain(std::span<const float> samples) {
    // The peak only rises until Clear, so the gain only falls: 0.5 then 0.8 takes it from 2 to
    // 1.25, and a quieter block leaves it there.
    m_MaxInputValue = std::max(m_MaxInputValue, MaxAbs(samples));
}

void AudioData::ApplyGain(std::span<float> samples) const {
    const float gain = Gain();
    if (gain > c_GainPrecision) {
        for (float& sample : samples) {
            sample *= gain;
        }
    }
}

void AudioData::DropEnergy() {
    m_Energy = std::numeric_limits<float>::quiet_NaN();
}

float AudioData::MaxAbs(std::span<const float> values) {
    float largest = 0.0f;
    for (const float value : values) {
        // With this argument order a NaN sample is passed over, because the comparison with it is
        // false.
        largest = std::max(largest, std::abs(value));
    }
    return largest;
}

}  // namespace QBGame
