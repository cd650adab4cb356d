#include "bench/voice/ConsoleRecording.h"

#include <memory>
#include <sstream>
#include <stdexcept>

#include "engine/audio/files/SoundFiles.h"
#include "tests/support/standins/StandIns.h"

namespace VoiceBench {

std::vector<float> ReadConsoleRecording(const std::string& file) {
    namespace Audio = Engine::Audio;
    std::shared_ptr<Audio::SampleSound> sound;
    if (Audio::LoadSound(file, sound) != Audio::Result::Ok) {
        throw std::runtime_error("Cannot read what the console heard");
    }
    std::vector<float> samples(sound->Frames());
    sound->Read(0, samples);
    // The file's full scale is one step more than the phone's.
    for (float& sample : samples) {
        // A sample of 32767/32768 becomes exactly 1.0.
        sample *= 32768.0f / 32767.0f;
    }
    return samples;
}

std::vector<Packet> CutIntoPackets(std::span<const float> heard, const Testing::StandIns& standIns, int microphone) {
    std::vector<Packet> packets;
    std::istringstream arrivals(standIns.Command("console arrivals " + std::to_string(microphone)));
    double nanoseconds = 0.0;
    // Each entry is a time and then a sample count. The loop also ends at a count larger than what
    // is left: 1000 samples with counts of 480, 480 and 480 give two packets, and the last 40
    // samples are left out.
    for (std::size_t count = 0; arrivals >> nanoseconds >> count && count <= heard.size();) {
        packets.push_back({nanoseconds * 1e-9, heard.first(count)});
        heard = heard.subspan(count);
    }
    return packets;
}

}  // namespace VoiceBench
