/*
 * Reads, writes, lists, moves and copies whole files, after checking whether the platform allows
 * it. The loading functions for folders first collect sorted paths and then read them one by one,
 * and the text and image overloads build on the byte versions or mirror them. Writes funnel into
 * the byte overload of SaveFile, which replaces the file atomically. Reads report failure through
 * their result, whereas writes and copies throw. Nothing is remembered between calls.
 */
#include "framework/files/IO.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/core/device/Device.h"
#include "engine/core/storage/DataFolders.h"
#include "engine/core/storage/Files.h"
#include "engine/core/text/Encoding.h"
#include "engine/core/text/Strings.h"
#include "engine/graphics/textures/Texture2D.h"
#include "framework/misc/Misc.h"

namespace ZADidaz {

namespace {

namespace fs = std::filesystem;

bool IsWebPlayer() {
    using enum Engine::RuntimePlatform;
    const Engine::RuntimePlatform platform = Engine::Device::Profile().Platform;
    return platform == OSXWebPlayer || platform == WindowsWebPlayer;
}

// Stricter than IsWebPlayer: consoles are refused as well. Functions that test only IsWebPlayer
// therefore still touch the disk on a console.
bool HasFileSystem() {
    return !IsWebPlayer() && !Misc::IsConsole();
}

// Looks only at the folder itself, not below it, and throws when the folder cannot be opened.
// Callers that allow a missing folder have to test for it first.
IO::Paths MatchingFiles(const std::string& folder, const std::string& pattern) {
    // Only * and ? are wildcards.
    const std::string glob = Engine::Strings::Replace(pattern, "[", "[[]");
    IO::Paths paths;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        // FNM_NOESCAPE makes a backslash an ordinary character. Together with the bracket
        // replacement, "a[1]*" looks for names that really start with "a[1]".
        if (entry.is_regular_file() && fnmatch(glob.c_str(), entry.path().filename().c_str(), FNM_NOESCAPE) == 0) {
            paths.push_back(entry.path());
        }
    }
    // The order of directory iteration is unspecified, so sorting is what makes the result
    // repeatable.
    std::ranges::sort(paths);
    return paths;
}

template <typename Content>
std::optional<std::vector<Content>> LoadEach(const IO::Paths& paths) {
    if (paths.empty()) {
        return std::nullopt;
    }
    std::vector<Content> contents;
    for (const std::string& path : paths) {
        // The entry is added before the read and the result is not checked, so a file that cannot
        // be read leaves an empty entry. That keeps contents and paths at the same indexes.
        IO::LoadFile(path, contents.emplace_back());
    }
    return contents;
}

}  // namespace

std::string IO::DataPath() {
    return Engine::DataFolders::Persistent();
}

bool IO::FileExists(const std::string& path) {
    std::error_code error;
    // The overload with an error code answers false for a path that cannot be examined, where the
    // other one would throw. Folders also give false.
    return !IsWebPlayer() && fs::is_regular_file(path, error);
}

void IO::CreateDirectory(const std::string& filePath) {
    if (HasFileSystem()) {
        // The last component is taken as a file name: "a/b" creates "a", while "a/b/" creates
        // "a/b".
        fs::create_directories(fs::absolute(filePath).parent_path());
    }
}

void IO::GetFilePathes(const std::string& folder, const std::string& pattern, std::optional<Paths>& paths) {
    paths.reset();
    if (IsWebPlayer()) {
        return;
    }
    if (fs::is_directory(folder)) {
        paths = MatchingFiles(folder, pattern);
    } else {
        fs::create_directories(folder);
    }
}

void IO::LoadAllFiles(const std::string& folder, const std::string& pattern,
                      std::optional<std::vector<std::string>>& texts) {
    std::optional<Paths> paths;
    LoadAllFiles(folder, pattern, texts, paths);
}

void IO::LoadAllFiles(const std::string& folder, const std::string& pattern,
                      std::optional<std::vector<std::string>>& texts, std::optional<Paths>& paths) {
    GetFilePathes(folder, pattern, paths);
    texts = LoadEach<std::string>(paths.value_or(Paths()));
}

void IO::LoadAllFiles(const std::string& folder, const std::string& pattern,
                      std::optional<std::vector<Bytes>>& blocks) {
    // Goes straight to MatchingFiles, without the folder test in GetFilePathes, so a missing
    // folder throws here instead of being created.
    blocks = LoadEach<Bytes>(HasFileSystem() ? MatchingFiles(folder, pattern) : Paths());
}

bool IO::LoadFile(const std::string& path, Bytes& bytes) {
    bytes.clear();
    if (!HasFileSystem()) {
        return false;
    }
    // The saves read through here: a pipe or a file of gigabytes in a save's place is unreadable, and the save's
    // owner keeps it aside as damage.
    if (std::optional<std::string> read = Engine::Files::ReadOwnFile(path, c_LargestFile).Text) {
        bytes = Engine::ToBytes(*read);
    }
    return !bytes.empty();
}

bool IO::LoadFile(const std::string& path, std::string& text) {
    text.clear();
    if (!HasFileSystem()) {
        return false;
    }
    if (std::optional<std::string> read = Engine::Files::ReadOwnFile(path, c_LargestFile).Text) {
        text = std::move(*read);
    }
    // In place: a conversion through UTF-16 would hold five times the file, and a save may take megabytes.
    std::ranges::replace_if(
        text, [](char byte) { return static_cast<unsigned char>(byte) > 127; }, '?');
    return !text.empty();
}

bool IO::LoadFile(const std::string& path, Engine::Ref<Engine::Texture2D>& image) {
    constexpr int c_EmptySize = 4;
    // Created before the read, so the caller holds a usable texture even when the file is missing.
    image = Engine::Texture2D::Create(c_EmptySize, c_EmptySize, Engine::TextureFormat::ARGB32);
    Bytes bytes;
    return LoadFile(path, bytes) && image->LoadImage(bytes);
}

void IO::SaveFile(const std::string& folder, const std::string& fileName, std::span<const std::uint8_t> bytes,
                  ESeekOrigin /*origin*/) {
    if (IsWebPlayer()) {
        // With an origin given, the web player throws; the overload without one returns silently.
        throw std::runtime_error("System.IO is forbidden in webplayer application");
    }
    SaveFile(folder, fileName, bytes);
}

void IO::SaveFile(const std::string& folder, const std::string& fileName, std::span<const std::uint8_t> bytes) {
    if (!HasFileSystem()) {
        return;
    }
    // A name with a leading slash would otherwise replace the folder.
    const fs::path file = folder.empty() ? fs::path(fileName) : folder / fs::path(fileName).relative_path();
    if (const std::error_code error = Engine::Files::WriteAtomically(file, bytes)) {
        throw std::system_error(error, "Could not write " + file.string());
    }
}

void IO::SaveFile(const std::string& folder, const std::string& fileName, std::string_view text) {
    // A text that is ASCII already, as the saves' JSON is, goes as it is rather than through UTF-16.
    const bool ascii = std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) <= 127; });
    if (ascii) {
        SaveFile(folder, fileName, Engine::AsBytes(text));
    } else {
        SaveFile(folder, fileName, Engine::Encoding::Ascii().GetBytes(text));
    }
}

void IO::SaveFile(const std::string& folder, const std::string& fileName, std::string_view text, ESeekOrigin origin) {
    // The bytes go out unconverted, unlike in the overload without an origin, which reduces the
    // text to ASCII.
    SaveFile(folder, fileName, Engine::AsBytes(text), origin);
}

void IO::SaveFile(const std::string& folder, const std::string& fileName, const Engine::Texture2D& image) {
    SaveFile(folder, fileName, image.EncodeToPNG());
}

void IO::DeleteFile(const std::string& path) {
    // FileExists accepts regular files only, so a folder at this path is left alone.
    if (HasFileSystem() && FileExists(path)) {
        fs::remove(path);
    }
}

bool IO::RenameFile(const std::string& source, const std::string& target) {
    if (!HasFileSystem() || !FileExists(source)) {
        return false;
    }
    std::error_code error;
    fs::rename(source, target, error);
    // A rename cannot cross file systems, so the content is written to the target and the source
    // removed afterwards.
    if (error == std::errc::cross_device_link) {
        const std::optional<Bytes> bytes = Engine::Files::ReadBytes(source);
        // WriteAtomically returns an error code, so the negation means success. The order of the
        // conditions matters: the source is removed only once the target is completely written.
        return bytes && !Engine::Files::WriteAtomically(target, *bytes) && fs::remove(source, error);
    }
    return !error;
}

void IO::CopyDirectory(const std::string& source, const std::string& target, bool withSubfolders) {
    if (IsWebPlayer()) {
        return;
    }
    if (!fs::is_directory(source)) {
        throw std::runtime_error("Source directory does not exist or could not be found: " + source);
    }
    // Listed before anything is made, since the target may lie inside the source.
    std::vector<fs::directory_entry> entries;
    if (withSubfolders) {
        entries.assign(fs::recursive_directory_iterator(source), {});
    } else {
        entries.assign(fs::directory_iterator(source), {});
    }

    fs::create_directories(target);
    for (const fs::directory_entry& entry : entries) {
        // Keeps the place below the source: with source "a" and target "t", "a/b/c.txt" goes to
        // "t/b/c.txt".
        const fs::path copy = target / entry.path().lexically_relative(source);
        if (entry.is_regular_file()) {
            fs::copy_file(entry, copy, fs::copy_options::overwrite_existing);
        } else if (withSubfolders && entry.is_directory()) {
            // Recursive iteration lists a folder before its contents, so the folder exists by the
            // time its files are copied.
            fs::create_directories(copy);
        }
    }
}

void IO::CopyFile(const std::string& source, const std::string& targetFolder) {
    if (IsWebPlayer()) {
        return;
    }
    if (!FileExists(source)) {
        throw std::runtime_error("Source file does not exist or could not be found: " + source);
    }
    fs::create_directories(targetFolder);
    fs::copy_file(source, targetFolder / fs::path(source).filename(), fs::copy_options::overwrite_existing);
}

}  // namespace ZADidaz
