#include "engine/audio/devices/SystemDevices.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/core/storage/Settings.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/base/EnvironmentOverride.h"
#include "tests/support/engine/EngineFixture.h"

namespace Engine::Audio {
namespace {

namespace Signals = Testing::Signals;

/// SDL's disk driver: the output goes into a file of raw samples in the device's format, and the microphone reads one.
/// It keeps the pace of a real device, so what it does is waited for at the real clock's pace.
class SystemDevicesTest : public Testing::EngineFixture {
protected:
    std::filesystem::path OutputFile() const { return TempFolder() / "output.raw"; }
    std::filesystem::path InputFile() const { return TempFolder() / "input.raw"; }

    /// The microphone's device reads 32-bit floats as they lie in memory.
    void WriteInput(const std::vector<float>& samples) const {
        std::ofstream file(InputFile(), std::ios::binary);
        file.write(reinterpret_cast<const char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
    }

    /// The whole frames that the output has written so far, interleaved.
    std::vector<float> ReadOutput() const {
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(OutputFile(), error);
        std::vector<float> samples(error ? 0 : bytes / sizeof(float));
        std::ifstream file(OutputFile(), std::ios::binary);
        file.read(reinterpret_cast<char*>(samples.data()), std::streamsize(samples.size() * sizeof(float)));
        const std::size_t frames = static_cast<std::size_t>(file.gcount()) / sizeof(float) / c_MixChannels;
        samples.resize(frames * c_MixChannels);
        return samples;
    }

    /// SDL numbers the devices that are open from 1, and keeps no more than 16.
    static int OpenSdlDevices() {
        int open = 0;
        for (SDL_AudioDeviceID device = 1; device <= 16; ++device) {
            open += SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED ? 1 : 0;
        }
        return open;
    }

    Testing::EnvironmentOverride m_Driver{"SDL_AUDIODRIVER", "disk"};
    Testing::EnvironmentOverride m_OutputFile{"SDL_DISKAUDIOFILE", OutputFile().c_str()};
    Testing::EnvironmentOverride m_InputFile{"SDL_DISKAUDIOFILEIN", InputFile().c_str()};
};

/// Collects what a microphone delivers on its device's thread.
class Collected {
public:
    RecordDriver::Sink Sink() {
        return [this](std::span<const float> samples) {
            const std::lock_guard lock(m_Mutex);
            m_Samples.insert(m_Samples.end(), samples.begin(), samples.end());
        };
    }

    std::vector<float> Samples() const {
        const std::lock_guard lock(m_Mutex);
        return m_Samples;
    }

private:
    mutable std::mutex m_Mutex;
    std::vector<float> m_Samples;
};

TEST_F(SystemDevicesTest, TheMixersToneIsPlayedIntoTheOutput) {
    const SettingOverride output("audio.output", "device");
    ASSERT_EQ(AudioSystem::Instance().Mode(), OutputMode::Device);
    MainMixer().Play(Signals::LoopedSine(1000, 0.5f));

    constexpr int c_HeardFrames = c_MixRate / 10;
    // The tone starts within a few blocks of the device's start.
    const auto enough = [this] { return ReadOutput().size() >= (c_HeardFrames + 8 * c_BlockFrames) * c_MixChannels; };
    ASSERT_TRUE(WaitUntilReal(enough, 10.0)) << "the output wrote " << ReadOutput().size() << " samples";
    const std::vector<float> played = ReadOutput();
    const std::vector<float> stereo(played.end() - c_HeardFrames * c_MixChannels, played.end());
    for (const int side : {0, 1}) {
        SCOPED_TRACE(side);
        const std::vector<float> heard = Signals::Side(stereo, side);
        EXPECT_NEAR(Signals::Frequency(heard), 1000.0, 0.5);
        EXPECT_NEAR(Signals::Peak(heard), 0.5f, 0.001f);
        EXPECT_EQ(Signals::CountClicks(heard, 1000.0), 0);
    }
    EXPECT_FALSE(Logged("There is no sound output"));
}

TEST_F(SystemDevicesTest, OpeningTheOutputAgainClosesTheDeviceThatPlayed) {
    SystemDevices devices;
    std::atomic<int> firstBlocks = 0;
    std::atomic<int> secondBlocks = 0;
    ASSERT_TRUE(devices.OpenOutput([&firstBlocks](Block& block) {
        block.fill(0.0f);
        ++firstBlocks;
    }));
    ASSERT_TRUE(WaitUntilReal([&] { return firstBlocks > 0; }, 10.0));
    ASSERT_TRUE(devices.OpenOutput([&secondBlocks](Block& block) {
        block.fill(0.0f);
        ++secondBlocks;
    }));
    EXPECT_EQ(OpenSdlDevices(), 1);
    ASSERT_TRUE(WaitUntilReal([&] { return secondBlocks > 0; }, 10.0));
    devices.CloseOutput();
    EXPECT_EQ(OpenSdlDevices(), 0);
}

TEST_F(SystemDevicesTest, TheDefaultMicrophoneComesFirstAndRecordsTheWaveOfItsDevice) {
    const std::vector<float> wave = Signals::Sine(440, 0.5f, c_MixRate);
    WriteInput(wave);
    SystemDevices devices;
    const auto microphones = devices.Microphones();
    // This driver cannot name its default device, and lists it under SDL's own name too.
    ASSERT_EQ(microphones.size(), 2u);
    const RecordDriverInfo first = microphones[0]->Info();
    EXPECT_EQ(first.Name, "Default microphone");
    EXPECT_EQ(first.Rate, c_MixRate);
    EXPECT_EQ(first.Channels, 1);
    EXPECT_TRUE(first.IsDefault);
    EXPECT_EQ(first.State(), "CONNECTED, DEFAULT");
    const RecordDriverInfo second = microphones[1]->Info();
    EXPECT_EQ(second.Name, "System audio capture device");
    EXPECT_FALSE(second.IsDefault);

    for (const auto& microphone : microphones) {
        SCOPED_TRACE(microphone->Info().Name);
        Collected collected;
        ASSERT_TRUE(microphone->Open(c_MixRate, 1, collected.Sink()));
        constexpr std::size_t c_Wanted = c_MixRate / 5;
        ASSERT_TRUE(WaitUntilReal([&] { return collected.Samples().size() >= c_Wanted; }, 10.0));
        microphone->Close();
        const std::vector<float> recorded = collected.Samples();
        ASSERT_GE(recorded.size(), c_Wanted);
        EXPECT_EQ(std::vector<float>(recorded.begin(), recorded.begin() + c_Wanted),
                  std::vector<float>(wave.begin(), wave.begin() + c_Wanted));
    }
}

/// A pipe that the microphone's device reads and that stays open, so that the device waits once it has run dry.
class DryPipe {
public:
    explicit DryPipe(const std::filesystem::path& path) {
        if (mkfifo(path.c_str(), 0600) == 0) {
            m_Pipe = open(path.c_str(), O_RDWR);
        }
    }
    DryPipe(const DryPipe&) = delete;
    DryPipe& operator=(const DryPipe&) = delete;
    ~DryPipe() { End(); }

    bool Write(const std::vector<float>& samples) const {
        const auto bytes = static_cast<ssize_t>(samples.size() * sizeof(float));
        return m_Pipe >= 0 && write(m_Pipe, samples.data(), bytes) == bytes;
    }
    /// Lets the device's reads end.
    void End() {
        if (m_Pipe >= 0) {
            close(std::exchange(m_Pipe, -1));
        }
    }

private:
    int m_Pipe = -1;
};

TEST_F(SystemDevicesTest, AMicrophoneThatStopsDeliveringClosesWithinASecond) {
    DryPipe pipe(InputFile());
    const std::vector<float> wave = Signals::Sine(440, 0.5f, 10 * c_BlockFrames);
    ASSERT_TRUE(pipe.Write(wave));
    SystemDevices devices;
    const auto microphones = devices.Microphones();
    ASSERT_FALSE(microphones.empty());
    Collected collected;
    ASSERT_TRUE(microphones[0]->Open(c_MixRate, 1, collected.Sink()));
    ASSERT_TRUE(WaitUntilReal([&] { return collected.Samples().size() >= wave.size(); }, 10.0));

    auto closing = std::async(std::launch::async, [&microphones] { microphones[0]->Close(); });
    const bool closed = closing.wait_for(std::chrono::seconds(1)) == std::future_status::ready;
    const std::size_t heard = collected.Samples().size();
    pipe.End();
    closing.wait();
    EXPECT_TRUE(closed);
    EXPECT_EQ(collected.Samples().size(), heard);
    // A close that ends late is told once it has ended, and no warning is given for it.
    EXPECT_TRUE(WaitUntilReal([&] { return Logged("closed late, after"); }, 5.0));
    EXPECT_FALSE(Logged("did not close"));
}

TEST_F(SystemDevicesTest, ADeviceThatCannotOpenIsReportedAndTheMixerRunsFromTheClock) {
    {
        const Testing::EnvironmentOverride unknown("SDL_AUDIODRIVER", "nowhere");
        SystemDevices devices;
        EXPECT_FALSE(devices.OpenOutput([](Block& block) { block.fill(0.0f); }));
        EXPECT_TRUE(devices.Microphones().empty());
    }
    {
        // The microphone's file was never written.
        SystemDevices devices;
        const auto microphones = devices.Microphones();
        ASSERT_FALSE(microphones.empty());
        Collected collected;
        EXPECT_FALSE(microphones[0]->Open(c_MixRate, 1, collected.Sink()));
        EXPECT_TRUE(Logged("Cannot record from Default microphone: "));
        microphones[0]->Close();
    }
    {
        // The mixer's system keeps SDL's sound open to the end of the test, so this comes last.
        const Testing::EnvironmentOverride nowhere("SDL_DISKAUDIOFILE", (TempFolder() / "missing/output.raw").c_str());
        SystemDevices devices;
        EXPECT_FALSE(devices.OpenOutput([](Block& block) { block.fill(0.0f); }));
        devices.CloseOutput();

        const SettingOverride output("audio.output", "device");
        const auto channel = MainMixer().Play(Signals::LoopedSine(440, 0.5f));
        EXPECT_TRUE(Logged("There is no sound output; the mixer runs from the clock"));
        EXPECT_TRUE(WaitUntilReal([&channel] { return channel->Position() > c_MixRate / 20; }, 10.0));
    }
}

}  // namespace
}  // namespace Engine::Audio
