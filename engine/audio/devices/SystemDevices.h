#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/devices/RecordDriver.h"
#include "engine/audio/mixer/MixFormat.h"

namespace Engine::Audio {

/// The machine's sound devices, through SDL. The microphones that it lists must not outlive it.
///
/// Closing a device takes half a second at most, whatever the device does: one that does not close by then is left
/// behind, paused, and this one does not end SDL's sound while such a device is still closing.
class SystemDevices {
public:
    SystemDevices();
    ~SystemDevices();
    SystemDevices(const SystemDevices&) = delete;
    SystemDevices& operator=(const SystemDevices&) = delete;

    /// Has the default output device ask `mix` for every block, on SDL's audio thread. False without such a device.
    /// An output that is open already is closed first.
    bool OpenOutput(std::function<void(Block&)> mix);
    void CloseOutput();

    /// The default one first.
    std::vector<std::unique_ptr<RecordDriver>> Microphones() const;

private:
    static void FillOutput(void* self, std::uint8_t* stream, int bytes);

    bool m_Available;
    std::uint32_t m_Output = 0;
    std::function<void(Block&)> m_Mix;
};

}  // namespace Engine::Audio
