/*
 * Plays a one-second 440 Hz tone of amplitude 0.8 through an output that moves on only when the
 * test steps it, so play times and levels can be worked out exactly. Listen steps the mixer alone,
 * while Hear first runs a frame and then measures one frequency on one side. The last test also
 * feeds the sound to a lip sync that drives a blend shape.
 */
#include "engine/audio/scene/AudioSource.h"

#include "engine/audio/lipsync/LipSyncBlendShape.h"
#include "engine/audio/scene/AudioListener.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Testing {
namespace {

using namespace Engine;

class AudioSourceTest : public AudioFixture {
public:
    AudioSourceTest() {
        const Ref<AudioClip> clip = AudioClip::Create("Tone", 48000, 1, 48000);
        clip->SetData(Signals::Sine(440, 0.8f, 48000));
        Source = GameObject::Create("Source")->AddComponent<AudioSource>();
        Source->SetClip(clip);
    }

    Ref<AudioSource> Source;
};

TEST_F(AudioSourceTest, StartsAtItsTimePausesAndEndsAtZero) {
    Source->SetTime(0.5f);
    Source->Play();
    // Fifteen blocks of 256 frames are 0.08 seconds, hence 0.58 after the start at 0.5. The 20160
    // frames left fill 78.75 blocks, so the source still plays after 78 more and ends within the
    // 79th.
    Listen(15);
    Source->Pause();
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_EQ(Signals::Peak(Listen(5)), 0.0f);
    EXPECT_FLOAT_EQ(Source->Time(), 0.58f);

    Source->UnPause();
    Listen(78);
    EXPECT_TRUE(Source->IsPlaying());
    Listen(1);
    EXPECT_FALSE(Source->IsPlaying());
    EXPECT_EQ(Source->Time(), 0.0f);
}

TEST_F(AudioSourceTest, FollowsItsSettingsItsPlaceAndTheListener) {
    Source->SetLoop(true);
    Source->Play();
    Source->SetVolume(0.5f);
    Source->SetPitch(2.0f);
    AudioListener::SetVolume(0.5f);
    Source->GetTransform()->SetPosition({5, 0, 0});
    // Pitch 2 turns 440 Hz into 880, and the two volumes give 0.8 * 0.5 * 0.5 = 0.2. The position
    // has no effect until the spatial blend is raised.
    EXPECT_NEAR(Hear(880), 0.2f, 0.001f);

    const auto listener = GameObject::Create("Ears")->AddComponent<AudioListener>();
    listener->GetTransform()->SetPosition({1, 0, 0});
    Source->SetSpatialBlend(1.0f);
    Source->SetSpatialize(true);
    // The source is now 4 units to the listener's right, so the left side is silent and the right
    // has 0.2 / 4 = 0.05.
    EXPECT_NEAR(Hear(880, 0), 0.0f, 0.001f);
    EXPECT_NEAR(Hear(880, 1), 0.05f, 0.001f);

    Source->GetGameObject()->SetActive(false);
    EXPECT_EQ(Signals::Peak(System().Step(1)), 0.0f);
}

TEST_F(AudioSourceTest, IsHeardPastTheMasterGroupAndItsFilterCanChangeIt) {
    Audio::MainMixer().Master()->SetMute(true);
    Source->OnFilterRead().Subscribe(nullptr, [](std::span<float> samples, int channels) {
        // Samples are interleaved, so stepping by the channel count touches the left side only:
        // 0.8 * 0.25 = 0.2, with the right still at 0.8.
        for (std::size_t left = 0; left < samples.size(); left += channels) {
            samples[left] *= 0.25f;
        }
    });
    Source->Play();
    EXPECT_NEAR(Hear(440, 0), 0.2f, 0.001f);
    EXPECT_NEAR(Hear(440, 1), 0.8f, 0.001f);
}

TEST_F(AudioSourceTest, AVoiceOpensAMouthAndSilenceClosesIt) {
    const auto input = Source->GetGameObject()->AddComponent<LipSyncInput>();
    const auto lips = Source->GetGameObject()->AddComponent<LipSync>();
    const Ref<Mesh> head = Create<Mesh>();
    head->SetVertices({{0, 0, 0}});
    head->AddBlendShape("MouthOpen", {{0, -1, 0}});
    const auto renderer = Source->GetGameObject()->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(head);
    Source->GetGameObject()->AddComponent<LipSyncBlendShape>()->SetIntensity(0.8f);
    const auto run = [](const std::function<void()>& eachFrame) {
        for (int frame = 0; frame < 30; ++frame) {
            eachFrame();
            FrameLoop::Step();
        }
    };

    Source->Play();
    run([] { Listen(3); });
    EXPECT_NEAR(lips->Openness(), 1.0f, 0.01f);

    Source->Stop();
    run([] { Listen(3); });
    EXPECT_FALSE(lips->HasAudio());
    EXPECT_NEAR(lips->Openness(), 0.0f, 0.01f);

    const std::vector<float> halfWay(512, 0.0178f);  // -35 dB
    run([&] { input->OnDataReceived(halfWay, 1); });
    EXPECT_NEAR(lips->Openness(), 0.5f, 0.01f);
    // Half open at intensity 0.8 is 0.4 of the full weight of 100.
    EXPECT_NEAR(renderer->GetBlendShapeWeight(0), 40.0f, 1.0f);
}

}  // namespace
}  // namespace Testing
