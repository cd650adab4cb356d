#include "engine/audio/devices/SystemDevices.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/audio/devices/PacedThread.h"
#include "engine/core/log/Log.h"
#include "engine/core/threads/ThreadPriority.h"

namespace Engine::Audio {
namespace {

// Longer than any device takes to close, and short enough for a user who quits.
constexpr std::chrono::milliseconds c_LongestClose{500};

/// The closes that were given up on and still wait in SDL, for the whole process.
struct StuckCloses {
    std::mutex Mutex;
    std::condition_variable Ended;
    int Count = 0;
};

StuckCloses& Stuck() {
    static StuckCloses s_Stuck;
    return s_Stuck;
}

/// SDL waits for a device's thread when it closes the device, and a microphone that delivers nothing keeps that thread
/// in its read for as long as it likes. So the device is paused, which ends its callbacks at once, and is closed on a
/// thread of its own, which is given up on after a while and left to finish when it can.
void CloseSdlDevice(SDL_AudioDeviceID device) {
    SDL_PauseAudioDevice(device, 1);
    struct Closing {
        std::mutex Mutex;
        std::condition_variable Ended;
        bool Closed = false;
        bool GivenUp = false;
    };
    const auto closing = std::make_shared<Closing>();
    const auto started = std::chrono::steady_clock::now();
    std::thread([device, closing, started] {
        SDL_CloseAudioDevice(device);
        const std::lock_guard lock(closing->Mutex);
        closing->Closed = true;
        closing->Ended.notify_all();
        if (closing->GivenUp) {
            // A sound server of long latency takes its time at every close; late is no fault.
            const auto took =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
            Log::Info(fmt::format("Sound device {} closed late, after {} ms", device, took.count()));
            const std::lock_guard stuckLock(Stuck().Mutex);
            --Stuck().Count;
            Stuck().Ended.notify_all();
        }
    }).detach();

    std::unique_lock lock(closing->Mutex);
    if (closing->Ended.wait_for(lock, c_LongestClose, [&closing] { return closing->Closed; })) {
        return;
    }
    closing->GivenUp = true;
    const std::lock_guard stuckLock(Stuck().Mutex);
    ++Stuck().Count;
}

/// Whether every device that was left behind has closed since, or does so within the time of one close.
bool AwaitStuckCloses() {
    std::unique_lock lock(Stuck().Mutex);
    if (Stuck().Ended.wait_for(lock, c_LongestClose, [] { return Stuck().Count == 0; })) {
        return true;
    }
    Log::Warning(
        fmt::format("Sound devices still closing at the end: {}; the sound system is left open", Stuck().Count));
    return false;
}

/// No change of format is allowed, so SDL converts where it must and every callback is one block long.
SDL_AudioDeviceID OpenSdlDevice(const char* name, bool capture, int rate, int channels, SDL_AudioCallback callback,
                                void* userData) {
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = c_BlockFrames;
    wanted.callback = callback;
    wanted.userdata = userData;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(name, capture, &wanted, nullptr, 0);
    if (device != 0) {
        SDL_PauseAudioDevice(device, 0);
    }
    return device;
}

class SystemMicrophone : public RecordDriver {
public:
    explicit SystemMicrophone(RecordDriverInfo info) : m_Info(std::move(info)) {}
    ~SystemMicrophone() override { SystemMicrophone::Close(); }

    RecordDriverInfo Info() const override { return m_Info; }

    bool Open(int rate, int channels, Sink sink) override {
        Close();
        m_Sink = std::move(sink);
        m_Device =
            OpenSdlDevice(m_Info.IsDefault ? nullptr : m_Info.Name.c_str(), true, rate, channels, &Deliver, this);
        if (m_Device == 0) {
            Log::Warning(fmt::format("Cannot record from {}: {}", m_Info.Name, SDL_GetError()));
        }
        return m_Device != 0;
    }

    void Close() override {
        if (m_Device != 0) {
            CloseSdlDevice(std::exchange(m_Device, 0));
        }
    }

private:
    static void Deliver(void* self, Uint8* stream, int bytes) {
        RaiseThreadPriority();
        static_cast<SystemMicrophone*>(self)->m_Sink({reinterpret_cast<const float*>(stream), bytes / sizeof(float)});
    }

    const RecordDriverInfo m_Info;
    Sink m_Sink;
    SDL_AudioDeviceID m_Device = 0;
};

/// Some sound systems cannot tell a device's format before it is opened.
RecordDriverInfo DescribeMicrophone(std::string name, const SDL_AudioSpec& format, bool isDefault) {
    return {std::move(name), format.freq > 0 ? format.freq : c_MixRate, std::clamp<int>(format.channels, 1, 2),
            isDefault};
}

}  // namespace

SystemDevices::SystemDevices() : m_Available(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {}

SystemDevices::~SystemDevices() {
    CloseOutput();
    // SDL would wait again for a device that is still closing.
    if (m_Available && AwaitStuckCloses()) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SystemDevices::OpenOutput(std::function<void(Block&)> mix) {
    if (!m_Available) {
        return false;
    }
    // The device that played must stop before its mix is replaced, or it would call the new one half made.
    CloseOutput();
    m_Mix = std::move(mix);
    m_Output = OpenSdlDevice(nullptr, false, c_MixRate, c_MixChannels, &FillOutput, this);
    return m_Output != 0;
}

void SystemDevices::CloseOutput() {
    if (m_Output != 0) {
        CloseSdlDevice(std::exchange(m_Output, 0));
    }
}

std::vector<std::unique_ptr<RecordDriver>> SystemDevices::Microphones() const {
    std::vector<std::unique_ptr<RecordDriver>> microphones;
    const int count = m_Available ? SDL_GetNumAudioDevices(SDL_TRUE) : 0;
    if (count <= 0) {
        return microphones;
    }

    char* reportedName = nullptr;
    SDL_AudioSpec format{};
    SDL_GetDefaultAudioInfo(&reportedName, &format, SDL_TRUE);
    const std::string defaultName = reportedName != nullptr ? reportedName : "Default microphone";
    SDL_free(reportedName);
    microphones.push_back(std::make_unique<SystemMicrophone>(DescribeMicrophone(defaultName, format, true)));

    for (int index = 0; index < count; ++index) {
        const char* name = SDL_GetAudioDeviceName(index, SDL_TRUE);
        if (name != nullptr && name != defaultName && SDL_GetAudioDeviceSpec(index, SDL_TRUE, &format) == 0) {
            microphones.push_back(std::make_unique<SystemMicrophone>(DescribeMicrophone(name, format, false)));
        }
    }
    return microphones;
}

void SystemDevices::FillOutput(void* self, std::uint8_t* stream, int bytes) {
    RaiseThreadPriority();
    Block block;
    static_cast<SystemDevices*>(self)->m_Mix(block);
    std::memcpy(stream, block.data(), std::min<std::size_t>(bytes, sizeof(block)));
}

}  // namespace Engine::Audio
