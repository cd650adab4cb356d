// The voice's way from the capture device to the console stand-in, in real time: steady, after twenty stops and starts,
// and while the main thread stalls.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "bench/voice/ConsoleRecording.h"
#include "bench/voice/Figures.h"
#include "engine/audio/devices/AudioSystem.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/scene/FrameLoop.h"
#include "link/microphone/FModMicrophone.h"
#include "tests/support/voice/SingingPhone.h"

namespace VoiceBench {
namespace {

namespace Audio = Engine::Audio;
using namespace std::chrono_literals;
using QBGame::FModMicrophone;

const Engine::Setting<double> c_SteadySeconds{"voice.seconds", 60.0, "The steady phase; the others take a quarter"};

void RunFrame() {
    static double s_Previous = MonotonicSeconds();
    std::this_thread::sleep_for(16ms);
    const double now = MonotonicSeconds();
    Engine::FrameLoop::Step(now - std::exchange(s_Previous, now));
}

/// Runs frames, with a stall after every fortieth.
Phase RunPhase(std::string prefix, double seconds, std::chrono::milliseconds stall = 0ms) {
    const Audio::AudioSystem& system = Audio::AudioSystem::Instance();
    const double start = MonotonicSeconds();
    const double cpuBefore = system.MixerCpuSeconds();
    for (int frame = 1; MonotonicSeconds() < start + seconds; ++frame) {
        RunFrame();
        if (frame % 40 == 0) {
            std::this_thread::sleep_for(stall);
        }
    }
    return {std::move(prefix), start, MonotonicSeconds(), system.MixerCpuSeconds() - cpuBefore};
}

/// The median delay in milliseconds when the capture callback itself sends each block to a socket.
double MeasureFloor() {
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* const self = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(socket, self, size) != 0 || getsockname(socket, self, &size) != 0 || connect(socket, self, size) != 0) {
        throw std::runtime_error("Cannot open a loopback socket");
    }

    using Datagram = std::array<double, 64>;  // as long as a block of 16-bit samples; it begins with its time
    RampMicrophone microphone;
    microphone.Open(Audio::c_MixRate, 1, [socket](std::span<const float>) {
        const Datagram datagram{MonotonicSeconds()};
        send(socket, datagram.data(), sizeof(datagram), 0);
    });
    std::vector<double> delays;
    for (Datagram datagram; delays.size() < 500 && recv(socket, datagram.data(), sizeof(datagram), 0) > 0;) {
        delays.push_back(1000.0 * (MonotonicSeconds() - datagram.front()));
    }
    microphone.Close();
    close(socket);
    return Percentile(delays, 50);
}

std::vector<Phase> Sing() {
    const double seconds = c_SteadySeconds.Get();
    FModMicrophone::StartRecording();
    std::vector<Phase> phases{RunPhase("voice", seconds)};
    for (int restart = 0; restart < 20; ++restart) {
        RunPhase("", 0.02 * restart);
        FModMicrophone::StopRecording();
        RunPhase("", 0.05);
        FModMicrophone::StartRecording();
    }
    phases.push_back(RunPhase("voice_restarted", seconds / 4));
    phases.push_back(RunPhase("voice_stalled", seconds / 4, 200ms));
    FModMicrophone::StopRecording();
    RunPhase("", 0.5);
    return phases;
}

void Run() {
    const Testing::StandIns standIns;
    Engine::Settings::Set("folders.persistent", (standIns.Folder() / "phone").string());
    standIns.Command("console trace");
    const Testing::SingingPhone phone(standIns);
    auto driver = std::make_unique<RampMicrophone>();
    const RampMicrophone& microphone = *driver;
    Audio::AudioSystem::Instance().AddRecordDriver(std::move(driver));

    fmt::print("voice_floor_ms_p50 {:.2f}\n", MeasureFloor());
    const std::vector<Phase> phases = Sing();
    const std::vector<float> heard = ReadConsoleRecording(standIns.Received("console.audio").at(0).at("file"));
    const std::vector<Packet> packets = CutIntoPackets(heard, standIns, 1);
    for (const Phase& phase : phases) {
        PrintFigures(phase, packets, microphone);
    }
    if (double load = 0.0; getloadavg(&load, 1) == 1) {
        fmt::print("voice_machine_load {:.1f}\n", load);
    }
}

}  // namespace
}  // namespace VoiceBench

int main(int argc, char** argv) {
    Engine::Settings::Set("audio.output", "clock");
    if (const auto exitCode = Engine::Settings::ApplyCommandLine(argc, argv, "Measures the voice path").exitCode) {
        return *exitCode;
    }
    Engine::Log::SetEcho(false);
    int exitCode = 0;
    try {
        VoiceBench::Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        exitCode = 1;
    }
    Engine::ResetProcessState();
    return exitCode;
}
