/*
 * Checks how files are read, replaced, protected and set aside, against a real file system.
 * WriteAtomically writes a draft beside the target and renames it into place, and the tests look
 * at the modes, the flushes and the links around that step. ReadOwnFile sorts failures into kinds,
 * MakePrivateWithin tightens what already exists, and KeepDamagedCopy saves a bad file under a
 * numbered name. WriteAtomically returns an error that is false on success, so ASSERT_FALSE around
 * a write means that it worked.
 */
#include "engine/core/storage/Files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Settings.h"
#include "tests/support/base/BaseFixture.h"
#include "tests/support/base/RefusedRead.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The permission bits of a file or folder.
fs::perms ModeOf(const fs::path& path) {
    return fs::status(path).permissions() & fs::perms::mask;
}

/// Puts the usual mask of a desktop session in force, under which a plain `fopen` makes files that all may read.
class UsualMask {
public:
    // umask returns the mask it replaces, which the destructor puts back. The mask belongs to the
    // whole process, so it must not outlive the test.
    UsualMask() : m_Before(umask(S_IWGRP | S_IWOTH)) {}
    // A copy would put the old mask back a second time, perhaps while another mask is meant to be
    // in force.
    UsualMask(const UsualMask&) = delete;
    UsualMask& operator=(const UsualMask&) = delete;
    ~UsualMask() { umask(m_Before); }

private:
    mode_t m_Before;
};

class FilesTest : public Testing::BaseFixture {
protected:
    static fs::path Folder() { return DataFolders::Persistent(); }
};

// The limit is the most that reads; a byte more is damage, as a pipe is, while a folder or a missing file is not.
TEST_F(FilesTest, AnOwnFileReadsUpToItsLimitAndOnlyWhenItIsARegularFile) {
    const fs::path file = Folder() / "Preferences.json";
    ASSERT_FALSE(Files::WriteAtomically(file, "12345"));
    fs::create_symlink(file, Folder() / "Link");
    fs::create_directories(Folder() / "Folder");
    // Nobody writes to this pipe, so a plain blocking open for reading would wait forever; the
    // reader has to tell its kind without waiting.
    ASSERT_EQ(mkfifo((Folder() / "Pipe").c_str(), S_IRUSR | S_IWUSR), 0);
    // The file holds 5 bytes, so a limit of 5 reads it and 4 does not. A link to a regular file is
    // followed, and a path below a regular file counts as missing.
    const std::tuple<fs::path, std::size_t, std::optional<std::string>, Files::ReadFault> cases[] = {
        {file, 5, "12345", Files::ReadFault::None},
        {file, 4, std::nullopt, Files::ReadFault::TooLarge},
        {Folder() / "Link", 5, "12345", Files::ReadFault::None},
        {Folder() / "Pipe", 5, std::nullopt, Files::ReadFault::NotAFile},
        {Folder() / "Folder", 5, std::nullopt, Files::ReadFault::Unreadable},
        {Folder() / "Missing", 5, std::nullopt, Files::ReadFault::Missing},
        {file / "below", 5, std::nullopt, Files::ReadFault::Missing},
    };
    for (const auto& [path, limit, text, fault] : cases) {
        const Files::OwnFile read = Files::ReadOwnFile(path, limit);
        EXPECT_EQ(read.Text, text) << path << " " << limit;
        EXPECT_EQ(read.Fault, fault) << path << " " << limit;
    }
}

// An earlier version left its files readable by all, and the device's identity is never written again. At start the
// files and folders inside the data folder lose the rights of others; the folder itself, a link and what it points at
// keep theirs.
TEST_F(FilesTest, WhatLiesInsideTheDataFolderIsMadeTheOwnersAlone) {
    // These are the modes 0755 for folders and 0644 for files.
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const fs::perms readable =
        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read;
    const fs::path data = TempFolder() / "data";
    const fs::path outside = TempFolder() / "outside.txt";
    for (const fs::path& file :
         {data / "DeviceId", data / "Saves" / "MainSave.json", data / "Cache" / "a" / "b.bin", outside}) {
        fs::create_directories(file.parent_path());
        ASSERT_FALSE(Files::WriteAtomically(file, "kept"));
        // A write makes its file private, so the wider mode has to be set afterwards.
        fs::permissions(file, readable);
    }
    for (const fs::path& folder : {data, data / "Saves", data / "Cache", data / "Cache" / "a"}) {
        fs::permissions(folder, open);
    }
    fs::create_symlink(outside, data / "Link");

    // Three files and the three folders Saves, Cache and a. The data folder itself and the link
    // are not counted.
    EXPECT_EQ(Files::MakePrivateWithin(data), 6);
    for (const fs::path& file : {data / "DeviceId", data / "Saves" / "MainSave.json", data / "Cache" / "a" / "b.bin"}) {
        EXPECT_EQ(ModeOf(file), fs::perms::owner_read | fs::perms::owner_write) << file;
        EXPECT_EQ(Files::ReadText(file), "kept");
    }
    for (const fs::path& folder : {data / "Saves", data / "Cache", data / "Cache" / "a"}) {
        EXPECT_EQ(ModeOf(folder), fs::perms::owner_all) << folder;
    }
    EXPECT_EQ(ModeOf(data), open) << "the folder that a person chose";
    EXPECT_EQ(ModeOf(outside), readable) << "what a link points at";
    // Only what was changed counts, so a second run finds nothing to do.
    EXPECT_EQ(Files::MakePrivateWithin(data), 0) << "nothing left to tighten";
}

TEST_F(FilesTest, WrittenFilesAndTheFoldersMadeForThemAreTheOwnersAlone) {
    // Under this mask a private mode can only come from the code under test, not from a strict
    // mask of the session.
    const UsualMask mask;
    const fs::path shared = Folder() / "Shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    // Neither Saves nor Deep exists yet, so the write must make both, and both must be private.
    const fs::path file = shared / "Saves" / "Deep" / "MainSave.json";
    ASSERT_FALSE(Files::WriteAtomically(file, "{}"));

    EXPECT_EQ(ModeOf(file), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ModeOf(file.parent_path()), fs::perms::owner_all);
    EXPECT_EQ(ModeOf(file.parent_path().parent_path()), fs::perms::owner_all);
    EXPECT_EQ(ModeOf(shared), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec)
        << "a folder that was there keeps its mode";

    // A file that others could read before becomes private with the next write.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    ASSERT_FALSE(Files::WriteAtomically(file, "{\"a\": 1}"));
    EXPECT_EQ(ModeOf(file), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, TheDataFoldersAreMadeTheOwnersAlone) {
    const UsualMask mask;
    // Worked out before the override, because Folder() asks for the persistent folder too and
    // would then answer with the chosen one.
    const fs::path chosen = Folder() / "elsewhere" / "companion";
    const SettingOverride persistent("folders.persistent", chosen.string());
    EXPECT_EQ(DataFolders::Persistent(), chosen);
    EXPECT_EQ(ModeOf(chosen), fs::perms::owner_all);
    // The folder above was also missing, so it is made private as well.
    EXPECT_EQ(ModeOf(chosen.parent_path()), fs::perms::owner_all);
    EXPECT_EQ(ModeOf(DataFolders::Cache()), fs::perms::owner_all);
}

/// What each flush saw: the path of what was flushed, and what the target file held at that moment.
struct Flush {
    std::string path;
    std::string target;
};

std::vector<Flush>& Flushes() {
    // The sync function is a plain function pointer and can carry no state, so its records live in
    // statics that outlast the test.
    static std::vector<Flush> flushes;
    return flushes;
}

fs::path& FlushTarget() {
    static fs::path target;
    return target;
}

// Stands in for fsync during a write. It looks up the path behind the descriptor in /proc while it
// is still open, notes what the target holds at that moment, and then does the real flush and
// passes its result on.
int RecordFlush(int descriptor) {
    std::error_code error;
    const fs::path path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
    Flushes().push_back({path.string(), Files::ReadText(FlushTarget()).value_or("")});
    return fsync(descriptor);
}

TEST_F(FilesTest, AWriteFlushesTheDraftAndThenTheFolderThatHoldsTheRename) {
    const fs::path file = Folder() / "Saves" / "MainSave.json";
    // Makes the Saves folder and the old contents before recording starts, so that only the
    // flushes of a plain replacement are seen.
    ASSERT_FALSE(Files::WriteAtomically(file, "old"));
    Flushes().clear();
    FlushTarget() = file;
    Files::SetSyncFunction(&RecordFlush);
    ASSERT_FALSE(Files::WriteAtomically(file, "new"));
    Files::SetSyncFunction(nullptr);

    ASSERT_EQ(Flushes().size(), 2u);
    // The draft lies in the same folder as its target, which keeps the rename within one file
    // system.
    EXPECT_THAT(Flushes()[0].path, testing::StartsWith(file.string() + "."));
    EXPECT_THAT(Flushes()[0].path, testing::EndsWith(".tmp"));
    EXPECT_EQ(Flushes()[0].target, "old") << "the draft reaches the disk before it replaces the file";
    EXPECT_EQ(Flushes()[1].path, file.parent_path().string());
    EXPECT_EQ(Flushes()[1].target, "new") << "the folder is flushed after the rename";
}

TEST_F(FilesTest, ADamagedFileIsCopiedBesideItWithoutLosingAnEarlierCopy) {
    const fs::path file = Folder() / "DeviceId";
    EXPECT_FALSE(Files::KeepDamagedCopy(file)) << "nothing to keep";

    ASSERT_FALSE(Files::WriteAtomically(file, "first"));
    EXPECT_EQ(Files::KeepDamagedCopy(file), fs::path(file.string() + ".damaged"));
    // The copy is compared by contents: keeping the same damage again gives back the first name
    // and makes no second file.
    EXPECT_EQ(Files::KeepDamagedCopy(file), fs::path(file.string() + ".damaged")) << "the same contents once";
    ASSERT_FALSE(Files::WriteAtomically(file, "second"));
    // New contents take the next free name and leave the first copy as it was.
    EXPECT_EQ(Files::KeepDamagedCopy(file), fs::path(file.string() + ".damaged-2"));

    EXPECT_EQ(Files::ReadText(file.string() + ".damaged"), "first");
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-2"), "second");
    EXPECT_EQ(Files::ReadText(file), "second") << "the file itself is left for its owner to replace";
    EXPECT_EQ(ModeOf(file.string() + ".damaged-2"), fs::perms::owner_read | fs::perms::owner_write);
}

// What cannot be copied is renamed, which needs no right to read it, and keeps its kind and contents.
TEST_F(FilesTest, AFileThatCannotBeCopiedIsMovedAsideAsItIs) {
    const fs::path file = Folder() / "DeviceId";
    const fs::path damaged = file.string() + ".damaged";
    // Each of these three puts something at the path that cannot be copied. Only this one returns
    // a guard; the others return an empty pointer, since what they plant needs none.
    const auto refused = [&] {
        EXPECT_FALSE(Files::WriteAtomically(file, "refused"));
        return std::make_unique<Testing::RefusedRead>(file);
    };
    const auto folder = [&] {
        fs::create_directories(file / "inside");
        return nullptr;
    };
    const auto dangling = [&] {
        fs::create_symlink(Folder() / "nowhere", file);
        return nullptr;
    };
    const std::tuple<std::string, std::function<std::unique_ptr<Testing::RefusedRead>()>, fs::file_type> cases[] = {
        {"unreadable", refused, fs::file_type::regular},
        {"folder", folder, fs::file_type::directory},
        {"link to nothing", dangling, fs::file_type::symlink},
    };
    for (const auto& [name, plant, kind] : cases) {
        // The guard lives until the end of the round, so it is still in place when the copy is
        // tried.
        const auto planted = plant();
        EXPECT_EQ(Files::KeepDamagedCopy(file), damaged) << name;
        // The original name must be free again, which shows a move and not a copy.
        EXPECT_FALSE(Files::IsTaken(file)) << name;
        // symlink_status does not follow links, so the dangling link is seen as a link and not as
        // missing.
        EXPECT_EQ(fs::symlink_status(damaged).type(), kind) << name;
        // Frees the name for the next case, which would otherwise not get the plain ".damaged".
        fs::remove_all(damaged);
    }
    EXPECT_FALSE(Files::KeepDamagedCopy(file)) << "nothing to keep";
}

TEST_F(FilesTest, AWriteNeverFollowsALinkPlantedAtItsDraft) {
    const fs::path file = Folder() / "main.json";
    const fs::path victim = Folder() / "victim";
    ASSERT_FALSE(Files::WriteAtomically(victim, "kept"));
    // This is the name that a write from this thread gives its draft, so the link lies exactly
    // where the draft will go. A write that followed it would overwrite the victim.
    fs::create_symlink(victim, fmt::format("{}.{}.tmp", file.string(), gettid()));

    EXPECT_FALSE(Files::WriteAtomically(file, "new"));
    EXPECT_EQ(Files::ReadText(victim), "kept");
    EXPECT_EQ(Files::ReadText(file), "new");
    // Had the link itself been renamed into place, the file would now be a link to the victim.
    EXPECT_FALSE(fs::is_symlink(file));
}

TEST_F(FilesTest, OnceTwentyCopiesAreKeptTheFirstStaysAndTheNewestComesLast) {
    const fs::path file = Folder() / "main.json";
    // The first 20 rounds fill the names from ".damaged" to ".damaged-20". Round 21 drops damage 2
    // and moves the later ones down, and round 22 drops damage 3. From the second name on, name n
    // therefore holds damage n + 2.
    for (int damage = 1; damage <= 22; ++damage) {
        ASSERT_FALSE(Files::WriteAtomically(file, fmt::format("damage {}", damage)));
        const std::optional<fs::path> copy = Files::KeepDamagedCopy(file);
        ASSERT_TRUE(copy.has_value());
        // The returned path must hold the newest damage even when the older copies had to move for
        // it.
        EXPECT_EQ(Files::ReadText(*copy), fmt::format("damage {}", damage));
    }
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged"), "damage 1");
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-2"), "damage 4");
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-19"), "damage 21");
    EXPECT_EQ(Files::ReadText(file.string() + ".damaged-20"), "damage 22");
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-21"));
}

}  // namespace
}  // namespace Engine
