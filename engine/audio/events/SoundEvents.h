#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/events/EventInstance.h"
#include "engine/audio/events/EventReference.h"

namespace Engine::Audio {

/// A bank that cannot be loaded, or an event that no loaded bank has.
class SoundEventError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the events of the loaded banks through buses below the mixer's master group. On first use it loads the banks
/// of Sounds/Banks that ask for it, and from then on the frame loop updates it. Main thread only.
class SoundEvents {
public:
    static SoundEvents& Instance();

    SoundEvents();
    ~SoundEvents();

    /// `name` is the bank's file below Sounds/Banks. The load is complete on return. Throws SoundEventError.
    void LoadBank(const std::string& name, bool loadSamples = false);
    /// Ends the instances of the bank's events.
    void UnloadBank(const std::string& name);
    bool HasBankLoaded(const std::string& name) const { return m_Banks.contains(name); }

    /// "bus:/" is the top; any other is made on first use, below the bus that its path leads through.
    std::shared_ptr<ChannelGroup> GetBus(const std::string& path);

    /// These throw SoundEventError for an unknown event.
    std::shared_ptr<EventDescription> GetEventDescription(const EventReference& event) const;
    std::shared_ptr<EventInstance> CreateInstance(const EventReference& event);
    std::shared_ptr<EventInstance> CreateInstance(std::string_view pathOrGuid);
    /// Null for a description whose bank was unloaded.
    std::shared_ptr<EventInstance> CreateInstance(const std::shared_ptr<EventDescription>& description);

    /// Starts an instance that goes when it has ended. An unknown event is a warning.
    void PlayOneShot(const EventReference& event, Vector3 position = Vector3(0.0f));
    void PlayOneShot(std::string_view pathOrGuid, Vector3 position = Vector3(0.0f));

    /// Global parameters, which the loaded banks declare.
    Result SetParameter(std::string_view name, float value);
    const EventParameter* FindParameter(std::string_view name) const;

    /// The instances that have not gone yet, oldest first.
    const std::vector<std::shared_ptr<EventInstance>>& Instances() const { return m_Instances; }

    /// Lets parameters seek by the time that the mixer has played since the last call, and drops ended instances.
    void Update();

private:
    std::map<std::string, std::vector<std::shared_ptr<EventDescription>>> m_Banks;
    std::map<std::string, std::shared_ptr<ChannelGroup>> m_Buses;
    std::map<std::string, EventParameter, std::less<>> m_Parameters;
    std::vector<std::shared_ptr<EventInstance>> m_Instances;
    std::uint64_t m_UpdatedAt;
};

}  // namespace Engine::Audio
