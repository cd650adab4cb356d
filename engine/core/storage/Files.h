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

/// Writes beside the file, flushes and renames, so that a crash leaves the old or the new contents, whole. Makes
/// missing folders. Answers the reason of a failure, so a result that tests true is an error. A write that succeeds
/// also removes the drafts of the file that writers killed mid-write left, once they are a minute old.
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view contents);
[[nodiscard]] std::error_code WriteAtomically(const std::filesystem::path& file, ByteView contents);

}  // namespace Engine::Files
