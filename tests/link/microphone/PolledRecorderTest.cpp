/*
 * Tests the recorder that is polled once per frame, and the developer scene that shows either
 * recorder. MakeRecorder builds an object with a client, a network controller and the recorder for
 * one edition, and its listener moves each block's samples into Consumed. Run steps whole frames
 * of a sixtieth of a second, so expected sample counts follow from the number of frames.
 */
#include <gmock/gmock.h>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/devices/PlaybackMicrophone.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "link/client/LiteNetGameClient.h"
#include "link/client/NetworkController.h"
#include "link/microphone/FmodMicTester.h"
#include "link/microphone/MicrophoneSmartphoneManager.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/base/BaseFixture.h"

namespace Testing {
namespace {

using Engine::Edition;
using QBGame::MicrophoneSmartphoneManager;

class PolledRecorderTest : public BaseFixture {
public:
    static void PlugIn(int rate) {
        Engine::Audio::AudioSystem::Instance().AddRecordDriver(
            std::make_unique<Engine::Audio::PlaybackMicrophone>("Tone", Signals::LoopedSine(440, 0.1f, rate), false));
    }

    /// With a paired console.
    Engine::Ref<MicrophoneSmartphoneManager> MakeRecorder(Edition edition) {
        const auto object = Engine::GameObject::Create("Recorder");
        object->AddComponent<QBGame::LiteNetGameClient>(edition);
        object->AddComponent<Quorvel::Network::Client::NetworkController>(edition);
        const auto recorder = object->AddComponent<MicrophoneSmartphoneManager>(edition);
        // The block comes by reference, and moving its cursor to the end is what marks the samples
        // as consumed. Without that step the same samples would remain in the window for the next
        // delivery.
        recorder->OnNewAudioData.Subscribe(nullptr, [this](QBGame::AudioData& block) {
            std::ranges::copy(block.TrimedArray(), std::back_inserter(Consumed));
            block.SetCursor(block.Cursor() + block.Length());
        });
        return recorder;
    }

    static void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            Engine::FrameLoop::Step();
        }
    }

    std::vector<float> Consumed;
};

TEST_F(PolledRecorderTest, DeliversEverySampleOnceAtTheConsolesRate) {
    for (const int rate : {48000, 44100, 96000}) {
        SCOPED_TRACE(rate);
        Restart();
        Consumed.clear();
        PlugIn(rate);
        EXPECT_EQ(MakeRecorder(Edition::ZR2025)->StartRecording()->Frequency(), rate);
        Run(90);
        // Ninety frames are 1.5 seconds, or 72000 samples at 48000 Hz whatever the device's rate.
        // The tolerance of 600 samples is 12.5 ms.
        EXPECT_NEAR(Consumed.size(), 72000, 600);
        EXPECT_NEAR(Signals::Frequency(Consumed), 440, 0.05);
        // An input of 0.1 with the full gain of 5 gives 0.5.
        EXPECT_NEAR(Signals::AmplitudeAt(Consumed, 440), 0.5f, 0.005f);
    }
    EXPECT_THAT(Errors(), testing::IsEmpty());
    // This message belongs to the other edition, where the next test counts it.
    EXPECT_FALSE(Logged("nb_Time"));
}

TEST_F(PolledRecorderTest, StopsWithoutTheFocusAndThe2024OneTimesEachStart) {
    PlugIn(48000);
    const auto recorder = MakeRecorder(Edition::ZR2024);
    recorder->StartRecording();
    Run(5);
    Engine::FrameLoop::SendFocus(false);
    // Cleared after the focus is lost, so that the five frames recorded before do not count as
    // sound heard without it.
    Consumed.clear();
    Run(30);
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_THAT(Consumed, testing::IsEmpty());
    // Thirty frames without new data are half a second, and the latency keeps growing while the
    // recorder is stopped.
    EXPECT_NEAR(recorder->UpdateLatency(), 0.5f, 0.05f);

    Engine::FrameLoop::SendFocus(true);
    Run(5);
    EXPECT_TRUE(recorder->IsRecording());
    // One message for the first start and one for the restart that the returning focus brought
    // about.
    EXPECT_EQ(CountLogged("nb_Time between mic start and first audio data: "), 2);

    recorder->StopRecording();
    // Focus resumes only a recording that its loss interrupted; after an explicit stop it must
    // start nothing.
    Engine::FrameLoop::SendFocus(true);
    EXPECT_FALSE(recorder->IsRecording());
    // Instances are kept per edition, so the recorder of one is not found under the other.
    EXPECT_FALSE(MicrophoneSmartphoneManager::Instance(Edition::ZR2025));
}

TEST_F(PolledRecorderTest, TheTestSignalReplacesTheMicrophone) {
    PlugIn(48000);
    const auto recorder = MakeRecorder(Edition::ZR2025);
    recorder->IsFakeSinusoid = true;
    recorder->StartRecording();
    Run(1);
    // The plugged-in tone is 440 Hz, so full amplitude at 1000 Hz can come only from the test
    // signal.
    EXPECT_NEAR(Signals::AmplitudeAt(Consumed, 1000), 1.0f, 0.001f);
}

TEST_F(PolledRecorderTest, TheDeveloperSceneShowsEitherRecorder) {
    // The text passes through fmt: doubled braces become single ones, and the lone pair after
    // useFmod receives true or false.
    constexpr const char* scene = R"(
objects:
  - name: Test
    MicrophoneSmartphoneManager: {{}}
    FmodMicTester: {{text: ~Sum}}
    MicrophoneTestStarter: {{useFmod: {}}}
    children:
      - {{name: Sum, Text: {{text: ""}}}}
      - {{name: SoundIndicatorFill, Image: {{}}}}
      - {{name: MaxVolume, Text: {{text: "0"}}}}
      - {{name: MinVolume, Text: {{text: "1"}}}}
)";
    const auto shown = [](const char* name) {
        // std::stof throws on text without a number, so Sum, which starts out empty, must have
        // been written for either recorder.
        return std::stof(Engine::GameObject::Find(name)->GetComponent<Engine::Text>()->GetText());
    };
    // The live recorder comes last because the log checks after the loop read the state that this
    // round leaves behind.
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live);
        Restart();
        PlugIn(48000);
        WriteFile("Scenes/Microphones.yaml", fmt::format(fmt::runtime(scene), live));
        Engine::ContentFiles::AddRoot(TempFolder());
        ASSERT_TRUE(Engine::Scenes::Load("Microphones"));
        Run(30);

        // The indicator shows energy: a sine of amplitude 0.5 has a mean square of 0.5 * 0.5 / 2 =
        // 0.125.
        EXPECT_NEAR(Engine::FindObjectOfType<Engine::Image>()->FillAmount(), 0.125f, 0.01f);
        EXPECT_NEAR(shown("MaxVolume"), 0.125f, 0.01f);
        // The minimum starts at 1 in the scene and falls to 0 through the silence before the first
        // sound.
        EXPECT_EQ(shown("MinVolume"), 0.0f);
        EXPECT_EQ(shown("Sum") > 1000.0f, live);
    }
    Engine::FindObjectOfType<QBGame::FmodMicTester>()->LogDetails();
    EXPECT_TRUE(Logged("QBFMOD - isRecording: True"));
    EXPECT_TRUE(Logged("QBFMOD: captureSrate: 48000"));
}

}  // namespace
}  // namespace Testing
