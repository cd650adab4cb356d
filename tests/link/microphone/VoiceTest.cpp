#include <gmock/gmock.h>

#include <cstdlib>
#include <span>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/devices/PlaybackMicrophone.h"
#include "engine/audio/files/SoundFiles.h"
#include "engine/scene/FrameLoop.h"
#include "link/client/NetworkController.h"
#include "link/microphone/FModMicrophone.h"
#include "tests/link/microphone/ThreadAllocations.h"
#include "tests/support/audio/Signals.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/voice/SingingPhone.h"

namespace Testing {
namespace {

class VoiceTest : public BaseFixture {
public:
    static void Frame() { Engine::FrameLoop::Step(); }

    static std::vector<float> ReadSamples(const std::filesystem::path& file) {
        std::shared_ptr<Engine::Audio::SampleSound> sound;
        if (LoadSound(file, sound) != Engine::Audio::Result::Ok) {
            throw std::runtime_error("Cannot read " + file.string());
        }
        // Samples are interleaved, so a stereo file gives two values per frame.
        std::vector<float> samples(sound->Frames() * sound->Channels());
        sound->Read(0, samples);
        return samples;
    }

    /// 440 Hz at amplitude 0.1; a second channel carries a louder tone that must not be sent.
    Engine::SettingOverride UseMicrophone(int rate, int channels) {
        // One second holds exactly 440 cycles, so the sound joins up without a click if it is
        // repeated.
        std::vector<float> samples = Signals::Sine(440, 0.1f, rate, rate);
        if (channels == 2) {
            samples = Signals::Interleave(samples, Signals::Sine(1000, 0.6f, rate, rate));
        }
        return {"audio.microphone", Signals::WriteSound(TempFolder() / "voice.wav", samples, rate, channels).string()};
    }

    // Asks the console on each call, so the number grows as packets arrive. A reply that is not a
    // number makes std::stoi throw.
    int SamplesAtConsole() const { return std::stoi(Console.Command("console samples")); }

    StandIns Console;

private:
    // With a minute before the link times out, a run slowed down by a sanitizer does not lose its
    // connection.
    Engine::SettingOverride m_Patience{"link.timeout_ms", "60000"};
};

class VoiceFormatTest : public VoiceTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(VoiceFormatTest, AToneReachesTheConsoleAmplifiedWhileThePhoneStaysSilent) {
    const auto microphone = UseMicrophone(GetParam().first, GetParam().second);
    const Engine::SettingOverride capture("audio.capture", (TempFolder() / "speaker.wav").string());
    const SingingPhone phone(Console);
    EXPECT_EQ(Console.Received("console.request").at(0).at("key"), phone.Pairing().Result->code);

    QBGame::FModMicrophone::StartRecording();
    for (int frame = 0; frame < 150; ++frame) {
        Frame();
    }
    QBGame::FModMicrophone::StopRecording();
    // Read after the stop: the clock gives the samples mixed so far, and the console must end up
    // with exactly that many, none lost and none sent twice.
    const auto mixed = static_cast<int>(Engine::Audio::MainMixer().DspClock());
    ASSERT_TRUE(Eventually([&] { return SamplesAtConsole() == mixed; }));

    const std::vector<float> heard = ReadSamples(Console.Received("console.audio").at(0).at("file"));
    // Leaves out the first 2400 samples, 50 ms at 48000 Hz, in which the voice is still setting
    // in.
    const auto voice = std::span(heard).subspan(2400);
    EXPECT_NEAR(Signals::Frequency(voice), 440.0, 0.01);
    EXPECT_NEAR(Signals::AmplitudeAt(voice, 440), 0.5f, 0.005f);
    EXPECT_EQ(Signals::CountClicks(voice, 440), 0);

    const std::vector<float> speaker = ReadSamples(TempFolder() / "speaker.wav");
    // The speaker's file is stereo, hence two values for each mixed sample.
    EXPECT_EQ(std::ssize(speaker), 2 * mixed);
    EXPECT_EQ(Signals::Peak(speaker), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Microphones, VoiceFormatTest, testing::Values(std::pair{48000, 1}, std::pair{44100, 2}));

// The thread sanitizer is what judges this one.
TEST_F(VoiceTest, TheMixerThreadStreamsWhileTheMainThreadPingsSubscribesRestartsAndDisconnects) {
    using Quorvel::Network::Client::NetworkController;
    const auto microphone = UseMicrophone(44100, 2);
    const Engine::SettingOverride output("audio.output", "clock");
    const SingingPhone phone(Console);
    const Engine::Edition edition = phone.Client()->GetEdition();
    std::atomic<int> blocks = 0;
    // Each round adds and removes a listener, pings and steps a frame while blocks are being
    // delivered, so that the main thread keeps touching what the mixer thread uses.
    const auto busyFrame = [&] {
        const auto listener =
            QBGame::FModMicrophone::OnAudioData().Subscribe(&phone, [](auto block) { block.Energy(); });
        NetworkController::SendPing(edition);
        Frame();
        QBGame::FModMicrophone::OnAudioData().Unsubscribe(listener);
    };
    const auto stream = [&](int count) {
        // The target is fixed when stream is called, so count means further blocks and not a
        // total.
        return Eventually([&, end = blocks + count] { return blocks >= end; }, busyFrame);
    };
    // The callback runs on the mixer thread, which is why blocks is atomic.
    QBGame::FModMicrophone::OnFloatData().Subscribe(&phone, [&](auto) { ++blocks; });

    QBGame::FModMicrophone::StartRecording();
    EXPECT_TRUE(stream(250));
    for (std::size_t connection = 2; connection <= 4; ++connection) {
        QBGame::FModMicrophone::StopRecording();
        QBGame::FModMicrophone::StartRecording();
        NetworkController::Disconnect(edition);
        // With the link closed the recorder must go on delivering; five blocks show that it does
        // before the next connection is made.
        EXPECT_TRUE(stream(5));
        NetworkController::ConnectToConsole(edition, phone.Pairing());
        // The console lists one audio entry per connection, the first being the phone's own, so
        // the loop waits for entries 2 to 4.
        Console.WaitFor("console.audio", connection, busyFrame);
    }
    QBGame::FModMicrophone::StopRecording();
    EXPECT_THAT(Console.Received("console.malformed"), testing::IsEmpty());
    EXPECT_THAT(Console.Received("console.ping"), testing::Not(testing::IsEmpty()));
}

/// A microphone whose driver allocates and frees on its own thread before each delivery, as a sound server's client
/// does when it hands back the memory of what it read.
class AllocatingMicrophone : public Engine::Audio::RecordDriver {
public:
    explicit AllocatingMicrophone(std::shared_ptr<Engine::Audio::SampleSound> sound)
        : m_Microphone("Allocating microphone", std::move(sound), true) {}

    Engine::Audio::RecordDriverInfo Info() const override { return m_Microphone.Info(); }
    bool Open(int rate, int channels, Sink sink) override {
        // The wrapper owns the sink because it is called long after Open has returned. The
        // allocation comes before the delivery, on the thread that the wrapped microphone uses.
        return m_Microphone.Open(rate, channels, [sink = std::move(sink)](std::span<const float> samples) {
            // Volatile, so that the compiler keeps the pair.
            void* volatile bookkeeping = std::malloc(64);
            std::free(bookkeeping);
            sink(samples);
        });
    }
    void Close() override { m_Microphone.Close(); }

private:
    Engine::Audio::PlaybackMicrophone m_Microphone;
};

// The phone taps meanwhile, one tap after the other: the mixer takes each new channel without allocating, and leaves
// the memory of the ended ones to the main thread. The microphone's driver allocates on its own thread, which so must
// not be the one that mixes.
TEST_F(VoiceTest, TheMixerThreadAllocatesAndFreesNothingWhileItSingsAndThePhoneTaps) {
    const Engine::SettingOverride output("audio.output", "clock");
    Engine::Audio::AudioSystem::Instance().AddRecordDriver(std::make_unique<AllocatingMicrophone>(
        std::make_shared<Engine::Audio::SampleSound>(48000, 1, Signals::Sine(440, 0.1f, 48000, 48000))));
    const SingingPhone phone(Console);
    std::atomic<int> blocks = 0;
    QBGame::FModMicrophone::OnFloatData().Subscribe(&phone, [&blocks](auto) {
        // A thread can be watched only from within, and this callback runs on the mixing thread.
        // Repeating the call for each block just sets the flag again.
        ThreadAllocations::WatchThisThread();
        ++blocks;
    });
    auto& mixer = Engine::Audio::MainMixer();
    // The tap lasts 600 samples, or 12.5 ms, which is less than a frame, so nearly every frame
    // starts a new channel.
    const auto tap = std::make_shared<Engine::Audio::SampleSound>(48000, 1, Signals::Sine(1000, 0.2f, 48000, 600));
    std::shared_ptr<Engine::Audio::Channel> tapping;
    const auto frameWithTaps = [&] {
        if (!tapping || !tapping->IsPlaying()) {
            // The main thread holds a reference to the channel until this assignment, so the mixer
            // is not the one to release it last.
            tapping = mixer.Play(tap, mixer.Sources());
            tapping->AddFadePoint(mixer.DspClock(), 1.0f);
        }
        Frame();
    };
    const auto sing = [&](int count) { return Eventually([&] { return blocks >= count; }, frameWithTaps); };

    QBGame::FModMicrophone::StartRecording();
    // The first hundred blocks are a warm-up, in which one-time allocations may still happen.
    // Unlike stream in the test before, sing counts from the start, so the next call runs from
    // about block 100 to block 400.
    ASSERT_TRUE(sing(100));
    const std::int64_t allocations = ThreadAllocations::Count();
    const std::int64_t frees = ThreadAllocations::Frees();
    // The strings behind this query are allocated on the main thread, which is not watched, so
    // they do not disturb the count.
    const int sent = SamplesAtConsole();
    ASSERT_TRUE(sing(400));
    EXPECT_EQ(ThreadAllocations::Count() - allocations, 0);
    EXPECT_EQ(ThreadAllocations::Frees() - frees, 0);
    QBGame::FModMicrophone::StopRecording();
    // About 300 blocks were mixed since the first reading. Asking for 250 leaves room for those
    // already counted in it, and the check makes sure that the quiet mixer really was sending.
    EXPECT_TRUE(Eventually([&] { return SamplesAtConsole() >= sent + 250 * Engine::Audio::c_BlockFrames; }, Frame));
}

}  // namespace
}  // namespace Testing
