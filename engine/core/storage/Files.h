#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/text/Bytes.h"

/// Whole files, in one call. Any thread.
namespace Engine::Files {

/// Nothing when the file is missing or cannot be read. The text is the file's bytes, unchanged.
std::optional<std::string> ReadText(const std::filesystem::path& file);
std::optional<Bytes> ReadBytes(const std::filesystem::path& file);

/// Writes beside the file, flushes it to the disk, renames it and then flushes the folder, so that a crash or a power
/// cut leaves the old or the new contents, whole. The file is the owner's alone (0600), and so are the missing
/// folders that it makes (0700). Answers the reason of a failure, so a result that tests true is an error. A write
/// that succeeds also removes the drafts of the file that writers killed mid-write left, once they are a minute old.
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view contents);
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& file, ByteView contents);

/// Makes the folder and its missing parents, each the owner's alone (0700); folders that exist keep their modes.
[[nodiscard]] std::error_code CreatePrivateFolders(const std::filesystem::path& folder);

/// Copies a file that is about to be replaced because it cannot be read whole to `<file>.damaged` beside it, or to
/// `<file>.damaged-2` and on when an earlier copy with other contents is there. Once all twenty are taken, the first
/// stays, the others move up one and the newest becomes `.damaged-20`. The name of the copy, or nothing
/// when the file is missing or the copy failed.
std::optional<std::filesystem::path> KeepDamagedCopy(const std::filesystem::path& file);

/// What flushes a file or a folder to the disk: `fsync` unless a test put in its own, which sees every call.
using SyncFunction = int (*)(int descriptor);
void SetSyncFunction(SyncFunction sync);

}  // namespace Engine::Files
