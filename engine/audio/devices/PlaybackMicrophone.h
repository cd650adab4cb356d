#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/devices/PacedThread.h"
#include "engine/audio/devices/RecordDriver.h"
#include "engine/audio/mixer/SampleSound.h"

namespace Engine::Audio {

/// A microphone that hears one sound over and over, from its start each time it is opened.
class PlaybackMicrophone : public RecordDriver {
public:
    /// In real time it delivers from a thread of its own; else from Advance.
    PlaybackMicrophone(std::string name, std::shared_ptr<SampleSound> sound, bool realTime);

    RecordDriverInfo Info() const override;
    bool Open(int rate, int channels, Sink sink) override;
    void Close() override;
    void Advance(double seconds) override;

private:
    void DeliverBlock();

    const std::string m_Name;
    const std::shared_ptr<SampleSound> m_Sound;
    const bool m_RealTime;
    Sink m_Sink;
    int m_Rate = 0;
    int m_Channels = 0;
    std::int64_t m_Delivered = 0;
    double m_Elapsed = 0.0;
    std::vector<float> m_Block;
    std::optional<PacedThread> m_Thread;
};

}  // namespace Engine::Audio
