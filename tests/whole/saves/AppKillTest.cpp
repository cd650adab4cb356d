#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/save/DeviceId.h"
#include "app/save/MainSave.h"
#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/Node.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/core/storage/Preferences.h"
#include "tests/support/shell/ShellFixture.h"
#include "tests/support/standins/StandIns.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* c_MarkKey = "KillMark";
constexpr const char* c_Mark = "kept across every kill";

/// A number from the environment, for the long run by hand: APP_KILLS=200.
int KillsFromEnvironment() {
    const char* text = std::getenv("APP_KILLS");
    return text != nullptr ? std::atoi(text) : 6;
}

/// The real app, headless, on the stand-ins' settings and the test's data folder; its output goes to a file there.
pid_t LaunchApp(const Testing::StandIns& standIns, const fs::path& folder) {
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "app";
    const std::string settings = (standIns.Folder() / "app.settings").string();
    const std::string persistent = "--folders.persistent=" + folder.string();
    const std::string log = (standIns.Folder() / "app.log").string();
    const char* arguments[] = {program.c_str(),  "--headless",       "--settings",
                               settings.c_str(), persistent.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? process : 0;
}

/// Every file that the app keeps is whole: the saves and the preferences parse, and none was put aside as damaged.
void ExpectReadable(const fs::path& folder, const std::string& when) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const fs::path& path = entry.path();
        EXPECT_NE(path.extension(), ".damaged") << path << " " << when;
        if (path.extension() != ".json") {
            continue;
        }
        const std::optional<std::string> text = Engine::Files::ReadText(path);
        ASSERT_TRUE(text.has_value()) << path << " " << when;
        EXPECT_NO_THROW((void)Engine::Json::Parse(*text)) << path << " " << when;
    }
}

/// A value of the app's main save as it lies on disk, or "" when the file or the key is not there.
std::string MainSaveValue(const fs::path& folder, std::string_view key) {
    const std::optional<std::string> text = Engine::Files::ReadText(folder / "Saves" / "MainSave.json");
    if (!text) {
        return {};
    }
    const Engine::Node save = Engine::Json::Parse(*text);
    const Engine::Node& value = save[key]["Value"];
    return value.IsScalar() ? value.AsText() : std::string();
}

/// The newest change to a file of the folder. The app may be running and renaming its temporary files meanwhile, so
/// a file that is gone by the time it is looked at counts for nothing.
fs::file_time_type LastWrite(const fs::path& folder) {
    fs::file_time_type last = fs::file_time_type::min();
    std::error_code error;
    fs::recursive_directory_iterator entries(folder, error);
    for (; !error && entries != fs::recursive_directory_iterator(); entries.increment(error)) {
        std::error_code gone;
        const fs::file_time_type written = fs::last_write_time(entries->path(), gone);
        if (!gone) {
            last = std::max(last, written);
        }
    }
    return last;
}

class AppKill : public Testing::ShellFixture {};

TEST_F(AppKill, KillingTheAppAtRandomMomentsLeavesItsSavesAndPreferencesReadable) {
    const fs::path folder = Engine::DataFolders::Persistent();
    // The app then goes straight to the 2025 Home and signs in, so that it loads and writes the saves as it starts.
    StartApp(Engine::Edition::ZR2025);
    QBGame::MainSave::SetKAVRINPopupClosedHome(true);
    QBGame::MainSave::ForceSave();
    Engine::Preferences::SetString(c_MarkKey, c_Mark);
    ASSERT_TRUE(Engine::Preferences::Save());
    const std::string deviceId = QBGame::DeviceId();
    Wait(2.0);  // Home's entry ends
    Restart();
    ASSERT_EQ(MainSaveValue(folder, "AppVersion"), "ZR2025");
    const Testing::StandIns standIns;
    standIns.Command("backend link " + deviceId);

    // What the next start reads is all there.
    const auto expectWhole = [&](const std::string& when) {
        ExpectReadable(folder, when);
        Restart();
        EXPECT_EQ(MainSaveValue(folder, "AppVersion"), "ZR2025") << when;
        EXPECT_EQ(MainSaveValue(folder, "KAVRINPopupHome"), "1") << when;
        EXPECT_EQ(Engine::Preferences::GetString(c_MarkKey), c_Mark) << when;
        EXPECT_EQ(QBGame::DeviceId(), deviceId) << when;
    };
    const auto killApp = [](pid_t app, const std::string& when) {
        ::kill(app, SIGKILL);
        int status = 0;
        waitpid(app, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The app ended on its own " << when;
    };

    // The first start is killed just after its first write, and tells how long a start takes to write on this
    // build and machine: the moments of the others run from before the first frame to well after the sign-in, which
    // writes the saves again.
    const fs::file_time_type untouched = LastWrite(folder);
    const auto launched = std::chrono::steady_clock::now();
    const pid_t first = LaunchApp(standIns, folder);
    ASSERT_NE(first, 0) << "The app did not start";
    while (LastWrite(folder) == untouched && std::chrono::steady_clock::now() - launched < std::chrono::minutes(1)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const auto firstWrite =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - launched);
    killApp(first, "after the first write");
    ASSERT_GT(LastWrite(folder), untouched) << "The app wrote nothing within a minute";
    expectWhole("after the first write");

    std::mt19937 random(20261229);
    std::uniform_int_distribution<long> delay(0, std::max<long>(4000, 10 * firstWrite.count()));
    const int kills = KillsFromEnvironment();
    int killsAfterWrites = 0;
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        const fs::file_time_type before = LastWrite(folder);
        const pid_t app = LaunchApp(standIns, folder);
        ASSERT_NE(app, 0) << "The app did not start";
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        const std::string when = "after kill " + std::to_string(kill);
        killApp(app, when);
        killsAfterWrites += LastWrite(folder) > before ? 1 : 0;
        expectWhole(when);
    }
    // Else the kills all came before the app wrote anything, and showed nothing.
    EXPECT_GT(killsAfterWrites, 0);
    RecordProperty("kills_after_writes", killsAfterWrites);
    RecordProperty("first_write_ms", static_cast<int>(firstWrite.count()));
}

}  // namespace
