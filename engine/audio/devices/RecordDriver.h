#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/core/crypto/Guid.h"

namespace Engine::Audio {

struct RecordDriverInfo {
    std::string Name;
    int Rate = 0;  // the device's own
    int Channels = 0;
    bool IsDefault = false;

    /// The same for as long as the name is.
    Guid Id() const;
    /// For log lines: "MONO", "STEREO" or "SURROUND".
    std::string SpeakerMode() const;
    std::string State() const { return IsDefault ? "CONNECTED, DEFAULT" : "CONNECTED"; }
};

/// A capture device. The main thread opens and closes it.
class RecordDriver {
public:
    /// Takes whole interleaved frames, on the device's thread.
    using Sink = std::function<void(std::span<const float> samples)>;

    virtual ~RecordDriver() = default;

    virtual RecordDriverInfo Info() const = 0;
    /// Starts to deliver sound, converted to this format. False if the device cannot be opened.
    virtual bool Open(int rate, int channels, Sink sink) = 0;
    /// Once this returns the sink is not running and will not run again.
    virtual void Close() = 0;
    /// While the mixer is stepped by hand: this much time has passed.
    virtual void Advance(double /*seconds*/) {}
};

}  // namespace Engine::Audio
