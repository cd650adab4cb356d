#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/text/Bytes.h"

/// Whole files, in one call. Any thread.
namespace Engine::Files {

/// Nothing when the file is missing or cannot be read. The text is the file's bytes, unchanged. For the files that come
/// with the program and those that a person names; what the program keeps in its data folder goes through ReadOwnFile.
std::optional<std::string> ReadText(const std::filesystem::path& file);
std::optional<Bytes> ReadBytes(const std::filesystem::path& file);

/// Why ReadOwnFile gave no text.
enum class ReadFault {
    None,
    Missing,
    /// A pipe, a device or a socket, or a link to one or to nothing: read, it could block for good or never end.
    NotAFile,
    /// Longer than the reader's limit, and so far past anything the program writes.
    TooLarge,
    /// Refused by the system (no right to read it, a read error), a folder among them.
    Unreadable,
};

struct OwnFile {
    std::optional<std::string> Text;
    ReadFault Fault = ReadFault::None;
};

/// Reads back a file that the program wrote in its data folder, which may since have been damaged: only a regular
/// file (a link to one counts), of at most `limit` bytes, opened without waiting, so that a pipe, a device or a file
/// grown to gigabytes in its place is refused at once and costs nothing. A file whose text is refused for its kind or
/// its size is damage, which KeepDamagedCopy keeps aside.
OwnFile ReadOwnFile(const std::filesystem::path& file, std::size_t limit);

/// The most that KeepDamagedCopy copies; anything larger, or anything that is no regular file, is moved aside instead.
inline constexpr std::size_t c_LargestDamagedCopy = std::size_t{64} << 20U;

/// Writes beside the file, flushes it to the disk, renames it and then flushes the folder, so that a crash or a power
/// cut leaves the old or the new contents, whole. The file is the owner's alone (0600), and so are the missing
/// folders that it makes (0700). Answers the reason of a failure, so a result that tests true is an error. A write
/// that succeeds also removes the drafts of the file that writers killed mid-write left, once they are a minute old.
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view contents);
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& file, ByteView contents);

/// Makes the folder and its missing parents, each the owner's alone (0700); folders that exist keep their modes.
[[nodiscard]] std::error_code CreatePrivateFolders(const std::filesystem::path& folder);

/// Takes the group's and others' rights from every file and folder below the folder, as WriteAtomically and
/// CreatePrivateFolders make them: what an earlier version left readable stays so until rewritten otherwise, and some
/// files are never rewritten. The folder itself, which a person may have chosen, keeps its mode; a link is not
/// followed, and what belongs to another user is left. The number of entries that were tightened.
int MakePrivateWithin(const std::filesystem::path& folder);

/// Copies a file that is about to be replaced because it cannot be read whole to `<file>.damaged` beside it, or to
/// `<file>.damaged-2` and on when an earlier copy with other contents is there. Once all twenty are taken, the first
/// stays, the others move up one and the newest becomes `.damaged-20`. A file larger than `c_LargestDamagedCopy`, one
/// that is no regular file (a pipe, a device, a link to one or to nothing), a folder, and one that cannot be read are
/// renamed to that place instead of copied: a copy could fill the disk or never end, a rename needs no right to read,
/// and what is renamed is never deleted. The name of the copy, or nothing when the file is missing or the copy failed:
/// then whatever stands at the file's place (see IsTaken) must not be written over.
std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& file);

/// Renames whatever stands at the path, readable or not, to the place that KeepDamagedCopy would choose: for a file
/// in the place of a folder that the program must make. The new name, or nothing when the path is free or the rename
/// failed.
std::optional<std::filesystem::path> MoveDamagedAside(const std::filesystem::path& path);

/// Whether anything stands at the path: a file of any kind, a folder, or a link, one to nothing included.
bool IsTaken(const std::filesystem::path& path);

/// What opens a file for ReadOwnFile: `open` unless a test put in its own, which may refuse a file as the system would
/// refuse one that the program may not read (a root process reads anything), or fail as a disk does.
using OpenFunction = int (*)(const char* path, int flags);
void SetOpenFunction(OpenFunction open);

/// What flushes a file or a folder to the disk: `fsync` unless a test put in its own, which sees every call.
using SyncFunction = int (*)(int descriptor);
void SetSyncFunction(SyncFunction sync);

}  // namespace Engine::Files
