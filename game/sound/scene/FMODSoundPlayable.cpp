/*
 * Turns clips on a timeline track into playing sound events. The track first hands its bound
 * object and the clip to the clip asset, whose CreatePlayable takes the event from that object's
 * StudioSound and copies the settings into a new behaviour. The behaviour then follows the
 * timeline's callbacks: it may preload samples on creation, starts the event on play, and stops it
 * on pause when StopAtPause is set. Event description and instance are shared between those
 * callbacks, and each is checked for validity before it is used again.
 */
#include "game/sound/scene/FMODSoundPlayable.h"

#include "engine/animation/timelines/PlayableDirector.h"
#include "engine/audio/events/EventDescription.h"
#include "engine/audio/events/EventInstance.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/core/log/Log.h"
#include "game/sound/scene/StudioSound.h"

namespace Quorvel {
namespace {

const Engine::Registered<FmodParameterReference> c_ParameterReferenceType("Quorvel.FmodParameterReference");
const Engine::Registered<FMODSoundPlayable> c_PlayableType("Quorvel.FMODSoundPlayable");
const Engine::Registered<FMODSoundTrack> c_TrackType("Quorvel.FMODSoundTrack");

constexpr const char* c_DefaultName = "FMODSoundPlayable";

Engine::Audio::SoundEvents& Studio() {
    return Engine::Audio::SoundEvents::Instance();
}

}  // namespace

void FmodParameterReference::Describe(Engine::TypeBuilder<FmodParameterReference>& type) {
    type.Field("Name", &FmodParameterReference::Name);
    type.Field("Value", &FmodParameterReference::Value);
}

void FMODSoundPlayable::Describe(Engine::TypeBuilder<FMODSoundPlayable>& type) {
    type.Field("EventLength", &FMODSoundPlayable::EventLength);
    type.Field("EventReference", &FMODSoundPlayable::EventReference);
    type.Field("Params", &FMODSoundPlayable::Params);
    type.Field("AllowFadeout", &FMODSoundPlayable::AllowFadeout);
    type.Field("TriggerOnce", &FMODSoundPlayable::TriggerOnce);
    type.Field("Preload", &FMODSoundPlayable::Preload);
    type.Field("StopAtPause", &FMODSoundPlayable::StopAtPause);
}

// EventLength counts once the asset has an event; until then the base class decides the length.
double FMODSoundPlayable::Duration() const {
    return EventReference.IsNull() ? PlayableAsset::Duration() : EventLength;
}

std::shared_ptr<Engine::PlayableBehaviour> FMODSoundPlayable::CreatePlayable(Engine::PlayableDirector& /*director*/) {
    auto behaviour = std::make_shared<FMODSoundPlayableBehavior>();
    std::string name = c_DefaultName;
    if (TrackTargetObject) {
        const Engine::Ref<StudioSound> sound = TrackTargetObject->GetComponent<StudioSound>();
        if (!sound) {
            // The behaviour is still built, but its event reference stays unset, so Play returns
            // without a sound.
            Engine::Log::Error("Add component Studio Sound on the gameobject !", TrackTargetObject.Get());
        } else if (!sound->EventReference.IsNull()) {
            // Stored on the asset as well as on the behaviour, because Duration tests the asset's
            // own reference.
            EventReference = sound->EventReference;
            behaviour->EventReference = sound->EventReference;
            const std::string text = EventReference.ToString();
            // Keeps what follows the last slash: "event:/UI/Click" becomes "Click". Without a
            // slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is kept.
            name = text.substr(text.rfind('/') + 1);
        }
    }
    if (OwningClip != nullptr) {
        OwningClip->displayName = name;
    }
    behaviour->TrackTargetObject = TrackTargetObject;
    behaviour->OwningClip = OwningClip;
    behaviour->AllowFadeout = AllowFadeout;
    behaviour->TriggerOnce = TriggerOnce;
    behaviour->Preload = Preload;
    // The list is copied, so later changes to the asset's Params do not reach a behaviour that
    // already exists.
    behaviour->Params = Params;
    behaviour->StopAtPause = StopAtPause;
    return behaviour;
}

std::shared_ptr<Engine::PlayableBehaviour> FMODSoundTrack::CreatePlayable(Engine::PlayableDirector& director,
                                                                          Engine::TimelineClip& clip) {
    // Both fields have to be set before the base call below, since
    // FMODSoundPlayable::CreatePlayable reads them. Clips with another kind of asset go straight
    // to the base class.
    if (const Engine::Ref<FMODSoundPlayable> playable = clip.asset.As<FMODSoundPlayable>()) {
        playable->TrackTargetObject = director.GetGenericBinding(*this).As<Engine::GameObject>();
        playable->OwningClip = &clip;
    }
    return TrackAsset::CreatePlayable(director, clip);
}

void FMODSoundPlayableBehavior::OnPlayableCreate() {
    // Without Preload the event is looked up by the first Play instead.
    if (!Preload || EventReference.IsNull()) {
        return;
    }
    // Loading is complete on return here, so there is no loading state to wait out.
    Lookup();
    if (m_EventDescription) {
        m_EventDescription->LoadSampleData();
        Studio().Update();
    }
}

void FMODSoundPlayableBehavior::OnBehaviourPause() {
    if (StopAtPause) {
        Stop();
    }
}

void FMODSoundPlayableBehavior::OnPlayableDestroy() {
    if (Preload && m_EventDescription) {
        m_EventDescription->UnloadSampleData();
    }
}

// Failure is logged and leaves the description null, so callers test the pointer and need no
// handler of their own.
void FMODSoundPlayableBehavior::Lookup() {
    try {
        m_EventDescription = Studio().GetEventDescription(EventReference);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error);
        m_EventDescription.reset();
    }
}

void FMODSoundPlayableBehavior::Play() {
    // m_HasTriggered is set only after Start, so an attempt that fails on the way does not use up
    // a TriggerOnce clip.
    if ((TriggerOnce && m_HasTriggered) || EventReference.IsNull()) {
        return;
    }
    // A description found earlier can have turned invalid since, which calls for a fresh lookup.
    if (!m_EventDescription || !m_EventDescription->IsValid()) {
        Lookup();
        if (!m_EventDescription) {
            return;
        }
    }
    const bool oneShot = m_EventDescription->IsOneShot();
    if (m_Instance && !m_Instance->IsValid()) {
        m_Instance.reset();
    }
    if (oneShot && m_Instance) {
        // Every play of a one-shot gets an instance of its own; the old one plays out.
        m_Instance->Release();
        m_Instance.reset();
    }
    // An event that is not a one-shot keeps its valid instance, and Start is called on that same
    // instance again.
    if (!m_Instance) {
        m_Instance = Studio().CreateInstance(m_EventDescription);
        if (!m_Instance) {
            return;
        }
    }
    // Applied before Start so that the sound begins with these values, and again on each play
    // because an instance may be new.
    for (const FmodParameterReference& parameter : Params) {
        m_Instance->SetParameter(parameter.Name, parameter.Value);
    }
    m_Instance->Start();
    m_HasTriggered = true;
}

void FMODSoundPlayableBehavior::Stop() {
    if (!m_Instance || !m_Instance->IsValid()) {
        // An invalid instance is only dropped; there is nothing left to stop or release.
        m_Instance.reset();
        return;
    }
    m_Instance->Stop(AllowFadeout ? Engine::Audio::StopMode::AllowFadeOut : Engine::Audio::StopMode::Immediate);
    m_Instance->Release();
    // Clearing the pointer makes the next Play create a new instance. It also makes IsPlaying
    // false at once, even while a permitted fade-out is still heard.
    m_Instance.reset();
}

bool FMODSoundPlayableBehavior::IsPlaying() const {
    return m_Instance && m_Instance->IsValid() &&
           m_Instance->GetPlaybackState() != Engine::Audio::PlaybackState::Stopped;
}

}  // namespace Quorvel
