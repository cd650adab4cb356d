#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/enums/GameEnums.h"

namespace Quorvel {

/// The base of a microphone driver assigned to a player. This build has no driver of its own: the base answers
/// nothing, and its resampler fills a fixed buffer. Main thread only.
class Microphone {
public:
    struct Infos {
        int Channels = 0;
        int SystemRate = 0;
        std::string Name;
    };

    static constexpr int c_SizeMax = 3840;

    virtual ~Microphone() = default;

    virtual int PlayerIndex() const { return m_PlayerIndex; }
    virtual void SetPlayerIndex(int index) { m_PlayerIndex = index; }
    virtual void Destroy() {}
    virtual bool IsConnected() const { return false; }
    virtual bool Start() { return false; }
    virtual bool Stop() { return false; }
    virtual void Unassign() {}
    virtual void Update() {}
    virtual bool CanGetAudioSpectrum() const { return false; }
    virtual const std::vector<float>* GetSpectrum() { return nullptr; }
    /// The last block and its sample count; none in the base.
    virtual const std::int16_t* GetData(int& sampleCount) {
        sampleCount = 0;
        return nullptr;
    }
    virtual void SetVolume(float /*volume*/) {}

    float GetVolume() const { return m_Volume; }
    float GetEnergy() const { return m_Energy; }

    /// Nearest-lower resampling into the buffer, which holds at most c_SizeMax samples. Gives the count written.
    int Resample(std::span<const std::int16_t> samples, int inputRate, int outputRate, int inputCount);
    const std::array<std::int16_t, c_SizeMax>& ResampledData() const { return m_ResampledData; }

    int DriverId = 0;
    bool Started = false;
    bool Connected = false;
    MicrophoneType Type = MicrophoneType::Microphone;
    Infos infos;

protected:
    float m_Energy = 0.0f;
    float m_Volume = 0.0f;
    int m_PlayerIndex = -1;

private:
    std::array<std::int16_t, c_SizeMax> m_ResampledData{};
};

}  // namespace Quorvel
