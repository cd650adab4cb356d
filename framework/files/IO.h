#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object/Ref.h"

namespace Engine {
class Texture2D;
}

namespace ZADidaz {

/// Whole-file reads and writes. A read that fails answers false and logs nothing. A write goes to a temporary file that
/// is then renamed, and a write, copy or deletion that the file system refuses raises std::runtime_error.
/// On the consoles and in the web player, which have no general file system, most operations do nothing.
class IO {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Paths = std::vector<std::string>;

    /// The most that a read takes: far past the saves and pictures that the app keeps, which take kilobytes.
    static constexpr std::size_t c_LargestFile = std::size_t{64} << 20U;

    /// Where a write starts. The file is always made anew, so all three mean its beginning.
    enum class ESeekOrigin { Begin, Current, End };

    /// The persistent data path.
    static std::string DataPath();

    static bool FileExists(const std::string& path);
    /// Creates the folder that would hold the file.
    static void CreateDirectory(const std::string& filePath);

    /// The files that match a pattern with * and ?, sorted. A missing folder is created and gives no list.
    static void GetFilePathes(const std::string& folder, const std::string& pattern, std::optional<Paths>& paths);
    /// No list when the folder is missing or nothing matches.
    static void LoadAllFiles(const std::string& folder, const std::string& pattern,
                             std::optional<std::vector<std::string>>& texts);
    static void LoadAllFiles(const std::string& folder, const std::string& pattern,
                             std::optional<std::vector<std::string>>& texts, std::optional<Paths>& paths);
    /// The folder must exist. No list when nothing matches.
    static void LoadAllFiles(const std::string& folder, const std::string& pattern,
                             std::optional<std::vector<Bytes>>& blocks);

    /// False for an empty file too, and for one that is no regular file or takes more than `c_LargestFile`.
    static bool LoadFile(const std::string& path, Bytes& bytes);
    /// Reads ASCII: a byte above 127 becomes "?".
    static bool LoadFile(const std::string& path, std::string& text);
    /// Decodes PNG or JPEG; the image is 4 by 4 pixels when that fails.
    static bool LoadFile(const std::string& path, Engine::Ref<Engine::Texture2D>& image);

    /// These create the folder when it is missing and replace an existing file.
    static void SaveFile(const std::string& folder, const std::string& fileName, std::span<const std::uint8_t> bytes,
                         ESeekOrigin origin);
    static void SaveFile(const std::string& folder, const std::string& fileName, std::span<const std::uint8_t> bytes);
    /// Writes ASCII: a character above 127 becomes "?".
    static void SaveFile(const std::string& folder, const std::string& fileName, std::string_view text);
    /// Writes UTF-8.
    static void SaveFile(const std::string& folder, const std::string& fileName, std::string_view text,
                         ESeekOrigin origin);
    /// Writes PNG.
    static void SaveFile(const std::string& folder, const std::string& fileName, const Engine::Texture2D& image);

    static void DeleteFile(const std::string& path);
    /// Replaces the target. False, with the source kept, when the source is missing or cannot be moved.
    static bool RenameFile(const std::string& source, const std::string& target);

    /// Both replace existing files, and raise when the source is missing.
    static void CopyDirectory(const std::string& source, const std::string& target, bool withSubfolders);
    static void CopyFile(const std::string& source, const std::string& targetFolder);
};

}  // namespace ZADidaz
