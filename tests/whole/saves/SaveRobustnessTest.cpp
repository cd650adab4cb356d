#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Preferences.h"
#include "framework/object/QBObject.h"
#include "framework/saves/SaveFile.h"
#include "tests/support/engine/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* c_RoundKey = "Round";
constexpr const char* c_PaddingKey = "Padding";
constexpr std::size_t c_PaddingSize = 200000;

/// Long enough that a write takes a while, and telling by its letter which round wrote it.
std::string Padding(int round) {
    return std::string(c_PaddingSize, static_cast<char>('a' + round % 26));
}

/// A save and the preferences, each holding a round and that round's padding.
struct Stores {
    std::shared_ptr<ZADidaz::SaveFile> save;

    /// Loads what is on disk; an unreadable file logs an error, which fails the test.
    static Stores Open() {
        Stores stores{ZADidaz::MakeQBObject<ZADidaz::SaveFile>("Robustness", ZADidaz::SaveFile::EOutputMode::Json, 2)};
        stores.save->AddPatternEntry(c_RoundKey, 0);
        stores.save->AddPatternEntry(c_PaddingKey, std::string());
        stores.save->Initialize();
        return stores;
    }

    int SavedRound() const { return save->GetValue<int>(c_RoundKey); }

    /// Both stores agree with themselves: each padding is its round's, or they are still the defaults.
    void ExpectWhole(const std::string& when) const {
        const int round = SavedRound();
        const std::string padding = save->GetValue<std::string>(c_PaddingKey);
        EXPECT_TRUE(padding == Padding(round) || (round == 0 && padding.empty())) << "save, " << when;
        // The preferences write each change on its own: a kill between the two leaves the new round with the
        // padding of the one before.
        const int preferred = Engine::Preferences::GetInt(c_RoundKey, -1);
        const std::string preferredPadding = Engine::Preferences::GetString(c_PaddingKey);
        EXPECT_TRUE(preferredPadding == Padding(preferred) || preferredPadding == Padding(preferred - 1) ||
                    (preferred == -1 && preferredPadding.empty()))
            << "preferences, " << when;
    }

    void Write(int round) const {
        save->SetValue(c_RoundKey, round);
        save->SetValue(c_PaddingKey, Padding(round));
        save->WriteSave();
        Engine::Preferences::SetInt(c_RoundKey, round);
        Engine::Preferences::SetString(c_PaddingKey, Padding(round));
    }
};

/// Waits for the child to end, and kills it after a while: a child that hangs fails the test, not the run.
int WaitForExit(pid_t child) {
    int status = 0;
    for (int tries = 0; tries < 3000; ++tries) {
        if (waitpid(child, &status, WNOHANG) == child) {
            return status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    ADD_FAILURE() << "The saving process hung";
    return status;
}

/// The drafts that a write leaves beside its file while it runs.
int CountDrafts() {
    int drafts = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Engine::DataFolders::Persistent())) {
        drafts += entry.path().extension() == ".tmp" ? 1 : 0;
    }
    return drafts;
}

/// True as soon as the process is writing, which shows by its draft, false when it begins no write within ten
/// seconds (a writer under the sanitizers on a busy machine can take a second or more to come round). A draft bears
/// the number of the thread that writes it.
bool WaitForDraft(pid_t writer) {
    const std::string suffix = "." + std::to_string(writer) + ".tmp";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Engine::DataFolders::Persistent())) {
            if (entry.path().string().ends_with(suffix)) {
                return true;
            }
        }
    }
    return false;
}

/// Lets a process of the superuser obey the files' permissions, as the app's own user does.
void ObeyPermissions() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct capabilities[2]{};
    if (syscall(SYS_capget, &header, capabilities) != 0) {
        return;
    }
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        capabilities[capability / 32].effective &= ~(1U << (capability % 32));
    }
    syscall(SYS_capset, &header, capabilities);
}

/// In a child process: tries to write the next round, and exits with 0 when both stores refused it and say so.
template <class Limit>
int WriteRefusedInChild(const Stores& stores, Limit limit) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        limit();
        stores.Write(stores.SavedRound() + 1);
        const bool refused = stores.save->IsDirty() && !Engine::Preferences::Save();
        _exit(refused ? 0 : 1);
    }
    return WaitForExit(child);
}

class SaveRobustness : public Testing::EngineFixture {};

TEST_F(SaveRobustness, AKillAtAnyMomentLeavesTheLastWholeSave) {
    std::mt19937 random(20241229);
    std::uniform_int_distribution<int> delay(0, 25000);
    int lastSignalled = 0;
    for (int kill = 0; kill < 200; ++kill) {
        Restart();
        const Stores stores = Stores::Open();
        const std::string when = "after kill " + std::to_string(kill);
        stores.ExpectWhole(when);
        // Nothing that was on disk before the kill is lost.
        ASSERT_GE(stores.SavedRound(), lastSignalled) << when;
        ASSERT_GE(Engine::Preferences::GetInt(c_RoundKey), lastSignalled) << when;

        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            alarm(20);
            int round = stores.SavedRound();
            stores.Write(++round);
            const char signal = 1;
            [[maybe_unused]] const ssize_t sent = write(ready[1], &signal, 1);
            for (;;) {
                stores.Write(++round);
            }
        }
        close(ready[1]);
        char signal = 0;
        ASSERT_EQ(read(ready[0], &signal, 1), 1) << "The saving process died before its first save";
        close(ready[0]);
        lastSignalled = stores.SavedRound() + 1;
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        // Every other kill waits for a write in progress, which a random moment seldom meets: the writes are
        // short beside the rest of a round.
        if (kill % 2 == 1) {
            ASSERT_TRUE(WaitForDraft(child)) << "No write began within ten seconds";
        }
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "The saving process ended on its own";
    }
}

TEST_F(SaveRobustness, AFullDiskRefusesTheWriteAndKeepsTheLastSave) {
    const Stores stores = Stores::Open();
    stores.Write(3);
    // A file-size limit stands in for a full disk: a write beyond it fails as one on a full disk does.
    const int status = WriteRefusedInChild(stores, [] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{c_PaddingSize / 2, c_PaddingSize / 2};
        setrlimit(RLIMIT_FSIZE, &limit);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The refused write was not reported";
    EXPECT_EQ(CountDrafts(), 0);

    Restart();
    const Stores reopened = Stores::Open();
    reopened.ExpectWhole("after a full disk");
    EXPECT_EQ(reopened.SavedRound(), 3);
    EXPECT_EQ(Engine::Preferences::GetInt(c_RoundKey), 3);
}

TEST_F(SaveRobustness, AReadOnlyFolderRefusesTheWriteAndKeepsTheLastSave) {
    const Stores stores = Stores::Open();
    stores.Write(5);
    const fs::path persistent = Engine::DataFolders::Persistent();
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    for (const fs::path& folder : {persistent, persistent / "Saves"}) {
        fs::permissions(folder, readOnly);
    }
    const int status = WriteRefusedInChild(stores, ObeyPermissions);
    for (const fs::path& folder : {persistent, persistent / "Saves"}) {
        fs::permissions(folder, fs::perms::owner_all);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The refused write was not reported";
    EXPECT_EQ(CountDrafts(), 0);

    Restart();
    const Stores reopened = Stores::Open();
    reopened.ExpectWhole("after a read-only folder");
    EXPECT_EQ(reopened.SavedRound(), 5);
    EXPECT_EQ(Engine::Preferences::GetInt(c_RoundKey), 5);
}

}  // namespace
