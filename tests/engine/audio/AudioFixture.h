#pragma once

#include <gmock/gmock.h>

#include <vector>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/core/storage/Settings.h"
#include "engine/scene/FrameLoop.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/base/BaseFixture.h"

namespace Testing {

/// A mixer that the test steps and listens to.
class AudioFixture : public BaseFixture {
public:
    static Engine::Audio::AudioSystem& System() { return Engine::Audio::AudioSystem::Instance(); }

    /// One side of the next blocks.
    static std::vector<float> Listen(int blocks, int side = 0) { return Signals::Side(System().Step(blocks), side); }

    /// Runs a frame, lets changes settle, and measures one frequency at the output.
    static float Hear(double frequency, int side = 0) {
        Engine::FrameLoop::Step();
        System().Step(2);
        return Signals::AmplitudeAt(Listen(16, side), frequency);
    }

private:
    Engine::SettingOverride m_Output{"audio.output", "stepped"};
};

}  // namespace Testing
