#include "engine/core/storage/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "tests/support/base/BaseFixture.h"

namespace Engine {
namespace {

class PreferencesTest : public Testing::BaseFixture {
protected:
    static std::filesystem::path File() { return DataFolders::Persistent() / "Preferences.json"; }

    /// Has the kernel stop a write at exactly that byte, and kills the process there.
    static void DieAtByte(rlim_t size) {
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        const rlimit limit{size, size};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
};

TEST_F(PreferencesTest, ValuesSurviveARestartWithTheirTypes) {
    Preferences::SetInt("", 3);
    Preferences::SetFloat("third", 1.0f / 3.0f);
    Preferences::SetString("name", "Zoé \"\n");
    Preferences::SetString("gone", "soon");
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt(""), 3);
    EXPECT_EQ(Preferences::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(Preferences::GetString("name"), "Zoé \"\n");
    EXPECT_EQ(Preferences::GetString("", "no text"), "no text");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(PreferencesTest, KillingTheProcessDuringAWriteLeavesTheOldValuesWhole) {
    const std::string large(50'000, 'x');
    Preferences::SetString("pairing", "old");
    for (const rlim_t size : {0, 1, 30, 4096, 49'999}) {
        EXPECT_EXIT((DieAtByte(size), Preferences::SetString("pairing", large)), testing::KilledBySignal(SIGKILL), "");
        Restart();
        EXPECT_EQ(Preferences::GetString("pairing"), "old") << size;
    }
    EXPECT_EXIT((Preferences::SetString("pairing", large), std::raise(SIGKILL)), testing::KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Preferences::GetString("pairing"), large);
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    ASSERT_FALSE(Files::WriteAtomically(File(), "{\"volume\": {\"in"));
    Preferences::SetInt("volume", 4);

    EXPECT_TRUE(Logged("cannot be read"));
    EXPECT_EQ(Files::ReadText(File().string() + ".damaged"), "{\"volume\": {\"in");
}

TEST_F(PreferencesTest, ARefusedWriteIsLoggedAndMadeUpFor) {
    std::filesystem::create_directories(File());
    Preferences::SetInt("volume", 4);
    EXPECT_TRUE(Logged("cannot be written"));
    EXPECT_FALSE(Preferences::Save());

    std::filesystem::remove(File());
    EXPECT_TRUE(Preferences::Save());
    Restart();
    EXPECT_EQ(Preferences::GetInt("volume"), 4);
}

}  // namespace
}  // namespace Engine
