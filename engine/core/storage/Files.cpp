#include "engine/core/storage/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>

namespace Engine::Files {
namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::error_code WriteAndFlush(const std::filesystem::path& file, std::string_view contents) {
    const OpenFile stream(std::fopen(file.c_str(), "wbe"), std::fclose);
    const bool written =
        stream && (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream.get()) == 1);
    if (!written || std::fflush(stream.get()) != 0 || fsync(fileno(stream.get())) != 0) {
        return {errno, std::generic_category()};
    }
    return {};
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

std::error_code WriteAtomically(const std::filesystem::path& file, std::string_view contents) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // Named after the thread, so that two writers of one file cannot mix their contents.
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
    std::error_code error = WriteAndFlush(draft, contents);
    if (!error) {
        std::filesystem::rename(draft, file, error);
    }
    if (error) {
        std::filesystem::remove(draft, ignored);
    } else {
        RemoveStaleDrafts(file);
    }
    return error;
}

std::error_code WriteAtomically(const std::filesystem::path& file, ByteView contents) {
    return WriteAtomically(file, AsText(contents));
}

}  // namespace Engine::Files
