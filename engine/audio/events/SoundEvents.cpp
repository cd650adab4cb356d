/*
 * Keeps the loaded banks, the tree of buses, the global parameters and the list of live instances.
 * Loading a bank turns its definitions into shared descriptions; an instance is created from a
 * description and joins the list, which shares its ownership with the callers. Update then
 * advances parameters and instances by mixer time and removes those that are finished. It runs at
 * the end of each frame once the system exists, and also when a bank is unloaded.
 */
#include "engine/audio/events/SoundEvents.h"

#include <fmt/format.h>

#include <utility>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/content/Assets.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/Frame.h"
#include "engine/core/object/ProcessState.h"

namespace Engine::Audio {
namespace {

constexpr std::string_view c_BankFolder = "Sounds/Banks";
constexpr std::string_view c_TopBus = "bus:/";

struct SoundEventsHolder {
    std::unique_ptr<SoundEvents> System;
};

// Looks into the holder instead of calling Instance(), so that the end of a frame does not create
// the system and load banks for a program that plays no events.
const FrameHook c_SoundEventsFrameHook(FramePhase::End, [] {
    if (const auto& system = ProcessState<SoundEventsHolder>().System) {
        system->Update();
    }
});

}  // namespace

SoundEvents& SoundEvents::Instance() {
    auto& system = ProcessState<SoundEventsHolder>().System;
    if (!system) {
        system = std::make_unique<SoundEvents>();
    }
    return *system;
}

SoundEvents::SoundEvents() : m_UpdatedAt(MainMixer().DspClock()) {
    // The top bus has to exist before a bank is loaded: GetBus climbs towards it, and would call
    // itself without end if it were missing.
    m_Buses.emplace(c_TopBus, MainMixer().CreateGroup(std::string(c_TopBus)));
    for (const std::string& path : Assets::PathsBelow(c_BankFolder)) {
        if (const Ref<SoundBank> bank = Assets::Load<SoundBank>(path); bank && bank->LoadAtStart) {
            // LoadBank expects the name without the folder and its slash, so "Sounds/Banks/UI"
            // becomes "UI".
            LoadBank(path.substr(c_BankFolder.size() + 1));
        }
    }
}

SoundEvents::~SoundEvents() {
    // Holders can keep instances longer than the system lives, and each instance has a raw pointer
    // to it.
    for (const auto& instance : m_Instances) {
        instance->Invalidate();
    }
}

void SoundEvents::LoadBank(const std::string& name, bool loadSamples) {
    if (!HasBankLoaded(name)) {
        const Ref<SoundBank> bank = Assets::Load<SoundBank>(fmt::format("{}/{}", c_BankFolder, name));
        if (!bank) {
            throw SoundEventError(fmt::format("The sound bank \"{}\" cannot be loaded", name));
        }
        for (const auto& [path, volume] : bank->BusVolumes) {
            // Buses are shared between banks, so the bank loaded last decides the volume.
            GetBus(path)->SetVolume(volume);
        }
        for (const EventParameter& parameter : bank->Parameters) {
            // A parameter that an earlier bank declared keeps its range and its current value.
            m_Parameters.try_emplace(parameter.Name, parameter);
        }
        // The entry is made only after the bank was found, so a failed load does not count as
        // loaded, while a bank without events does.
        auto& descriptions = m_Banks[name];
        for (const EventDefinition& definition : bank->Events) {
            descriptions.push_back(std::make_shared<EventDescription>(definition));
        }
    }
    // Stands outside the first block so that a second call can load the samples of a bank that is
    // already there.
    if (loadSamples) {
        for (const auto& description : m_Banks[name]) {
            description->LoadSampleData();
        }
    }
}

void SoundEvents::UnloadBank(const std::string& name) {
    // Taking the bank out of the map first hides its events from lookups, while the node keeps the
    // descriptions alive until the end of this method. Its buses and global parameters stay.
    const auto bank = m_Banks.extract(name);
    if (bank.empty()) {
        return;
    }
    for (const auto& description : bank.mapped()) {
        description->UnloadSampleData();
        description->m_Valid = false;
    }
    // Drops the instances of the descriptions just marked invalid now, not at the end of the
    // frame.
    Update();
}

std::shared_ptr<ChannelGroup> SoundEvents::GetBus(const std::string& path) {
    // The reference survives the recursive call below, because inserting into a std::map moves no
    // other entry.
    std::shared_ptr<ChannelGroup>& bus = m_Buses[path];
    if (!bus) {
        const std::size_t slash = path.rfind('/');
        // For "bus:/SFX/UI" the last slash is at 8, so the parent is "bus:/SFX". For "bus:/SFX" it
        // is at 4, inside the top bus's own name of 5 characters, so the parent is "bus:/".
        const bool isNested = slash != std::string::npos && slash >= c_TopBus.size();
        bus = MainMixer().CreateGroup(path, GetBus(isNested ? path.substr(0, slash) : std::string(c_TopBus)));
    }
    return bus;
}

std::shared_ptr<EventDescription> SoundEvents::GetEventDescription(const EventReference& event) const {
    // Banks are searched in the order of their names, and the first match wins.
    for (const auto& [name, descriptions] : m_Banks) {
        for (const auto& description : descriptions) {
            if (description->Definition().IsNamedBy(event)) {
                return description;
            }
        }
    }
    throw SoundEventError(
        fmt::format("No loaded bank has the sound event {}", event.Path.empty() ? event.ToString() : event.Path));
}

std::shared_ptr<EventInstance> SoundEvents::CreateInstance(const EventReference& event) {
    return CreateInstance(GetEventDescription(event));
}

std::shared_ptr<EventInstance> SoundEvents::CreateInstance(std::string_view pathOrGuid) {
    return CreateInstance(EventReference::Parse(pathOrGuid));
}

std::shared_ptr<EventInstance> SoundEvents::CreateInstance(const std::shared_ptr<EventDescription>& description) {
    if (!description || !description->IsValid()) {
        return nullptr;
    }
    return m_Instances.emplace_back(std::make_shared<EventInstance>(*this, description));
}

void SoundEvents::PlayOneShot(const EventReference& event, Vector3 position) {
    try {
        // This local pointer is the only one outside the list. Once it goes, Update sees the
        // instance as abandoned and drops it when it has stopped, so no Release is needed.
        const auto instance = CreateInstance(event);
        instance->SetPosition(position);
        instance->Start();
    } catch (const SoundEventError& error) {
        Log::Warning(error.what());
    }
}

void SoundEvents::PlayOneShot(std::string_view pathOrGuid, Vector3 position) {
    PlayOneShot(EventReference::Parse(pathOrGuid), position);
}

Result SoundEvents::SetParameter(std::string_view name, float value) {
    const auto parameter = m_Parameters.find(name);
    if (parameter == m_Parameters.end()) {
        return Result::NotFound;
    }
    parameter->second.Set(value);
    return Result::Ok;
}

const EventParameter* SoundEvents::FindParameter(std::string_view name) const {
    const auto parameter = m_Parameters.find(name);
    return parameter != m_Parameters.end() ? &parameter->second : nullptr;
}

void SoundEvents::Update() {
    const std::uint64_t now = MainMixer().DspClock();
    // The exchange stores the new time while giving the old one, so an extra call within a frame
    // counts no time twice. If the mixer has not advanced, the step is zero.
    const float seconds = static_cast<float>(now - std::exchange(m_UpdatedAt, now)) / c_MixRate;
    for (auto& [name, parameter] : m_Parameters) {
        parameter.Advance(seconds);
    }
    for (const auto& instance : m_Instances) {
        instance->Update(seconds);
        // A use count of 1 means that only the list holds it. An instance that someone still holds
        // stays after it stops, since it may be started again.
        const bool isAbandoned = instance->m_Released || instance.use_count() == 1;
        const bool hasEnded = isAbandoned && instance->GetPlaybackState() == PlaybackState::Stopped;
        if (hasEnded || !instance->Description()->IsValid()) {
            instance->Invalidate();
        }
    }
    // Removal waits until the loop is over, because erasing inside it would invalidate its
    // iterators.
    std::erase_if(m_Instances, [](const auto& instance) { return !instance->IsValid(); });
}

}  // namespace Engine::Audio
