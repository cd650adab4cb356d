#pragma once

#include <sys/types.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/CaptureFeed.h"
#include "bench/support/OutputPace.h"
#include "bench/support/SoundServer.h"
#include "bench/support/VirtualDisplay.h"
#include "tests/support/standins/StandIns.h"

namespace UseBench {

/// One walk of the app (RandomUse) in a process of its own, with all that it talks to of its own, so that walks run
/// side by side without meeting: the stand-ins (a console to pair with among them), an X server, and a sound server
/// whose microphone this feeds and whose output it drains as a card would. While the walker runs, a thread of the bench
/// reads its proportional set size from /proc/PID/smaps_rollup every 50 ms, for its true peak, and another keeps its
/// standard output. Made and finished on the main thread.
class Walker {
public:
    /// Starts the walker with these arguments of RandomUse's, and those that tie it to its own stand-ins, display and
    /// data folder. `deviceId` is the phone's identity that the stand-ins' backend links to the console's account.
    Walker(const std::vector<std::string>& arguments, const std::string& deviceId, const std::filesystem::path& data);
    ~Walker();
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    /// Waits for the walk's end and gives its standard output. Throws when it failed.
    std::string Finish();

    /// The seconds of voice that the stand-in console has heard from the phone, on any of its microphones.
    double VoiceSeconds() const;

    /// The highest proportional set size read while it ran, in MB.
    double PeakMegabytes() const { return static_cast<double>(m_PeakKilobytes.load()) / 1024.0; }

private:
    void SamplePeak();

    Testing::StandIns m_StandIns;
    BenchSupport::VirtualDisplay m_Display;
    std::unique_ptr<BenchSupport::SoundServer> m_Sound;
    std::unique_ptr<BenchSupport::CaptureFeed> m_Microphone;
    std::unique_ptr<BenchSupport::OutputPace> m_Output;
    pid_t m_Process = -1;
    int m_Pipe = -1;
    std::string m_Text;
    std::atomic<bool> m_Ended = false;
    std::atomic<long> m_PeakKilobytes = 0;
    std::thread m_Reader;
    std::thread m_Sampler;
};

}  // namespace UseBench
