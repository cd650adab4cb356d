/*
 * Runs the data folder script twice on one temporary folder, first with the subfolders absent and
 * then with them present but opened wide, and compares the modes it leaves behind.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/base/BaseFixture.h"

namespace {

namespace fs = std::filesystem;

using DataFolders = Testing::BaseFixture;

fs::perms ModeOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

// ./run prepares the data folder this way before it starts the stand-ins and the app.
TEST_F(DataFolders, TheAppsFoldersAreTheOwnersAloneAndTheDataFolderKeepsItsMode) {
    const fs::path data = TempFolder() / "companion";
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    // The order matters: the second pass loosens the folders that the script made in the first.
    for (const bool existed : {false, true}) {
        if (existed) {
            for (const fs::path& folder : {data / "app", data / "standins"}) {
                fs::permissions(folder, open);
            }
        } else {
            fs::create_directories(data);
        }
        // Set explicitly, since the umask may have narrowed the mode at creation; 0755 also
        // differs from the 0700 expected below, so a script that tightened the parent too would
        // show.
        fs::permissions(data, open);

        const std::string command = std::string(DATA_FOLDERS_SCRIPT) + " '" + data.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        EXPECT_EQ(ModeOf(data / "app"), fs::perms::owner_all) << "existed: " << existed;
        EXPECT_EQ(ModeOf(data / "standins"), fs::perms::owner_all) << "existed: " << existed;
        EXPECT_EQ(ModeOf(data), open) << "the data folder is the user's choice";
    }
}

}  // namespace
