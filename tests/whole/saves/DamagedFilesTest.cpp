// Every file that the app keeps in its data folder, through every kind of damage that a disk, a careless person or
// another program can do to it, one start of the real app for each. After each start: the app ran its frames to the
// end under a bound on its address space, what was at the file's place is still there or kept beside it as damaged,
// and an error line names the file.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <linux/capability.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/storage/Files.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/standins/StandIns.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* c_DeviceId = "4b2d9e7f1a3c48e6b0d5f2a8c7e1b9d3";
/// A phone that chose the 2025 edition and closed Home's account offer, so that a start signs in and reads the save.
constexpr const char* c_MainSave = R"({"FileRevision":{"Rev":0,"Value":1},"AppVersion":{"Rev":0,"Value":"ZR2025"},)"
                                   R"("KAVRINPopupHome":{"Rev":0,"Value":1}})";
constexpr const char* c_Preferences = R"({"DamagedFilesMark": {"string": "kept"}})";
/// A refused write of another player: read at the save's load, and left there as it is.
constexpr const char* c_UnsentSave = R"({"player":"ANOTHERPLAYER","madeOver":3,"sections":{"Profile":"{}"}})";

/// Enough frames at 60 a second for the sign-in and the save's load, which read every file below; a start whose
/// damage keeps it from the load (the edition chooser, a new identity that the backend does not know) runs them all.
constexpr int c_Frames = 240;
/// The line of the save's load, after which the start has read every file below and is ended.
constexpr const char* c_Loaded = "QB_Load save";

// The sanitizers' allocator reserves terabytes, and their builds read slowly: they take no bound on the address
// space, and a tenth of the large files.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool c_Sanitized = true;
constexpr std::size_t c_LargeBytes = std::size_t{6} << 20U;
#else
constexpr bool c_Sanitized = false;
constexpr std::size_t c_LargeBytes = std::size_t{60} << 20U;
#endif
/// What a start may map beyond an undamaged start: a file under its limit and what its reading makes. The faults that
/// this bounds took gigabytes.
constexpr std::size_t c_GrowthMegabytes = 512;

enum class Damage {
    Unreadable,     // the system refuses the read: the app's user may not read it
    Pipe,           // nobody ever writes to it
    LinkToZeros,    // a link to the device that never ends
    DanglingLink,   // a link to nothing
    Folder,         // a folder in the file's place, holding a file
    FileForFolder,  // a plain file in place of the folder that holds the file
    ManyValues,     // a list of single digits, the dearest shape to read
    LongValue,      // one number of that many digits
    Cut,            // the whole file cut in half
    Garbage,
    Empty,
};

const char* NameOf(Damage damage) {
    constexpr const char* c_Names[] = {"unreadable",      "a pipe",         "a link to the zero device",
                                       "a dangling link", "a folder",       "a file in place of its folder",
                                       "many values",     "one long value", "cut",
                                       "garbage",         "empty"};
    return c_Names[static_cast<int>(damage)];
}

constexpr Damage c_Damages[] = {Damage::Unreadable, Damage::Pipe,          Damage::LinkToZeros, Damage::DanglingLink,
                                Damage::Folder,     Damage::FileForFolder, Damage::ManyValues,  Damage::LongValue,
                                Damage::Cut,        Damage::Garbage,       Damage::Empty};

/// A file that the app keeps, by its path in the data folder.
struct KeptFile {
    std::string path;
    /// Whether it lies in a folder of its own, which a plain file may replace.
    bool inSaves = false;
    /// When a start writes it, so that after a folder in its place it must be there again.
    enum Written { Never, BeforeTheChooser, OnceInAnEdition } written = Never;
};

/// The files that one start damages at once, the starts of a kind of damage side by side. A damaged main save holds
/// the app at the edition chooser, before it reads the identity; a damaged identity keeps it from the save's load, at
/// which it reads the kept refused write.
const std::vector<std::vector<KeptFile>> c_Groups = {
    {
        {"Saves/MainSave.json", true, KeptFile::BeforeTheChooser},
    },
    {
        {"DeviceId", false, KeptFile::OnceInAnEdition},
        {"Saves/Progression.json", true, KeptFile::BeforeTheChooser},
        {"Saves/QBFirebase.json", true, KeptFile::OnceInAnEdition},
    },
    {
        {"Preferences.json", false, KeptFile::Never},
        {"UnsentSave2025.json", false, KeptFile::Never},
    },
};

/// What a start left in the data folder, and what it said.
struct Start {
    bool ranItsFrames = false;
    std::string end;  // how it ended otherwise
    std::string log;
    std::size_t peakMappedBytes = 0;
};

std::string Read(const fs::path& file) {
    return Engine::Files::ReadText(file).value_or(std::string());
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// The address space that a process has mapped at most, in bytes, or 0 when it is gone.
std::size_t PeakMappedBytes(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("VmPeak:")) {
            return std::stoul(line.substr(7)) * 1024;
        }
    }
    return 0;
}

/// Keeps a process of the superuser from reading what its own user could not: the rights to pass over a file's
/// permissions leave its bounding set, so that the program that it runs never gets them.
void DropPermissionOverrides() {
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    }
}

/// The real app, headless, on the stand-ins and the folder, for its frames, its address space held to `mostBytes`
/// (none: unbounded). Killed when it has not ended after a watchdog's patience.
Start RunApp(const Testing::StandIns& standIns, const fs::path& folder, std::size_t mostBytes) {
    const std::string program = fs::read_symlink("/proc/self/exe").parent_path() / "app";
    const std::string settings = (standIns.Folder() / "app.settings").string();
    const std::string persistent = "--folders.persistent=" + folder.string();
    const std::string frames = "--frames=" + std::to_string(c_Frames);
    const fs::path log = folder.parent_path() / (folder.filename().string() + ".log");
    const char* arguments[] = {program.c_str(),    "--headless",   "--settings", settings.c_str(),
                               persistent.c_str(), frames.c_str(), nullptr};
    const pid_t app = fork();
    if (app == 0) {
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
        DropPermissionOverrides();
        if (mostBytes != 0) {
            const rlimit limit{mostBytes, mostBytes};
            setrlimit(RLIMIT_AS, &limit);
        }
        execv(program.c_str(), const_cast<char**>(arguments));
        _exit(127);
    }
    Start start;
    // A watchdog, not a measure: a start ends after its frames, or hangs.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(c_Sanitized ? 10 : 3);
    int status = 0;
    bool ending = false;
    while (waitpid(app, &status, WNOHANG) == 0) {
        start.peakMappedBytes = std::max(start.peakMappedBytes, PeakMappedBytes(app));
        if (!ending && Read(log).find(c_Loaded) != std::string::npos) {
            ending = true;
            kill(app, SIGTERM);
        }
        if (std::chrono::steady_clock::now() > giveUp) {
            kill(app, SIGKILL);
            waitpid(app, &status, 0);
            start.end = "it hung";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (start.end.empty()) {
        if (WIFSIGNALED(status)) {
            start.end = std::string("it was ended by ") + strsignal(WTERMSIG(status));
        } else if (WEXITSTATUS(status) != 0) {
            start.end = "it ended with " + std::to_string(WEXITSTATUS(status));
        } else {
            start.ranItsFrames = true;
        }
    }
    start.log = Read(log);
    // What fails to allocate and is caught on the way is an unbounded read too.
    if (start.log.find("bad_alloc") != std::string::npos) {
        start.ranItsFrames = false;
        start.end = "an allocation failed";
    }
    return start;
}

/// Whether an error line names the file.
bool ErrorNames(const std::string& log, const fs::path& file) {
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.starts_with("error: ") && line.find(file.string()) != std::string::npos) {
            return true;
        }
    }
    return false;
}

/// The start's error lines, each cut to a length that a failure's message can hold.
std::string ErrorLines(const std::string& log) {
    std::istringstream lines(log);
    std::string line;
    std::string errors;
    while (std::getline(lines, line)) {
        if (line.starts_with("error: ")) {
            errors += line.substr(0, 300) + "\n";
        }
    }
    return errors;
}

/// The places where the app may have kept what stood at `file`: the file itself, then its damaged copies.
std::vector<fs::path> PlacesOf(const fs::path& file) {
    std::vector<fs::path> places = {file, file.string() + ".damaged"};
    for (int number = 2; number <= 20; ++number) {
        places.emplace_back(file.string() + ".damaged-" + std::to_string(number));
    }
    return places;
}

/// What stood at a place before the start, as the test tells it again after.
struct Planted {
    fs::path place;  // the file, or for a file in place of its folder, the folder
    std::string bytes;
    fs::file_type type = fs::file_type::regular;
    /// A pipe or a device link in a save's place reads as no save, and the defaults may replace it.
    bool mayBeReplaced = false;
};

/// Whether what was planted is still at its place or at one of its damaged copies.
bool IsKept(const Planted& planted) {
    for (const fs::path& place : PlacesOf(planted.place)) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(place, error);
        if (error || status.type() != planted.type) {
            continue;
        }
        switch (planted.type) {
            case fs::file_type::regular:
                if (Read(place) == planted.bytes) {
                    return true;
                }
                break;
            case fs::file_type::directory:
                if (Read(place / "inside") == planted.bytes) {
                    return true;
                }
                break;
            case fs::file_type::symlink:
                if (fs::read_symlink(place, error) == planted.bytes) {
                    return true;
                }
                break;
            default:
                return true;
        }
    }
    return false;
}

/// The damage's text for the file, whose whole text is `whole`.
std::string DamagedText(Damage damage, const std::string& whole) {
    switch (damage) {
        case Damage::ManyValues: {
            std::string text = R"({"FileRevision":{"Rev":0,"Value":1},"AppVersion":{"Rev":0,"Value":[)";
            text.reserve(c_LargeBytes + 4);
            while (text.size() < c_LargeBytes) {
                text += "0,";
            }
            return text + "0]}}";
        }
        case Damage::LongValue:
            return R"({"FileRevision":{"Rev":0,"Value":1},"AppVersion":{"Rev":0,"Value":)" +
                   std::string(c_LargeBytes, '7') + "}}";
        case Damage::Cut:
            return whole.substr(0, whole.size() / 2);
        case Damage::Garbage:
            return "\x01\x02garbage";
        case Damage::Empty:
            return {};
        default:
            return whole;
    }
}

/// Damages the file of the folder, and tells what now stands there.
Planted PlantDamage(Damage damage, const fs::path& folder, const KeptFile& kept) {
    const fs::path file = folder / kept.path;
    const std::string whole = Read(file);
    Planted planted{file, DamagedText(damage, whole)};
    if (damage == Damage::FileForFolder) {
        planted.place = file.parent_path();
        planted.bytes = "a file where the saves' folder was";
        if (!fs::is_regular_file(planted.place)) {
            fs::remove_all(planted.place);
            Write(planted.place, planted.bytes);
        }
        return planted;
    }
    fs::remove(file);
    switch (damage) {
        case Damage::Unreadable:
            Write(file, planted.bytes);
            fs::permissions(file, fs::perms::none);
            break;
        case Damage::Pipe:
            mkfifo(file.c_str(), S_IRUSR | S_IWUSR);
            planted.type = fs::file_type::fifo;
            planted.mayBeReplaced = kept.inSaves;
            break;
        case Damage::LinkToZeros:
            fs::create_symlink("/dev/zero", file);
            planted.bytes = "/dev/zero";
            planted.type = fs::file_type::symlink;
            planted.mayBeReplaced = kept.inSaves;
            break;
        case Damage::DanglingLink:
            planted.bytes = folder.string() + "-nowhere-" + file.filename().string();
            fs::create_symlink(planted.bytes, file);
            planted.type = fs::file_type::symlink;
            // It holds nothing to lose, but a write must not follow it.
            planted.mayBeReplaced = true;
            break;
        case Damage::Folder:
            fs::create_directory(file);
            Write(file / "inside", planted.bytes);
            planted.type = fs::file_type::directory;
            break;
        default:
            Write(file, planted.bytes);
            break;
    }
    return planted;
}

/// Rows whose fault is known and is being mended elsewhere: they are logged instead of failing.
const std::vector<std::string> c_KnownFaults = {};

bool IsKnown(const std::string& row) {
    return std::ranges::find(c_KnownFaults, row) != c_KnownFaults.end();
}

class DamagedFiles : public Testing::BaseFixture {};

TEST_F(DamagedFiles, EveryKeptFileSurvivesEveryKindOfDamage) {
    const Testing::StandIns standIns;
    standIns.Command(std::string("backend link ") + c_DeviceId);

    // An undamaged start writes the files as the app makes them, and tells the address space that a start maps.
    const fs::path whole = TempFolder() / "whole";
    Write(whole / "DeviceId", c_DeviceId);
    Write(whole / "Saves/MainSave.json", c_MainSave);
    const Start first = RunApp(standIns, whole, 0);
    ASSERT_TRUE(first.ranItsFrames) << first.end << "\n" << first.log;
    ASSERT_TRUE(first.log.find("Successful Playfab Login") != std::string::npos) << first.log;
    Write(whole / "Preferences.json", c_Preferences);
    Write(whole / "UnsentSave2025.json", c_UnsentSave);
    for (const std::vector<KeptFile>& group : c_Groups) {
        for (const KeptFile& kept : group) {
            ASSERT_TRUE(fs::is_regular_file(whole / kept.path)) << kept.path;
        }
    }
    const std::size_t mostBytes = c_Sanitized ? 0 : first.peakMappedBytes + c_GrowthMegabytes * 1024 * 1024;

    int starts = 0;
    std::size_t mostGrowth = 0;
    for (const Damage damage : c_Damages) {
        struct Planting {
            fs::path folder;
            std::vector<std::pair<KeptFile, Planted>> rows;
            std::future<Start> start;
        };
        std::vector<Planting> plantings;
        for (const std::vector<KeptFile>& group : c_Groups) {
            Planting planting{TempFolder() / ("start" + std::to_string(++starts))};
            fs::copy(whole, planting.folder, fs::copy_options::recursive);
            for (const KeptFile& kept : group) {
                // The data folder itself is the person's choice.
                if (damage != Damage::FileForFolder || kept.inSaves) {
                    planting.rows.emplace_back(kept, PlantDamage(damage, planting.folder, kept));
                }
            }
            if (!planting.rows.empty()) {
                planting.start =
                    std::async(std::launch::async, RunApp, std::cref(standIns), planting.folder, mostBytes);
                plantings.push_back(std::move(planting));
            }
        }
        for (Planting& planting : plantings) {
            const Start start = planting.start.get();
            mostGrowth =
                std::max(mostGrowth, start.peakMappedBytes - std::min(start.peakMappedBytes, first.peakMappedBytes));
            EXPECT_TRUE(start.ranItsFrames) << NameOf(damage) << " in " << planting.rows.front().first.path
                                            << " and the others of its start: " << start.end << "\n"
                                            << ErrorLines(start.log);
            for (const auto& [kept, planted] : planting.rows) {
                const std::string row = kept.path + " " + NameOf(damage);
                if (!planted.mayBeReplaced && IsKnown(row)) {
                    const bool whole = IsKept(planted) && ErrorNames(start.log, planted.place);
                    std::cout << row << (whole ? ": known fault no longer seen\n" : ": known fault, still seen\n");
                } else if (!planted.mayBeReplaced) {
                    EXPECT_TRUE(IsKept(planted)) << row << ": what stood there is gone";
                    EXPECT_TRUE(ErrorNames(start.log, planted.place)) << row << ": no error line names the file\n"
                                                                      << ErrorLines(start.log);
                }
                if (damage == Damage::DanglingLink) {
                    EXPECT_FALSE(fs::exists(planted.bytes)) << row << ": a write followed the link";
                }
                // A file in place of the saves' folder takes the main save with it, and the chooser shows.
                const KeptFile::Written written =
                    damage == Damage::FileForFolder ? KeptFile::BeforeTheChooser : KeptFile::OnceInAnEdition;
                if ((damage == Damage::Folder || damage == Damage::FileForFolder) && kept.written != KeptFile::Never &&
                    kept.written <= written) {
                    EXPECT_TRUE(fs::is_regular_file(planting.folder / kept.path)) << row << ": the file is not written";
                }
            }
            // The large files take room that the next starts need; the start's log stays beside.
            fs::remove_all(planting.folder);
        }
    }
    RecordProperty("most_growth_mb", static_cast<int>(mostGrowth >> 20U));
}

}  // namespace
