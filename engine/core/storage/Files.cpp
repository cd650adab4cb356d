#include "engine/core/storage/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <tuple>

#include "engine/core/object/ProcessState.h"

namespace Engine::Files {
namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

int OpenToRead(const char* path, int flags) {
    return open(path, flags);
}

struct FileHooks {
    SyncFunction sync = &fsync;
    OpenFunction open = &OpenToRead;
};

int Sync(int descriptor) {
    return ProcessState<FileHooks>().sync(descriptor);
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// Closes the descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_Descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_Descriptor >= 0) {
            close(m_Descriptor);
        }
    }

    int Get() const { return m_Descriptor; }

private:
    int m_Descriptor;
};

std::error_code WriteAndFlush(const std::filesystem::path& file, std::string_view contents) {
    // A draft that a killed writer of the same thread number left goes first. Whatever stands at the path then, a
    // link planted there included, makes the open fail instead of being followed.
    if (unlink(file.c_str()) != 0 && errno != ENOENT) {
        return LastError();
    }
    // Saves hold the player's data and the preferences hold keys: nobody else may read them.
    const Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (out.Get() < 0) {
        return LastError();
    }
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t written = write(out.Get(), contents.data() + done, contents.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? LastError() : std::make_error_code(std::errc::io_error);
        }
        done += static_cast<std::size_t>(written);
    }
    if (Sync(out.Get()) != 0) {
        return LastError();
    }
    return {};
}

/// The rename lives in the folder's entries, which reach the disk only when the folder is flushed. A file system
/// that cannot flush a folder has nothing to flush there.
std::error_code FlushFolder(const std::filesystem::path& folder) {
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0) {
        return LastError();
    }
    if (Sync(directory.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return LastError();
    }
    return {};
}

bool SameContents(const std::filesystem::path& file, const std::string& contents) {
    const OwnFile kept = ReadOwnFile(file, contents.size());
    return kept.Text && *kept.Text == contents;
}

ReadFault FaultOfOpen(int error) {
    return error == ENOENT || error == ENOTDIR ? ReadFault::Missing : ReadFault::Unreadable;
}

/// Whether the file's kind makes it no file to read: a folder is read as the system refuses it.
std::optional<ReadFault> FaultOfKind(const struct stat& status, std::size_t limit) {
    if (S_ISDIR(status.st_mode)) {
        return ReadFault::Unreadable;
    }
    if (!S_ISREG(status.st_mode)) {
        return ReadFault::NotAFile;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > limit) {
        return ReadFault::TooLarge;
    }
    return std::nullopt;
}

/// A draft that is older than this was left by a writer that was killed: a live one renames it within moments.
constexpr auto c_StaleDraftAge = std::chrono::minutes(1);

/// Removes the drafts of the file that killed writers left beside it, which nothing else would ever remove.
void RemoveStaleDrafts(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".";
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) {
            continue;
        }
        const std::string_view thread = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
        const bool isDraft = !thread.empty() && thread.find_first_not_of("0123456789") == std::string_view::npos;
        std::error_code ignored;
        const auto written = entry.last_write_time(ignored);
        if (isDraft && !ignored && now - written > c_StaleDraftAge) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

/// Copies the text to the first free `.damaged` place beside the file, or one that holds it already; without a text
/// renames the file there.
std::optional<std::filesystem::path> Keep(const std::filesystem::path& file, const std::optional<std::string>& text) {
    constexpr int c_MostCopies = 20;
    const auto copyNumber = [&file](int number) {
        return number == 1 ? std::filesystem::path(file.string() + ".damaged")
                           : std::filesystem::path(fmt::format("{}.damaged-{}", file.string(), number));
    };
    int number = 1;
    for (; number <= c_MostCopies; ++number) {
        if (!IsTaken(copyNumber(number)) || (text && SameContents(copyNumber(number), *text))) {
            break;
        }
    }
    if (number > c_MostCopies) {
        // Every place is taken: the first copy, which may hold what the player had before anything went wrong,
        // stays, and the second oldest makes room for the newest.
        for (number = 3; number <= c_MostCopies; ++number) {
            std::error_code error;
            std::filesystem::rename(copyNumber(number), copyNumber(number - 1), error);
            if (error) {
                return std::nullopt;
            }
        }
        number = c_MostCopies;
    }
    const std::filesystem::path copy = copyNumber(number);
    if (!text) {
        // A link moves as itself: what it points at is not the program's.
        std::error_code error;
        std::filesystem::rename(file, copy, error);
        return error ? std::nullopt : std::optional(copy);
    }
    if (WriteAtomically(copy, *text)) {
        return std::nullopt;
    }
    return copy;
}

}  // namespace

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    const OpenFile stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    if (!stream) {
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 16384> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), stream.get())) {
        contents.append(block.data(), count);
    }
    return std::ferror(stream.get()) == 0 ? std::optional(std::move(contents)) : std::nullopt;
}

std::optional<Bytes> ReadBytes(const std::filesystem::path& file) {
    const std::optional<std::string> contents = ReadText(file);
    return contents ? std::optional(ToBytes(*contents)) : std::nullopt;
}

OwnFile ReadOwnFile(const std::filesystem::path& file, std::size_t limit) {
    // Looked at before it is opened, since opening some devices does something.
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) {
        const int error = errno;
        // A link to nothing is no file the program wrote, and writing over it would lose where it pointed.
        if (error == ENOENT && lstat(file.c_str(), &status) == 0) {
            return {std::nullopt, ReadFault::NotAFile};
        }
        return {std::nullopt, FaultOfOpen(error)};
    }
    if (const std::optional<ReadFault> fault = FaultOfKind(status, limit)) {
        return {std::nullopt, *fault};
    }
    // Without waiting, and looked at again once open: a pipe put in its place meanwhile would hold the open.
    const Descriptor in(ProcessState<FileHooks>().open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.Get() < 0) {
        return {std::nullopt, FaultOfOpen(errno)};
    }
    if (fstat(in.Get(), &status) != 0) {
        return {std::nullopt, ReadFault::Unreadable};
    }
    if (const std::optional<ReadFault> fault = FaultOfKind(status, limit)) {
        return {std::nullopt, *fault};
    }
    // A file that grows meanwhile, or whose size the system does not tell, is held to the limit as it is read. Once
    // the size that the system told is read, a small read looks for the end: growing the text itself could double
    // what a large file costs.
    std::string contents(std::min(static_cast<std::size_t>(status.st_size), limit), '\0');
    std::array<char, 16384> probe;
    std::size_t done = 0;
    while (true) {
        const bool full = done == contents.size();
        char* const into = full ? probe.data() : contents.data() + done;
        const ssize_t count = read(in.Get(), into, full ? probe.size() : contents.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return {std::nullopt, ReadFault::Unreadable};
        }
        if (count == 0) {
            break;
        }
        if (full) {
            if (done + static_cast<std::size_t>(count) > limit) {
                return {std::nullopt, ReadFault::TooLarge};
            }
            contents.append(probe.data(), static_cast<std::size_t>(count));
        }
        done += static_cast<std::size_t>(count);
    }
    return {std::move(contents), ReadFault::None};
}

std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::ignore = CreatePrivateFolders(folder);

    // Named after the thread, so that two writers of one file cannot mix their contents.
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::error_code error = WriteAndFlush(draft, contents);
    if (!error) {
        std::filesystem::rename(draft, file, error);
    }
    if (!error) {
        error = FlushFolder(folder);
        RemoveStaleDrafts(file);
        return error;
    }
    std::error_code ignored;
    std::filesystem::remove(draft, ignored);
    return error;
}

std::error_code CreatePrivateFolders(const std::filesystem::path& folder) {
    std::error_code error;
    if (folder.empty() || std::filesystem::is_directory(folder, error)) {
        return {};
    }
    if (const std::filesystem::path parent = folder.parent_path(); !parent.empty() && parent != folder) {
        if (const std::error_code failed = CreatePrivateFolders(parent)) {
            return failed;
        }
    }
    if (mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
        return LastError();
    }
    return {};
}

int MakePrivateWithin(const std::filesystem::path& folder) {
    int tightened = 0;
    std::error_code error;
    // The iterator does not follow a link to a folder, and a link's own mode means nothing.
    for (auto entry = std::filesystem::recursive_directory_iterator(
             folder, std::filesystem::directory_options::skip_permission_denied, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        struct stat status {};
        if (lstat(entry->path().c_str(), &status) != 0 || S_ISLNK(status.st_mode) || status.st_uid != geteuid()) {
            continue;
        }
        const mode_t shared = status.st_mode & (S_IRWXG | S_IRWXO);
        if (shared != 0 && fchmodat(AT_FDCWD, entry->path().c_str(), status.st_mode & ~shared & 07777, 0) == 0) {
            ++tightened;
        }
    }
    return tightened;
}

std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& file) {
    const OwnFile read = ReadOwnFile(file, c_LargestDamagedCopy);
    if (read.Fault == ReadFault::Missing) {
        return std::nullopt;
    }
    return Keep(file, read.Text);
}

std::optional<std::filesystem::path> MoveDamagedAside(const std::filesystem::path& file) {
    if (!IsTaken(file)) {
        return std::nullopt;
    }
    return Keep(file, std::nullopt);
}

bool IsTaken(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

void SetSyncFunction(SyncFunction sync) {
    ProcessState<FileHooks>().sync = sync != nullptr ? sync : &fsync;
}

void SetOpenFunction(OpenFunction open) {
    ProcessState<FileHooks>().open = open != nullptr ? open : &OpenToRead;
}

std::error_code WriteAtomically(const std::filesystem::path& file, ByteView contents) {
    return WriteAtomically(file, AsText(contents));
}

}  // namespace Engine::Files
