/*
 * Plays an event when a keyed switch goes from off to on. SetPlay compares the wanted state with
 * m_IsPlayingRender, the state last acted on, and Update repeats that check each frame.
 */
#include "game/sound/scene/StudioSoundAnimation.h"

#include "game/sound/manager/FmodManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<StudioSoundAnimation> c_StudioSoundAnimationType("Quorvel.StudioSoundAnimation");

}  // namespace

void StudioSoundAnimation::Describe(Engine::TypeBuilder<StudioSoundAnimation>& type) {
    type.Property("Play", &StudioSoundAnimation::Play, &StudioSoundAnimation::SetPlay);
    type.Field("_IsPlaying", &StudioSoundAnimation::m_IsPlaying);
}

void StudioSoundAnimation::SetPlay(bool play) {
    m_IsPlaying = play;
    // A switch that is on while the component is inactive counts as off, yet m_IsPlaying remembers
    // it.
    const bool effective = play && IsActiveAndEnabled();
    if (effective == m_IsPlayingRender) {
        return;
    }
    if (effective) {
        // Without the manager (the 2024 line before it is set up) the switch stays silent.
        if (FmodManager* manager = FmodManager::Instance()) {
            manager->PlaySound(EventReference);
        }
    }
    m_IsPlayingRender = effective;
}

void StudioSoundAnimation::Update() {
    // Catches changes that did not pass through SetPlay, such as a write to the "_IsPlaying"
    // field.
    SetPlay(m_IsPlaying);
}

void StudioSoundAnimation::OnDisable() {
    // m_IsPlaying is kept, so a switch left on plays the event again after re-enabling.
    m_IsPlayingRender = false;
}

void StudioSoundAnimation::OnDestroy() {
    m_IsPlaying = false;
    m_IsPlayingRender = false;
}

}  // namespace Quorvel
