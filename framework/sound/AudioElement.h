#pragma once

#include <memory>

#include "engine/audio/scene/AudioClip.h"
#include "engine/audio/scene/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "framework/object/QBObject.h"

namespace ZADidaz::Sound {

class AudioGroup;
class AudioReference;

/// One playable sound: a scene object named after its clip, with an audio source, its group, the clip reference that
/// made it, its stop flags, and the shaping of its volume: fades over the clip's first and last seconds, one-shot
/// fades and volume ramps that the sound manager drives. The sound manager's pool makes and keeps it. Main thread
/// only.
class AudioElement : public QBObject {
public:
    using Clip = Engine::Ref<Engine::AudioClip>;

    AudioElement(std::shared_ptr<AudioReference> reference, Clip clip, float fadeIn, float fadeOut, int rolloffMode);
    AudioElement(std::shared_ptr<AudioReference> reference, const std::shared_ptr<AudioGroup>& group, Clip clip,
                 float fadeIn, float fadeOut, int rolloffMode);

    void Initialize(std::shared_ptr<AudioReference> reference, Clip clip, float fadeIn, float fadeOut, int rolloffMode);
    /// Without a group this logs and does nothing.
    void Initialize(std::shared_ptr<AudioReference> reference, const std::shared_ptr<AudioGroup>& group, Clip clip,
                    float fadeIn, float fadeOut, int rolloffMode);

    void Play();
    void Pause();
    void Stop();

    /// The fades tied to the playback position, or the plain volume; every frame while no one-shot fade runs.
    void UpdateUsualFadeAndVolume();
    void UpdateFadeInOnce();
    void StopFadeInOnce();
    void UpdateFadeOutOnce();
    /// Silences and stops the element.
    void StopFadeOutOnce();
    void UpdateChangeVolume();
    void StopChangeVolume();
    void SettingForVolumeChanged(float newVolume, float changeDuration);
    void FollowTransform();
    /// Keeps the local placement under the new parent, not the world position.
    void Setup3dSound(bool continueToFollow, Engine::Transform* transformToFollow, Engine::Transform* parent);
    /// What releasing an element forgets about the object it followed.
    void ClearFollow();

    float FadeInDuration() const { return m_FadeInDuration; }
    void SetFadeInDuration(float seconds);
    float FadeOutDuration() const { return m_FadeOutDuration; }
    void SetFadeOutDuration(float seconds);
    bool MustFadeIn() const { return m_MustFadeIn; }
    bool MustFadeOut() const { return m_MustFadeOut; }

    float FadeOnceDuration() const { return m_FadeOnceDuration; }
    void SetFadeOnceDuration(float seconds) { m_FadeOnceDuration = seconds; }
    float ChangeVolumeDuration() const { return m_ChangeVolumeDuration; }
    void SetChangeVolumeDuration(float seconds) { m_ChangeVolumeDuration = seconds; }
    float FadeTimer() const { return m_FadeTimer; }
    void SetFadeTimer(float seconds) { m_FadeTimer = seconds; }
    float ChangeVolumeTimer() const { return m_ChangeVolumeTimer; }
    void SetChangeVolumeTimer(float seconds) { m_ChangeVolumeTimer = seconds; }
    bool Fading() const { return m_Fading; }
    void SetFading(bool fading) { m_Fading = fading; }
    bool ChangingVolume() const { return m_ChangingVolume; }
    void SetChangingVolume(bool changing) { m_ChangingVolume = changing; }
    bool WasPlaying() const { return m_WasPlaying; }
    void SetWasPlaying(bool wasPlaying) { m_WasPlaying = wasPlaying; }
    float StartTime() const { return m_StartTime; }
    void SetStartTime(float seconds) { m_StartTime = seconds; }
    float WaitingTime() const { return m_WaitingTime; }
    void SetWaitingTime(float seconds) { m_WaitingTime = seconds; }
    Engine::Transform* TransformToFollow() const { return m_TransformToFollow.Get(); }
    void SetTransformToFollow(Engine::Transform* transform) { m_TransformToFollow = transform; }
    bool ContinueAfterObjectFollowedDestruction() const { return m_ContinueAfterObjectFollowedDestruction; }
    void SetContinueAfterObjectFollowedDestruction(bool keep) { m_ContinueAfterObjectFollowedDestruction = keep; }
    bool PlayInTimelessReplay() const { return m_PlayInTimelessReplay; }
    void SetPlayInTimelessReplay(bool play) { m_PlayInTimelessReplay = play; }
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }
    bool UnloadClipOnStop() const { return m_UnloadOnStop; }
    void SetUnloadClipOnStop(bool unload) { m_UnloadOnStop = unload; }
    bool DestroySourceOnStop() const { return m_DestroyOnStop; }
    void SetDestroySourceOnStop(bool destroy) { m_DestroyOnStop = destroy; }
    bool Is3D() const { return m_Is3D; }
    bool IsPaused() const { return m_IsPaused; }

    const std::shared_ptr<AudioReference>& Reference() const { return m_Reference; }
    Engine::AudioSource* Source() const { return m_Source.Get(); }
    Engine::GameObject* SceneObject() const { return m_SceneObject.Get(); }
    /// Setting it leaves the groups' member lists alone.
    std::shared_ptr<AudioGroup> Group() const { return m_Group.lock(); }
    void SetGroup(const std::shared_ptr<AudioGroup>& group) { m_Group = group; }

    /// The audio source's; without one a read gives none, 0 or false and a write does nothing.
    Clip GetClip() const;
    void SetClip(Engine::AudioClip* clip);
    float Time() const;
    void SetTime(float seconds);
    bool Loop() const;
    void SetLoop(bool loop);
    bool Mute() const;
    void SetMute(bool mute);
    float Pitch() const;
    void SetPitch(float pitch);
    int Priority() const;
    void SetPriority(int priority);
    float SourceVolume() const;
    void SetSourceVolume(float volume);
    bool IsPlaying() const;

    /// The own volume times the group's.
    float AbsoluteVolume() const;
    /// Whether the scene object sits under one of its group's four folders.
    bool HasGroupRootAsParent() const;

private:
    void MoveUnder(Engine::Transform* folder);

    Engine::Ref<Engine::GameObject> m_SceneObject;
    Engine::Ref<Engine::AudioSource> m_Source;
    // The manager's group table owns the groups, and a group its members.
    std::weak_ptr<AudioGroup> m_Group;
    std::shared_ptr<AudioReference> m_Reference;
    bool m_DestroyOnStop = false;
    bool m_UnloadOnStop = false;
    bool m_Fading = false;
    bool m_ChangingVolume = false;
    bool m_WasPlaying = false;
    bool m_MustFadeIn = false;
    bool m_MustFadeOut = false;
    bool m_PlayInTimelessReplay = false;
    float m_FadeOnceDuration = 0.0f;
    float m_FadeInDuration = 0.0f;
    float m_FadeOutDuration = 0.0f;
    float m_ChangeVolumeDuration = 0.0f;
    float m_FadeTimer = 0.0f;
    float m_ChangeVolumeTimer = 0.0f;
    float m_Volume = 1.0f;
    float m_OldVolume = 1.0f;
    float m_StartTime = 0.0f;
    float m_WaitingTime = 0.0f;
    Engine::Ref<Engine::Transform> m_TransformToFollow;
    bool m_Is3D = false;
    bool m_ContinueAfterObjectFollowedDestruction = false;
    bool m_IsPaused = false;
};

}  // namespace ZADidaz::Sound
