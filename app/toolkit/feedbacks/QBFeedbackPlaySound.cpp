/*
 * Plays a sound as one step of a feedback sequence: it draws a volume, places the sound at a
 * target if one is set, and then takes over the clip's length as its own duration.
 */
#include "app/toolkit/feedbacks/QBFeedbackPlaySound.h"

#include "app/template/sound/AudioPlayer.h"
#include "engine/core/math/Random.h"

namespace QBGame::Feedbacks {
namespace {

const Engine::Registered<QBFeedbackPlaySound> c_QBFeedbackPlaySoundType;

}  // namespace

void QBFeedbackPlaySound::Describe(Engine::TypeBuilder<QBFeedbackPlaySound>& type) {
    type.Field("Bundle", &QBFeedbackPlaySound::Bundle);
    type.Field("SoundPath", &QBFeedbackPlaySound::SoundPath);
    type.Field("MinVolume", &QBFeedbackPlaySound::MinVolume);
    type.Field("MaxVolume", &QBFeedbackPlaySound::MaxVolume);
    type.Field("Loop", &QBFeedbackPlaySound::Loop);
    type.Field("SoundTarget", &QBFeedbackPlaySound::SoundTarget);
}

void QBFeedbackPlaySound::CustomPlayFeedback(Engine::Vector3 /*position*/, float feedbacksIntensity) {
    const float intensity = Timing().ConstantIntensity ? 1.0f : feedbacksIntensity;
    // Bounds of 0.5 and 1.0 at intensity 0.5 give a volume between 0.25 and 0.5.
    m_LastVolume = Engine::Random::Range(MinVolume, MaxVolume) * intensity;
    // Stays empty without a target, so no position is passed on.
    std::optional<Engine::Vector3> position3D;
    if (SoundTarget) {
        position3D = SoundTarget->Position();
    }
    const Engine::Ref<Engine::AudioSource> source = Sound::AudioPlayer::PlaySound(
        ZADidaz::ReferenceKey(Bundle), SoundPath, position3D, {}, m_LastVolume, Loop, GetEdition());
    // Without a source or a clip the earlier duration stays.
    if (source && source->Clip()) {
        SetFeedbackDuration(source->Clip()->Length());
    }
}

}  // namespace QBGame::Feedbacks
