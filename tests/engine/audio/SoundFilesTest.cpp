/*
 * Checks that WAV and Ogg files are decoded and streamed alike, that damaged files are refused,
 * and that clips load, unload and load again through the content system. Most tests start from one
 * second of stereo tone written at 44100 Hz, which the mixer has to resample, and damaged files
 * are made by cutting or patching its bytes.
 */
#include <fstream>
#include <iterator>

#include "engine/audio/files/SoundFiles.h"
#include "engine/audio/scene/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/content/ContentFiles.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Testing {
namespace {

using namespace Engine::Audio;

class SoundFilesTest : public AudioFixture {
public:
    // The sides differ in pitch and level, 440 Hz at 0.5 and 660 Hz at 0.25, so swapped or merged
    // channels would be noticed.
    std::filesystem::path WriteTone(const std::string& name) {
        const auto stereo =
            Signals::Interleave(Signals::Sine(440, 0.5f, 44100, 44100), Signals::Sine(660, 0.25f, 44100, 44100));
        return Signals::WriteSound(TempFolder() / name, stereo, 44100, 2);
    }

    std::string BytesOfTone(const std::string& name) {
        std::ifstream file(WriteTone(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(SoundFilesTest, AStreamSoundsLikeTheDecodedFileThroughASeekAndALoop) {
    const std::filesystem::path file = WriteTone("tone.ogg");
    std::shared_ptr<SampleSound> decoded;
    std::shared_ptr<Sound> stream;
    ASSERT_EQ(LoadSound(file, decoded), Result::Ok);
    ASSERT_EQ(OpenStream(file, stream), Result::Ok);

    const auto play = [](std::shared_ptr<Sound> sound) {
        const auto channel = MainMixer().Play(std::move(sound));
        channel->SetLoop(true);
        std::vector<float> heard = System().Step(20);
        channel->SetPositionMs(750);
        std::ranges::copy(System().Step(90), std::back_inserter(heard));
        // From 750 ms, 90 blocks play 480 ms, to 1230; the sound is 1000 ms long and loops, which
        // leaves 230.
        EXPECT_NEAR(channel->PositionMs(), 230, 1);
        channel->Stop();
        return heard;
    };
    const std::vector<float> streamed = play(stream);
    EXPECT_THAT(streamed, testing::Pointwise(testing::FloatNear(1e-5f), play(decoded)));
    EXPECT_NEAR(Signals::AmplitudeAt(std::span<const float>(Signals::Side(streamed, 1)).last(4096), 660), 0.25f, 0.02f);
}

TEST_F(SoundFilesTest, ACutOrHostileFileIsAnError) {
    const std::string wav = BytesOfTone("tone.wav");
    const std::string ogg = BytesOfTone("tone.ogg");
    // The patch overwrites as many bytes as it has, so the file keeps its length and only the
    // patched field is wrong.
    const auto patched = [](std::string bytes, std::size_t at, std::string_view patch) {
        return bytes.replace(at, patch.size(), patch);
    };
    const std::vector<std::pair<std::string, std::string>> files{
        {"empty.wav", ""},
        {"text.ogg", "This is no sound at all, though it is long enough to be one."},
        {"header.wav", wav.substr(0, 30)},
        {"half.wav", wav.substr(0, wav.size() / 2)},
        {"channels.wav", patched(wav, 22, "\xFF\x01")},
        {"rate.wav", patched(wav, 24, "\xFF\xFF\xFF\x7F")},
        {"half.ogg", ogg.substr(0, ogg.size() / 2)},
        {"last-page.ogg", ogg.substr(0, ogg.rfind("OggS"))},
        {"scrambled.ogg", patched(ogg, 400, "scrambled")},
    };
    for (const auto& [name, bytes] : files) {
        std::shared_ptr<SampleSound> decoded;
        std::shared_ptr<Sound> stream;
        // WriteFile runs here first, so the stream below opens the same bytes.
        EXPECT_EQ(LoadSound(WriteFile(name, bytes), decoded), Result::BadFormat) << name;
        EXPECT_EQ(OpenStream(TempFolder() / name, stream), Result::BadFormat) << name;
    }
    std::shared_ptr<Sound> stream;
    EXPECT_EQ(OpenStream(TempFolder() / "absent.ogg", stream), Result::FileNotFound);

    Engine::ContentFiles::AddRoot(TempFolder());
    EXPECT_FALSE(Engine::Assets::Load<Engine::AudioClip>("header"));
    EXPECT_TRUE(Logged("header.wav: not a whole WAV or Ogg sound"));
}

TEST_F(SoundFilesTest, AClipLoadsFromContentAndAgainAfterAnUnload) {
    WriteTone("Sounds/Tone.wav");
    Engine::ContentFiles::AddRoot(TempFolder());
    const auto clip = Engine::Assets::Load<Engine::AudioClip>("Sounds/Tone");
    EXPECT_EQ(clip->Name(), "Tone");
    EXPECT_EQ(clip->Length(), 1.0f);

    std::vector<float> samples(2 * 4410);
    clip->UnloadAudioData();
    EXPECT_FALSE(clip->GetData(samples));
    ASSERT_TRUE(clip->LoadAudioData());
    // Only 2100 of the 4410 frames asked for are left after 42000, so reading must carry on from
    // the start. The tone makes 660 whole cycles in the clip and joins without a jump.
    ASSERT_TRUE(clip->GetData(samples, 42000));
    EXPECT_NEAR(Signals::AmplitudeAt(Signals::Side(samples, 1), 660, 44100), 0.25f, 0.001f);

    clip->UnloadAudioData();
    // With the file gone, a reload can only fail, which shows that unloading kept no copy to fall
    // back on.
    std::filesystem::remove(TempFolder() / "Sounds/Tone.wav");
    EXPECT_FALSE(clip->LoadAudioData());
    EXPECT_EQ(clip->LoadState(), Engine::AudioDataLoadState::Failed);
}

TEST_F(SoundFilesTest, GeneratedSoundsHaveTheirPitchAndLength) {
    const auto select = Engine::Assets::Load<Engine::AudioClip>("Sounds/UI/Select");
    std::vector<float> samples(2 * 2000);
    ASSERT_TRUE(select->GetData(samples));
    EXPECT_NEAR(Signals::Frequency(Signals::Side(samples)), 1318.5, 5.0);
    // The length must match exactly, while the pitch above, measured over 2000 frames, may be 5 Hz
    // out.
    EXPECT_EQ(Engine::Assets::Load<Engine::AudioClip>("Sounds/Music/Stage")->Length(), 8.0f);
}

}  // namespace
}  // namespace Testing
