/*
 * Checks how the device's identity is made, kept in the DeviceId file and replaced when that file
 * is of no use, and how settings shape the device's profile. Most tests follow one pattern:
 * prepare the file, call Restart so that the identity is no longer remembered and has to be read
 * again, then ask for it. Without the restart a changed file would go unnoticed. What cannot be
 * used is expected beside the original under the name with ".damaged" added.
 */
#include "engine/core/device/Device.h"

#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Settings.h"
#include "engine/core/text/Culture.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/BoundedChild.h"
#include "tests/support/base/Impostors.h"
#include "tests/support/base/RefusedRead.h"

namespace Engine {
namespace {

using DeviceTest = Testing::BaseFixture;

TEST_F(DeviceTest, KeepsItsIdentityAcrossARestart) {
    const std::string identity = Device::UniqueIdentifier();
    Restart();
    EXPECT_EQ(identity.size(), 32U);
    EXPECT_EQ(Device::UniqueIdentifier(), identity);
}

// The push service's thread asks for the identity while the main thread signs in with it, both at a first start.
TEST_F(DeviceTest, ThreadsThatAskAtOnceAtAFirstStartGetTheIdentityThatIsKept) {
    constexpr int c_Threads = 8;
    for (int round = 0; round < 20; round++) {
        // Removed before the restart, so that each round is a first start again. The race does not
        // show every time, hence the many rounds.
        std::filesystem::remove(DataFolders::Persistent() / "DeviceId");
        Restart();
        // Holds every thread until the last one has arrived, so that they ask at nearly the same
        // moment instead of one after the other as they are created.
        std::latch start(c_Threads);
        // Sized beforehand: each thread writes an element of its own, so no lock is needed and
        // nothing is moved meanwhile.
        std::vector<std::string> identities(c_Threads);
        std::vector<std::thread> threads;
        for (int index = 0; index < c_Threads; index++) {
            // The index is captured by value, as the loop changes it while the threads run.
            threads.emplace_back([&, index] {
                start.arrive_and_wait();
                identities[index] = Device::UniqueIdentifier();
            });
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
        // Agreement among the threads is not enough; the identity they got has to be the one that
        // the next start will read.
        const std::optional<std::string> kept = Files::ReadText(DataFolders::Persistent() / "DeviceId");
        ASSERT_TRUE(kept.has_value());
        for (const std::string& identity : identities) {
            ASSERT_EQ(identity, *kept) << "in round " << round;
        }
    }
}

TEST_F(DeviceTest, AnIdentityThatDoesNotParseIsKeptAsACopyAndReplacedWithAnErrorLine) {
    const std::filesystem::path file = DataFolders::Persistent() / "DeviceId";
    const std::string identity = Device::UniqueIdentifier();
    // Nothing at all, half of the 32 characters, text of another kind, and a full identity with a
    // stray byte after it.
    for (const std::string& damaged :
         std::vector<std::string>{"", identity.substr(0, 16), "not an identity", identity + "\xff"}) {
        // WriteAtomically gives a result that is false when the write went through.
        ASSERT_FALSE(Files::WriteAtomically(file, damaged));
        // Makes room for this round's copy; the copy of the round before would otherwise hold the
        // name that is checked below.
        std::filesystem::remove(file.string() + ".damaged");
        Restart();
        ClearLog();

        const std::string made = Device::UniqueIdentifier();
        EXPECT_THAT(Errors(), testing::ElementsAre(
                                  testing::HasSubstr("The device's identity in " + file.string() + " cannot be read")));
        EXPECT_EQ(made.size(), 32U);
        EXPECT_NE(made, identity);
        EXPECT_EQ(Files::ReadText(file.string() + ".damaged"), damaged) << "a copy of what was there";
        EXPECT_EQ(Files::ReadText(file), made);
    }
}

// A link to the zero device took 4 GB and 20 s, deaf to the end of the process; a pipe never ended. In a child held to
// 256 MB of growth and watched, each is refused at once, and moved aside as it is, since the backend knows the player
// by what it held.
TEST_F(DeviceTest, APipeADeviceOrGigabytesInTheIdentitysPlaceAreMovedAsideForANewOne) {
    const std::filesystem::path file = DataFolders::Persistent() / "DeviceId";
    const std::filesystem::path aside = file.string() + ".damaged";
    for (const Testing::Impostor impostor : Testing::c_Impostors) {
        Testing::Plant(impostor, file);
        std::filesystem::remove(aside);
        Restart();
        // Runs in the child and so answers with a single bool. The new file is read with a limit
        // of 64 bytes, twice what an identity needs, so that an impostor still in place could not
        // flood the check.
        const auto replaced = [&] {
            const std::string made = Device::UniqueIdentifier();
            return made.size() == 32 && Files::ReadOwnFile(file, 64).Text == made &&
                   Logged("cannot be read and is replaced by a new one; the old file was kept as " + aside.string());
        };
        EXPECT_EQ(Testing::RunBounded(replaced, 256, std::chrono::seconds(30)), Testing::ChildEnd::Passed)
            << Testing::NameOf(impostor);
        // Looked at from the parent, once the child has ended: the impostor itself must have been
        // moved, not a copy of its content.
        EXPECT_TRUE(Testing::Holds(aside, impostor)) << Testing::NameOf(impostor);
    }
}

// The backend knows the player by the identity: what cannot be read is renamed aside before a new one is written, and
// left where it is, with the new one serving this run alone, when even that fails.
TEST_F(DeviceTest, AnIdentityThatCannotBeReadIsMovedAsideOrLeftAlone) {
    const std::filesystem::path file = DataFolders::Persistent() / "DeviceId";
    const std::filesystem::path aside = file.string() + ".damaged";
    const std::string identity = Device::UniqueIdentifier();
    // First a file that refuses to be read, then a folder in its place. The folder has an entry
    // inside, so it has to be moved whole.
    for (const bool folder : {false, true}) {
        std::filesystem::remove_all(aside);
        std::filesystem::remove_all(file);
        if (folder) {
            std::filesystem::create_directories(file / "inside");
        } else {
            ASSERT_FALSE(Files::WriteAtomically(file, identity));
        }
        Restart();
        // Lives until the end of the round, so reading is refused while the identity is looked up,
        // and no longer when the next round clears up.
        const Testing::RefusedRead refused(file);
        EXPECT_NE(Device::UniqueIdentifier(), identity);
        EXPECT_TRUE(Logged("The device's identity in " + file.string() +
                           " cannot be read and is replaced by a new "
                           "one; the old file was kept as " +
                           aside.string()));
        // What lies aside is still of the kind that was there, file or folder.
        EXPECT_EQ(std::filesystem::is_directory(aside), folder);
        EXPECT_EQ(Files::ReadText(file), Device::UniqueIdentifier());
    }
    // Occupies the names that a copy could take: ".damaged", then ".damaged-2" up to
    // ".damaged-20". They are folders with content because a rename cannot replace those.
    for (int copy = 1; copy <= 20; ++copy) {
        const std::string name = copy == 1 ? aside.string() : aside.string() + "-" + std::to_string(copy);
        std::filesystem::create_directories(std::filesystem::path(name) / "full");
    }
    ASSERT_FALSE(Files::WriteAtomically(file, identity));
    Restart();
    const Testing::RefusedRead refused(file);
    EXPECT_NE(Device::UniqueIdentifier(), identity);
    EXPECT_TRUE(Logged("cannot be read, nor moved aside, and is left as it is"));
    EXPECT_EQ(Files::ReadText(file), identity) << "not written over";
}

TEST_F(DeviceTest, AnIdentityAfterAByteOrderMarkIsKept) {
    const std::filesystem::path file = DataFolders::Persistent() / "DeviceId";
    const std::string identity = Device::UniqueIdentifier();
    // The three bytes are the UTF-8 byte order mark. It and the line end are tolerated, whereas
    // the stray byte after the identity in the damaged cases is not.
    ASSERT_FALSE(Files::WriteAtomically(file, "\xEF\xBB\xBF" + identity + "\n"));
    Restart();

    EXPECT_EQ(Device::UniqueIdentifier(), identity);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged"));
}

TEST_F(DeviceTest, SettingsShapeTheProfile) {
    // Set before the restart, since the profile is expected to take them up at the start. "french"
    // becomes the culture fr-FR, while the unknown platform is logged and leaves Android.
    const SettingOverride language("device.language", "french");
    const SettingOverride microphone("device.microphone", "Denied");
    const SettingOverride platform("device.platform", "Toaster");
    Restart();

    EXPECT_EQ(Culture::Current().Name(), "fr-FR");
    EXPECT_FALSE(Device::RequestMicrophonePermission());
    EXPECT_EQ(Device::PlatformName(), "Android");
    EXPECT_TRUE(Logged("\"Toaster\" does not suit device.platform"));
}

}  // namespace
}  // namespace Engine
