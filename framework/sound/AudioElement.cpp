/*
 * Plays one clip through an audio source and moves its scene object between the group's folders as
 * it plays, pauses and stops. Initialize must come first, as it makes or adopts the object and its
 * source. The Update methods for fades and ramps advance a timer by the frame time but do not end
 * themselves; the caller watches the timer and calls the matching Stop method. Volumes are worked
 * out afresh from AbsoluteVolume, so a changed group volume is heard at the next update. The
 * source can be gone after Stop, and the group is held weakly, so both are tested before use.
 */
#include "framework/sound/AudioElement.h"

#include <algorithm>

#include "engine/core/time/Time.h"
#include "framework/log/QBLog.h"
#include "framework/sound/AudioGroup.h"
#include "framework/sound/AudioReference.h"
#include "framework/sound/AudioSourceInfoScript.h"

namespace ZADidaz::Sound {
namespace {

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Any mode other than 1 gives the logarithmic rolloff.
Engine::AudioRolloffMode RolloffOf(int mode) {
    return mode == 1 ? Engine::AudioRolloffMode::Linear : Engine::AudioRolloffMode::Logarithmic;
}

}  // namespace

AudioElement::AudioElement(std::shared_ptr<AudioReference> reference, Clip clip, float fadeIn, float fadeOut,
                           int rolloffMode) {
    Initialize(std::move(reference), std::move(clip), fadeIn, fadeOut, rolloffMode);
}

AudioElement::AudioElement(std::shared_ptr<AudioReference> reference, const std::shared_ptr<AudioGroup>& group,
                           Clip clip, float fadeIn, float fadeOut, int rolloffMode) {
    Initialize(std::move(reference), group, std::move(clip), fadeIn, fadeOut, rolloffMode);
}

// May run again on a used element, and then keeps the scene object and source that it still has.
// The durations are only stored here; SetFadeInDuration and SetFadeOutDuration are what switch the
// fades on.
void AudioElement::Initialize(std::shared_ptr<AudioReference> reference, Clip clip, float fadeIn, float fadeOut,
                              int rolloffMode) {
    m_Reference = std::move(reference);
    const std::string clipName = clip ? clip->Name() : std::string();
    if (!m_SceneObject) {
        m_SceneObject = Engine::GameObject::Create(clipName);
    } else if (m_SceneObject->Name() != clipName) {
        // The mismatch is only logged: the object keeps its old name and the source still takes
        // the new clip.
        QBLog::LogRed("Error", "Using an invalid audio element " + m_SceneObject->Name());
    }
    if (!m_Source) {
        if (!m_SceneObject->GetComponent<AudioSourceInfoScript>()) {
            m_SceneObject->AddComponent<AudioSourceInfoScript>();
        }
        m_Source = m_SceneObject->GetOrAddComponent<Engine::AudioSource>();
    }
    m_Source->SetPlayOnAwake(false);
    m_Source->SetRolloffMode(RolloffOf(rolloffMode));
    m_Source->SetClip(clip.Get());
    m_FadeInDuration = fadeIn;
    m_FadeOutDuration = fadeOut;
    m_Source->SetVolume(AbsoluteVolume());
}

void AudioElement::Initialize(std::shared_ptr<AudioReference> reference, const std::shared_ptr<AudioGroup>& group,
                              Clip clip, float fadeIn, float fadeOut, int rolloffMode) {
    if (!group) {
        QBLog::LogRed("Error", "AudioElement.Initialize AudioGroup is null");
        return;
    }
    // Looks for an object of this clip's name that an earlier Stop left under "Loaded", so that it
    // is used again instead of a second one being made.
    if (!m_SceneObject && clip && group->LoadedRoot()) {
        for (Engine::Transform* child : group->LoadedRoot()->Children()) {
            if (child->GetGameObject()->Name() == clip->Name()) {
                m_SceneObject = child->GetGameObject();
                break;
            }
        }
    }
    Initialize(std::move(reference), clip, fadeIn, fadeOut, rolloffMode);
    const std::shared_ptr<AudioGroup> current = Group();
    // AddElement does not check for duplicates, so an element that is already in this group must
    // not be added again.
    if (group != current) {
        if (current) {
            current->RemoveElement(this);
        }
        m_Group = group;
        group->AddElement(std::static_pointer_cast<AudioElement>(shared_from_this()));
    }
    m_SceneObject->GetTransform()->SetParent(group->LoadedRoot(), false);
    m_SceneObject->GetTransform()->SetLocalPosition({0, 0, 0});
}

// False for an object that Setup3dSound has put under some other parent. Play and Pause rely on
// this to leave such an object where it is.
bool AudioElement::HasGroupRootAsParent() const {
    const std::shared_ptr<AudioGroup> group = Group();
    if (!m_SceneObject || !group) {
        return false;
    }
    const Engine::Transform* parent = m_SceneObject->GetTransform()->ParentOrNull();
    return parent && (parent == group->EmptyRoot() || parent == group->LoadedRoot() || parent == group->PlayingRoot() ||
                      parent == group->PausedRoot());
}

void AudioElement::MoveUnder(Engine::Transform* folder) {
    if (m_SceneObject && folder) {
        m_SceneObject->GetTransform()->SetParent(folder, false);
    }
}

// Starts the clip at m_StartTime, or resumes it after Pause. Resuming keeps the source's position
// and volume, so a new start time has no effect until the element is played from a stop.
void AudioElement::Play() {
    const std::shared_ptr<AudioGroup> group = Group();
    if (group && m_SceneObject && HasGroupRootAsParent()) {
        MoveUnder(group->PlayingRoot());
    }
    if (m_Source && !m_IsPaused) {
        m_Source->SetVolume(AbsoluteVolume());
        m_Source->SetTime(m_StartTime);
        m_Source->Play();
    } else if (m_Source) {
        m_Source->UnPause();
        m_IsPaused = false;
    }
    m_WasPlaying = true;
}

void AudioElement::Pause() {
    const std::shared_ptr<AudioGroup> group = Group();
    if (group && m_SceneObject && HasGroupRootAsParent()) {
        MoveUnder(group->PausedRoot());
    }
    if (m_Source) {
        m_Source->Pause();
    }
    m_IsPaused = true;
}

// Without m_DestroyOnStop the object and source are kept for the next Play. With it, and with a
// group but no m_UnloadOnStop, only the components go and the named object stays. Otherwise the
// whole object goes and the element leaves its group.
void AudioElement::Stop() {
    if (m_Source) {
        m_Source->Stop();
    }
    if (m_SceneObject) {
        const std::shared_ptr<AudioGroup> group = Group();
        if (m_DestroyOnStop) {
            if (!m_UnloadOnStop && group) {
                // The object waits under "Loaded" with its clip's name; a later initialisation gives it a new source.
                if (auto* info = m_SceneObject->GetComponent<AudioSourceInfoScript>().Get()) {
                    Engine::DestroyImmediate(info);
                }
                if (m_Source) {
                    Engine::DestroyImmediate(m_Source.Get());
                }
                m_Source = nullptr;
            } else {
                Engine::DestroyImmediate(m_SceneObject.Get());
                m_SceneObject = nullptr;
                m_Source = nullptr;
                if (group) {
                    group->RemoveElement(this);
                    m_Group.reset();
                }
            }
        }
        // Unlike Play and Pause, this does not ask where the object sits, so a 3D sound under a
        // foreign parent comes back to its group here.
        if (m_SceneObject && group) {
            MoveUnder(group->LoadedRoot());
        }
    }
    m_IsPaused = false;
    m_WasPlaying = false;
}

void AudioElement::UpdateUsualFadeAndVolume() {
    if (!m_Source) {
        return;
    }
    const Clip clip = GetClip();
    const float length = clip ? clip->Length() : 0.0f;
    const float position = Time();
    const float absolute = AbsoluteVolume();
    // The fade-out is tested first and wins where the two overlap. In a 3 s clip with 2 s fades,
    // position 1.5 is 0.5 s into the fade-out, which starts at 1.0, so `into` is 0.25 and the
    // volume is 75% of the absolute one.
    if (m_MustFadeOut && position >= length - m_FadeOutDuration) {
        const float into = (position - (length - m_FadeOutDuration)) / m_FadeOutDuration;
        m_Source->SetVolume(absolute * (1.0f - Clamp01(into)));
        // A fade tied to the position ends a running volume ramp, as both would write the source's
        // volume.
        m_ChangingVolume = false;
    } else if (m_MustFadeIn && position <= m_FadeInDuration) {
        m_Source->SetVolume(absolute * Clamp01(position / m_FadeInDuration));
        // While a ramp runs outside the fades, the volume is left to UpdateChangeVolume.
        m_ChangingVolume = false;
    } else if (!m_ChangingVolume) {
        m_Source->SetVolume(absolute);
    }
}

// Counts on m_FadeTimer being 0 at the start, which the two Stop methods for one-shot fades
// restore. One second into a 4 s fade gives a quarter of the volume; the clamp holds it at full
// once the timer runs over.
void AudioElement::UpdateFadeInOnce() {
    m_FadeTimer += Engine::Time::Delta();
    SetSourceVolume(AbsoluteVolume() * Clamp01(m_FadeTimer / m_FadeOnceDuration));
}

void AudioElement::StopFadeInOnce() {
    m_FadeTimer = 0.0f;
    m_Fading = false;
    SetSourceVolume(AbsoluteVolume());
}

void AudioElement::UpdateFadeOutOnce() {
    m_FadeTimer += Engine::Time::Delta();
    SetSourceVolume(AbsoluteVolume() * (1.0f - Clamp01(m_FadeTimer / m_FadeOnceDuration)));
}

void AudioElement::StopFadeOutOnce() {
    m_FadeTimer = 0.0f;
    m_Fading = false;
    // Must come before Stop, which may drop the source. A source that is kept stays at 0 until
    // Play or an update writes its volume again.
    SetSourceVolume(0.0f);
    Stop();
}

void AudioElement::SettingForVolumeChanged(float newVolume, float changeDuration) {
    m_ChangeVolumeTimer = 0.0f;
    m_ChangeVolumeDuration = changeDuration;
    m_ChangingVolume = true;
    // Has to be read before m_Volume changes, or the ramp would start at its own target. With a
    // group volume of 0.5, going from 1.0 to 0.4 over 2 s ramps the source from 0.5 to 0.2 and
    // passes 0.35 after 1 s.
    m_OldVolume = AbsoluteVolume();
    m_Volume = newVolume;
}

void AudioElement::UpdateChangeVolume() {
    m_ChangeVolumeTimer += Engine::Time::Delta();
    const float progress = Clamp01(m_ChangeVolumeTimer / m_ChangeVolumeDuration);
    // The target is read again on each call, so a group volume that changes during the ramp bends
    // it towards the new value.
    SetSourceVolume(m_OldVolume + (AbsoluteVolume() - m_OldVolume) * progress);
}

void AudioElement::StopChangeVolume() {
    m_ChangeVolumeTimer = 0.0f;
    m_ChangingVolume = false;
    SetSourceVolume(AbsoluteVolume());
}

void AudioElement::FollowTransform() {
    if (m_TransformToFollow && m_SceneObject) {
        m_SceneObject->GetTransform()->SetPosition(m_TransformToFollow->Position());
    }
}

// A parent outside the group's folders also keeps Play and Pause from moving the object, until
// Stop takes it back.
void AudioElement::Setup3dSound(bool continueToFollow, Engine::Transform* transformToFollow,
                                Engine::Transform* parent) {
    m_TransformToFollow = transformToFollow;
    m_ContinueAfterObjectFollowedDestruction = continueToFollow;
    m_Is3D = true;
    if (m_SceneObject) {
        m_SceneObject->GetTransform()->SetParent(parent, false);
    }
}

void AudioElement::ClearFollow() {
    m_Is3D = false;
    m_TransformToFollow = nullptr;
}

// Zero or less switches the fade off, which also keeps UpdateUsualFadeAndVolume from dividing by
// that duration.
void AudioElement::SetFadeInDuration(float seconds) {
    m_FadeInDuration = seconds;
    m_MustFadeIn = seconds > 0.0f;
}

void AudioElement::SetFadeOutDuration(float seconds) {
    m_FadeOutDuration = seconds;
    m_MustFadeOut = seconds > 0.0f;
}

AudioElement::Clip AudioElement::GetClip() const {
    return m_Source ? m_Source->Clip() : Clip();
}

void AudioElement::SetClip(Engine::AudioClip* clip) {
    if (m_Source) {
        m_Source->SetClip(clip);
    }
}

float AudioElement::Time() const {
    return m_Source ? m_Source->Time() : 0.0f;
}

void AudioElement::SetTime(float seconds) {
    if (m_Source) {
        m_Source->SetTime(seconds);
    }
}

bool AudioElement::Loop() const {
    return m_Source && m_Source->Loop();
}

void AudioElement::SetLoop(bool loop) {
    if (m_Source) {
        m_Source->SetLoop(loop);
    }
}

bool AudioElement::Mute() const {
    return m_Source && m_Source->Mute();
}

void AudioElement::SetMute(bool mute) {
    if (m_Source) {
        m_Source->SetMute(mute);
    }
}

float AudioElement::Pitch() const {
    return m_Source ? m_Source->Pitch() : 0.0f;
}

void AudioElement::SetPitch(float pitch) {
    if (m_Source) {
        m_Source->SetPitch(pitch);
    }
}

int AudioElement::Priority() const {
    return m_Source ? m_Source->Priority() : 0;
}

void AudioElement::SetPriority(int priority) {
    if (m_Source) {
        m_Source->SetPriority(priority);
    }
}

float AudioElement::SourceVolume() const {
    return m_Source ? m_Source->Volume() : 0.0f;
}

// Writes the source alone and leaves m_Volume as it is, so the next UpdateUsualFadeAndVolume
// outside a ramp overwrites it.
void AudioElement::SetSourceVolume(float volume) {
    if (m_Source) {
        m_Source->SetVolume(volume);
    }
}

// Asks the source itself. m_WasPlaying, by contrast, stays set when a clip runs out by itself,
// until Stop clears it.
bool AudioElement::IsPlaying() const {
    return m_Source && m_Source->IsPlaying();
}

// An own volume of 0.8 in a group at 0.5 gives 0.4; without a group, or once it has gone, the own
// volume counts alone.
float AudioElement::AbsoluteVolume() const {
    const std::shared_ptr<AudioGroup> group = Group();
    return group ? m_Volume * group->Volume() : m_Volume;
}

}  // namespace ZADidaz::Sound
