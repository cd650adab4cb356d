/*
 * Moves a process-wide clock in two stages. Advance adds a frame's real and scaled time, then
 * NextFixedStep, called until it answers false, lets a separate fixed time catch up with the
 * scaled one. The getters read what these two left behind.
 */
#include "engine/core/time/Time.h"

#include <algorithm>
#include <atomic>

#include "engine/core/object/ProcessState.h"

namespace Engine::Time {
namespace {

constexpr double c_LongestScaledStep = 1.0 / 3.0;

// The atomic fields are the ones behind FrameCount, Now and Real; the rest are plain and belong to
// the main thread.
struct FrameClock {
    std::atomic<int> frame{0};
    std::atomic<double> scaled{0.0};
    std::atomic<double> real{0.0};
    double fixed = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    float fixedDelta = 0.02f;
    bool inFixedStep = false;
};

FrameClock& TheClock() {
    return ProcessState<FrameClock>();
}

}  // namespace

int FrameCount() {
    return TheClock().frame;
}

float Now() {
    return static_cast<float>(NowPrecise());
}

double NowPrecise() {
    return TheClock().scaled;
}

float Delta() {
    return TheClock().inFixedStep ? TheClock().fixedDelta : TheClock().delta;
}

float Unscaled() {
    return Real();
}

float UnscaledDelta() {
    return TheClock().unscaledDelta;
}

float Real() {
    return static_cast<float>(RealPrecise());
}

double RealPrecise() {
    return TheClock().real;
}

float Scale() {
    return TheClock().scale;
}

void SetScale(float scale) {
    TheClock().scale = std::max(0.0f, scale);
}

float FixedDelta() {
    return TheClock().fixedDelta;
}

void SetFixedDelta(float seconds) {
    // The floor keeps the step above zero, so that the fixed time gains on the scaled time with
    // each step.
    TheClock().fixedDelta = std::max(0.0001f, seconds);
}

void Advance(double realSeconds) {
    FrameClock& clock = TheClock();
    // The cap comes before the scale: a stall of 2 s at scale 2 adds 2/3 s of scaled time, but 2 s
    // of real time.
    const double scaled = std::min(realSeconds, c_LongestScaledStep) * clock.scale;
    ++clock.frame;
    clock.real += realSeconds;
    clock.scaled += scaled;
    clock.unscaledDelta = static_cast<float>(realSeconds);
    clock.delta = static_cast<float>(scaled);
}

bool NextFixedStep() {
    FrameClock& clock = TheClock();
    // With a step of 0.02 and 0.05 s of scaled time, two calls answer true and the third false;
    // the 0.01 left over counts towards the next frame. That last false also turns Delta() back to
    // the frame's own step.
    clock.inFixedStep = clock.fixed + clock.fixedDelta <= clock.scaled;
    if (clock.inFixedStep) {
        clock.fixed += clock.fixedDelta;
    }
    return clock.inFixedStep;
}

}  // namespace Engine::Time
