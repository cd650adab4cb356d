/*
 * Wraps one event instance and, on request, an analyser on that instance's channel group. Play
 * starts the instance directly, while PlayAsync runs a coroutine that also waits for the channel
 * group, which the analyser needs. Operations check m_Instance before using it, so an object whose
 * creation error was logged can still be called. Destroy may run more than once, since it returns
 * when the instance is already gone.
 */
#include "game/sound/events/SoundEvent.h"

#include "engine/audio/events/EventInstance.h"
#include "engine/audio/events/EventParameter.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/core/log/Log.h"

namespace Quorvel {
namespace {

bool Is2024(Engine::Edition edition) {
    return edition == Engine::Edition::ZR2024;
}

}  // namespace

SoundEvent::SoundEvent(const std::string& eventPath, bool createAudioSpectrum) {
    try {
        auto timelineInfo = std::make_shared<TimelineInfo>();
        // Created before any member is assigned, so that an exception here leaves them all at
        // their empty defaults.
        auto instance = Engine::Audio::SoundEvents::Instance().CreateInstance(eventPath);
        instance->UserData = timelineInfo;
        m_TimelineInfo = std::move(timelineInfo);
        m_Instance = std::move(instance);
        m_EventRef = eventPath;
        m_CreateAudioSpectrum = createAudioSpectrum && !Is2024(m_Edition);
    } catch (const std::exception& error) {
        if (Is2024(m_Edition)) {
            throw;
        }
        Engine::Log::Exception(error);
    }
}

SoundEvent::SoundEvent(const Engine::Audio::EventReference& event, bool createAudioSpectrum) {
    try {
        // An event given by reference records neither a path nor a timeline, so EventRef stays
        // empty.
        m_Instance = Engine::Audio::SoundEvents::Instance().CreateInstance(event);
        m_CreateAudioSpectrum = createAudioSpectrum && !Is2024(m_Edition);
    } catch (const std::exception& error) {
        if (Is2024(m_Edition)) {
            throw;
        }
        Engine::Log::Exception(error);
    }
}

SoundEvent::~SoundEvent() {
    // Inside a destructor the virtual call resolves to this class's own Destroy.
    Destroy();
}

void SoundEvent::Play(bool /*loop*/, Group /*group*/, bool /*halfSpectrum*/) {
    if (m_Instance) {
        m_Instance->Start();
    }
    m_IsPlaying = true;
}

Engine::Routine SoundEvent::PlayAsync(bool /*loop*/, Group /*group*/, bool halfSpectrum) {
    // The weak reference lets the sound go while the routine waits. It is empty when no shared_ptr
    // owns the object, and the routine then ends without starting anything.
    return RunPlayAsync(weak_from_this(), halfSpectrum);
}

// Static and with its arguments by value, so the coroutine frame holds its own copies and never
// relies on `this`, which may be gone after a suspension.
Engine::Routine SoundEvent::RunPlayAsync(std::weak_ptr<Sound> self, bool halfSpectrum) {
    auto event = std::static_pointer_cast<SoundEvent>(self.lock());
    if (!event) {
        co_return;
    }
    if (Is2024(event->m_Edition)) {
        event.reset();
        co_await Engine::NextFrame();
        co_return;
    }
    if (event->m_Instance) {
        event->m_Instance->Start();
    }
    event->m_IsPlaying = true;
    // The group is known once the instance has started; wait for it frame by frame.
    while (!event->m_ChannelGroup) {
        if (event->m_Instance) {
            event->m_ChannelGroup = event->m_Instance->Group();
        }
        if (event->m_ChannelGroup) {
            break;
        }
        // Dropped before each wait, since a strong reference held in the frame would keep the
        // sound alive. Locking again afterwards shows whether it still exists.
        event.reset();
        co_await Engine::NextFrame();
        event = std::static_pointer_cast<SoundEvent>(self.lock());
        if (!event) {
            co_return;
        }
    }
    // Placed after the wait because CreateAudioSpectrum returns early without a channel group. A
    // full spectrum asks for 2048 bins here.
    if (event->m_CreateAudioSpectrum) {
        event->CreateAudioSpectrum(SpectrumBins(halfSpectrum));
    }
}

void SoundEvent::Stop() {
    m_IsPlaying = false;
    // The analyser goes at once, so GetSpectrum gives null even while the sound is still fading
    // out.
    if (m_CreateAudioSpectrum) {
        DestroyAudioSpectrum();
    }
    if (m_Instance) {
        m_Instance->Stop(Engine::Audio::StopMode::AllowFadeOut);
    }
}

void SoundEvent::Pause(bool pause) {
    if (m_Instance) {
        m_Instance->SetPaused(pause);
    }
}

void SoundEvent::Destroy() {
    if (!m_Instance) {
        return;
    }
    // Comes first because the analyser has to be taken out of the chain of m_ChannelGroup, which
    // is reset last.
    DestroyAudioSpectrum();
    m_Instance->UserData.reset();
    m_TimelineInfo.reset();
    m_Instance->Release();
    m_Instance.reset();
    m_ChannelGroup.reset();
}

void SoundEvent::CreateAudioSpectrum(int bins) {
    // Recorded even when no analyser can be made, so FreqBins reports the last requested count.
    m_FreqBins = bins;
    if (!m_ChannelGroup || Is2024(m_Edition)) {
        return;
    }
    // Removing the earlier analyser first keeps this object from having two in the chain.
    DestroyAudioSpectrum();
    m_AudioSpectrum = AudioSpectrum::Create(m_ChannelGroup.get(), bins);
}

const std::vector<float>* SoundEvent::GetSpectrum() {
    return m_AudioSpectrum ? m_AudioSpectrum->ReadLatest() : nullptr;
}

void SoundEvent::DestroyAudioSpectrum() {
    if (!m_AudioSpectrum) {
        return;
    }
    m_AudioSpectrum->Destroy(m_ChannelGroup.get());
    m_AudioSpectrum.reset();
}

void SoundEvent::SetParameterValue(const std::string& name, float value) {
    if (m_Instance) {
        m_Instance->SetParameter(name, value);
    }
}

void SoundEvent::GetParameterValue(const std::string& name, float& value, float& finalValue) const {
    value = 0.0f;
    finalValue = 0.0f;
    if (!m_Instance) {
        return;
    }
    if (const Engine::Audio::EventParameter* parameter = m_Instance->FindParameter(name)) {
        value = parameter->Value;
        finalValue = parameter->FinalValue;
    }
}

bool SoundEvent::GetBeatTime(float& sinceLastBeat, float& beforeNextBeat) const {
    sinceLastBeat = 0.0f;
    beforeNextBeat = 0.0f;
    // The record has no tempo until a beat handler fills it, and none is registered.
    return false;
}

}  // namespace Quorvel
