/*
 * Follows a sound event from creation to release: parameters, beat times, its spectrum and what is
 * left after a failed lookup. The same checks run on the asset that wraps an event and makes it
 * only when needed, and on the controller that plays such an asset for a named screen. Spectrum
 * tests need audio to pass before any values can be read.
 */
#include "game/sound/events/SoundEvent.h"

#include <cmath>
#include <limits>

#include "engine/audio/events/EventInstance.h"
#include "engine/content/Assets.h"
#include "engine/scene/FrameLoop.h"
#include "game/sound/components/SoundEventController.h"
#include "game/sound/events/AudioSpectrum.h"
#include "game/sound/files/SoundFile.h"
#include "tests/game/sound/SoundFixture.h"

namespace Testing {
namespace {

using Quorvel::SoundEvent;

class SoundEventTest : public SoundFixture {};

/// The "Intensity" parameter's value and final value, which an event and the asset that holds one both report.
template <typename Source>
void ExpectIntensity(Source& source, float expected) {
    // Starting from -1, which no caller expects, shows that both outputs were really written.
    float value = -1.0f;
    float final = -1.0f;
    source.GetParameterValue("Intensity", value, final);
    EXPECT_EQ(value, expected);
    EXPECT_EQ(final, expected);
}

/// No beat has come: the answer is false and both times are 0.
template <typename Source>
void ExpectNoBeat(Source& source) {
    // The -1 must be overwritten with 0 even though the call returns false.
    float since = -1.0f;
    float before = -1.0f;
    EXPECT_FALSE(source.GetBeatTime(since, before));
    EXPECT_EQ(since, 0.0f);
    EXPECT_EQ(before, 0.0f);
}

// The failed lookup is logged once, in the constructor. The event can then still be used without a
// check: play and stop do nothing, and it may be destroyed twice.
TEST_F(SoundEventTest, AnUnknownPathIsLoggedAndLeavesAnInertEvent) {
    const auto event = std::make_shared<SoundEvent>("event:/Nowhere", true);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(event->Instance(), nullptr);
    EXPECT_FALSE(event->EventRef().has_value());
    EXPECT_FALSE(event->CreatesAudioSpectrum());
    event->Play(false, nullptr, false);
    event->Stop();
    event->Destroy();
    event->Destroy();
    EXPECT_EQ(event->GetSpectrum(), nullptr);
}

TEST_F(SoundEventTest, The2024EventThrowsInstead) {
    const Engine::EditionScope scope(Engine::Edition::ZR2024);
    // The same path that is merely logged above makes the constructor throw under this edition, so
    // callers there have to be ready for an exception.
    EXPECT_ANY_THROW(SoundEvent("event:/Nowhere"));
}

TEST_F(SoundEventTest, PlayAsyncAttachesAHalfSpectrumOnlyWhenAsked) {
    const auto withSpectrum = std::make_shared<SoundEvent>("event:/Music/Loop", true);
    const auto without = std::make_shared<SoundEvent>("event:/UI/Beep", false);
    Engine::Routines::Start(nullptr, withSpectrum->PlayAsync(true, nullptr, true));
    Engine::Routines::Start(nullptr, without->PlayAsync(false, nullptr, true));
    EXPECT_TRUE(withSpectrum->IsPlaying());
    // The analysis needs audio to have passed through it first. The frame after that lets the
    // event take over the new values.
    Listen(8);
    Engine::FrameLoop::Step();

    const std::vector<float>* spectrum = withSpectrum->GetSpectrum();
    ASSERT_NE(spectrum, nullptr);
    // A window of 2048 samples yields 1024 usable bins, half its length.
    ASSERT_EQ(spectrum->size(), 1024u);
    // Bin k stands for k * 48000 / 2048 Hz: the 660 Hz hum peaks near bin 28.
    const auto peak = std::max_element(spectrum->begin(), spectrum->end()) - spectrum->begin();
    // 660 * 2048 / 48000 is 28.16, so with a tolerance of 1 the peak may be bin 28 or 29.
    EXPECT_NEAR(static_cast<double>(peak), 660.0 * 2048 / 48000, 1.0);
    EXPECT_EQ(without->GetSpectrum(), nullptr);

    withSpectrum->Stop();
    EXPECT_FALSE(withSpectrum->IsPlaying());
    // Stopping drops the spectrum, so a pointer from GetSpectrum must not be kept across Stop.
    EXPECT_EQ(withSpectrum->GetSpectrum(), nullptr);
}

TEST_F(SoundEventTest, ParametersBeatsAndRelease) {
    auto event = std::make_shared<SoundEvent>("event:/Music/Loop");
    event->Play(true, nullptr, false);
    event->SetParameterValue("Intensity", 3.0f);
    ExpectIntensity(*event, 3.0f);
    ExpectNoBeat(*event);

    event->Destroy();
    EXPECT_EQ(event->Instance(), nullptr);

    // Dropping a playing one-shot releases it: it plays out and then goes.
    auto beep = std::make_shared<SoundEvent>("event:/UI/Beep");
    beep->Play(false, nullptr, false);
    // A weak pointer watches the instance without keeping it alive, which would spoil the check
    // below.
    const std::weak_ptr<Engine::Audio::EventInstance> instance = beep->Instance();
    beep.reset();
    Listen(40);
    Engine::FrameLoop::Step();
    // Either outcome counts as released: the object is gone, or something still holds it but it is
    // no longer valid.
    EXPECT_TRUE(instance.expired() || !instance.lock()->IsValid());
}

TEST_F(SoundEventTest, TheSpectrumReadsZerosUntilABlockHasPassed) {
    const auto file = std::make_shared<Quorvel::SoundFile>(TonePath, false);
    file->Play(true, nullptr, false);
    const auto spectrum = Quorvel::AudioSpectrum::Create(file->Channel().get(), 512);
    // Before any audio has passed, the spectrum already has its full 512 values, all zero, and not
    // an empty list.
    EXPECT_EQ(spectrum->GetSpectrum(), std::vector<float>(512, 0.0f));
    EXPECT_EQ(spectrum->GetSpectrumMax(), 0.0f);
    Listen(8);
    spectrum->UpdateSpectrum();
    EXPECT_TRUE(spectrum->SpectrumReady());
    // The tone's amplitude is 0.5, and its strongest bin comes close to it; the tolerance allows
    // for energy spread to neighbouring bins.
    EXPECT_NEAR(spectrum->GetSpectrumMax(), 0.5f, 0.1f);
    // Takes the same channel it was created on, while the file that owns the channel is still
    // alive.
    spectrum->Destroy(file->Channel().get());
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(SoundEventTest, AControllerPlaysWithTheScreensParametersOnly) {
    WriteFile("Sounds/Loop.yaml",
              "type: SoundEventVariable\n_soundevent: \"event:/Music/Loop\"\n"
              "Parameters: [{GameScreen: Home, ParameterString: [Intensity], ParameterValue: [7]}]\n");
    const auto asset = Engine::Assets::Load<Quorvel::SoundEventVariable>("Sounds/Loop");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->EventPath, "event:/Music/Loop");
    const auto controller = Engine::GameObject::Create("Sounds")->AddComponent<Quorvel::SoundEventController>();
    controller->soundEvent = asset;

    // The asset lists no parameters for this screen, so nothing plays and the event is not even
    // created.
    controller->UpdateParameters("Shop");
    EXPECT_EQ(asset->Sound(), nullptr);
    // Home is listed: the event is made, Intensity is set to 7 and playback starts, all in this
    // one call.
    controller->UpdateParameters("Home");
    ASSERT_TRUE(asset->Sound());
    EXPECT_TRUE(asset->Sound()->IsPlaying());
    float value = 0.0f;
    float final = 0.0f;
    asset->Sound()->GetParameterValue("Intensity", value, final);
    EXPECT_EQ(value, 7.0f);
    controller->Stop();
    EXPECT_FALSE(asset->Sound()->IsPlaying());
}

// Reads before the first use answer 0 without making the event; playing twice starts it once.
TEST_F(SoundEventTest, AnAssetMakesItsEventOnFirstUseOnly) {
    WriteFile("Sounds/Loop.yaml", "type: SoundEventVariable\n_soundevent: \"event:/Music/Loop\"\n");
    const auto asset = Engine::Assets::Load<Quorvel::SoundEventVariable>("Sounds/Loop");
    ASSERT_TRUE(asset);
    ExpectIntensity(*asset, 0.0f);
    ExpectNoBeat(*asset);
    // Stop is no first use either: with no event there is nothing to stop, and none is made for
    // it.
    asset->Stop();
    EXPECT_EQ(asset->Sound(), nullptr);

    // This is the first use. Setting a parameter has to create the event, since the value needs an
    // instance to live in.
    asset->SetParameter("Intensity", 3);
    ExpectIntensity(*asset, 3.0f);
    asset->Play();
    ASSERT_TRUE(asset->Sound()->IsPlaying());
    const auto first = asset->Sound();
    // The event is already playing, so this call keeps the same object. After the Stop below, Play
    // starts it again.
    asset->Play();
    EXPECT_EQ(asset->Sound(), first);
    EXPECT_TRUE(asset->Sound()->IsPlaying());
    asset->Stop();
    EXPECT_FALSE(asset->Sound()->IsPlaying());
    asset->Play();
    EXPECT_TRUE(asset->Sound()->IsPlaying());
}

}  // namespace
}  // namespace Testing
