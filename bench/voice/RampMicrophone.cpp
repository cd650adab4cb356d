/*
 * Plays a rising ramp as a microphone and turns a sample's value back into its place in the ramp.
 * Open wraps the caller's sink to note the time and block of each delivery, and DeliveryOf
 * searches those notes. MakeRamp and FrameOf must stay exact inverses.
 */
#include "bench/voice/RampMicrophone.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/mixer/MixFormat.h"

namespace VoiceBench {
namespace {

using Engine::Audio::c_BlockFrames;

constexpr double c_RampPeak = 0.95;

std::shared_ptr<Engine::Audio::SampleSound> MakeRamp() {
    std::vector<float> samples(RampMicrophone::c_Period);
    for (int frame = 0; frame < RampMicrophone::c_Period; ++frame) {
        // Runs from -0.95 to just under 0.95; frame 12,288 of the 24,576 gives 0, which FrameOf
        // turns back into 12,288.
        samples[frame] = static_cast<float>(c_RampPeak * (2.0 * frame / RampMicrophone::c_Period - 1.0));
    }
    return std::make_shared<Engine::Audio::SampleSound>(Engine::Audio::c_MixRate, 1, std::move(samples));
}

}  // namespace

double MonotonicSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

RampMicrophone::RampMicrophone(bool notesDeliveries)
    : PlaybackMicrophone("Ramp", MakeRamp(), true), m_NotesDeliveries(notesDeliveries) {
    if (m_NotesDeliveries) {
        m_Deliveries.reserve(100000);
    }
}

bool RampMicrophone::Open(int rate, int channels, Sink sink) {
    return PlaybackMicrophone::Open(rate, channels, [this, sink = std::move(sink)](std::span<const float> samples) {
        if (m_NotesDeliveries) {
            // The added 1 keeps a block's first frame, decoded a fraction too low, from being
            // truncated into the block before.
            m_Deliveries.push_back(
                {MonotonicSeconds(), static_cast<int>(FrameOf(samples.front()) + 1) / c_BlockFrames});
        }
        sink(samples);
    });
}

double RampMicrophone::FrameOf(float sample) {
    return (sample / c_RampPeak + 1.0) / 2.0 * c_Period;
}

std::optional<double> RampMicrophone::DeliveryOf(int frame, double time) const {
    // The notes are in order of time, and a block recurs with each period, so the search runs
    // backwards from `time`: with deliveries at 1.0 and 1.5, a time of 1.2 finds 1.0.
    const auto later = std::ranges::upper_bound(m_Deliveries, time, {}, &Delivery::Time);
    const auto found =
        std::find_if(std::make_reverse_iterator(later), m_Deliveries.rend(),
                     [frame](const Delivery& delivery) { return delivery.Block == frame / c_BlockFrames; });
    return found != m_Deliveries.rend() ? std::optional(found->Time) : std::nullopt;
}

}  // namespace VoiceBench
