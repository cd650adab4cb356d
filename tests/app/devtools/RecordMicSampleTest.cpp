/*
 * Feeds a looped tone in as the microphone and checks that the sample plays it back once its
 * latency has passed, then that its two keys act on the playback.
 */
#include <gtest/gtest.h>

#include "app/devtools/RecordMicSample.h"
#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/devices/PlaybackMicrophone.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

class RecordMicSampleTest : public Testing::EngineFixture {};

TEST_F(RecordMicSampleTest, PlaysTheMicrophoneBackAfterItsLatency) {
    // The driver is registered before the component is built, so there is a microphone to find
    // when it starts.
    Engine::Audio::AudioSystem::Instance().AddRecordDriver(std::make_unique<Engine::Audio::PlaybackMicrophone>(
        "Tone", Testing::Signals::LoopedSine(440, 0.1f, 48000), false));
    const auto sample = Build("name: Check\nRecordMicSample: {Latency: 0.5}")->GetComponent<QBGame::RecordMicSample>();
    Step(2);
    EXPECT_TRUE(Logged("microphones available to record with."));
    // Two frames are too few for the latency of 0.5, so playback is not ready yet.
    EXPECT_FALSE(sample->PlayOkay());
    ASSERT_TRUE(WaitUntilReal([&sample] { return sample->PlayOkay(); }, 2.0));
    // Ready does not mean audible: playback starts paused until Space is pressed.
    EXPECT_TRUE(sample->IsPaused());

    PressKey(Engine::KeyCode::Space);
    Step(1);
    EXPECT_FALSE(sample->IsPaused());
    PressKey(Engine::KeyCode::R);
    Step(1);
    EXPECT_TRUE(sample->DspEnabled());
}

}  // namespace
