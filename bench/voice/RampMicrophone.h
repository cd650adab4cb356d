#pragma once

#include <optional>
#include <vector>

#include "engine/audio/devices/PlaybackMicrophone.h"

namespace VoiceBench {

/// Seconds on the monotonic clock, which the console's process reads too.
double MonotonicSeconds();

/// A capture device that hears a slow sawtooth, so that the value of any sample tells which one it was, and that notes
/// when it delivered each block. The signal is too loud for the automatic gain to touch.
class RampMicrophone : public Engine::Audio::PlaybackMicrophone {
public:
    static constexpr int c_Period = 96 * 256;  // frames

    /// Without `notesDeliveries` it keeps nothing per block, for a run long enough that the notes would show in
    /// its memory; DeliveryOf then knows no frame.
    explicit RampMicrophone(bool notesDeliveries = true);

    bool Open(int rate, int channels, Sink sink) override;

    /// The frame of the sawtooth that has this value, to within half a frame.
    static double FrameOf(float sample);
    /// When that frame was last delivered before `time`. Only while the device is closed.
    std::optional<double> DeliveryOf(int frame, double time) const;

private:
    struct Delivery {
        double Time;
        int Block;  // of the sawtooth
    };

    bool m_NotesDeliveries;
    std::vector<Delivery> m_Deliveries;
};

}  // namespace VoiceBench
