#include "engine/core/storage/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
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
    }
    return error;
}

std::error_code WriteAtomically(const std::filesystem::path& file, ByteView contents) {
    return WriteAtomically(file, AsText(contents));
}

}  // namespace Engine::Files
