#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvel {

/// The device's files, for downloaded songs and pictures. Class-wide; main thread only.
class FileSystemQv {
public:
    static bool Exists(const std::string& path);
    /// Logs a missing file, and a file that cannot be deleted, and goes on.
    static void Delete(const std::string& path);
    /// `byBytes` changes nothing. Empty when the file cannot be read.
    static std::string ReadAllText(const std::string& path, bool byBytes = false);
    static std::vector<std::uint8_t> ReadAllBytes(const std::string& path);
    static std::string PlatformPath(const std::string& path) { return path; }

protected:
    /// Logs a missing file; a failed deletion throws `std::filesystem::filesystem_error`.
    static void DeleteOrThrow(const std::string& path);
};

namespace ZR2024 {

/// The 2024 form, whose `Delete` lets a failed deletion reach the caller.
class FileSystemQv : public Quorvel::FileSystemQv {
public:
    static void Delete(const std::string& path) { DeleteOrThrow(path); }
};

}  // namespace ZR2024
}  // namespace Quorvel
