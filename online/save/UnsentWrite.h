#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Quorvel {

/// The last write of the player's save that the backend refused, kept on the phone until the backend takes a write,
/// so that a quit, a crash or a switch of edition before then loses nothing. The 2025 save store keeps it: it holds
/// the player, the backend's core save number that the changes were made on, and the texts that were sent, by
/// user-data key. Main thread only.
///
/// The file is written whole beside its place, flushed and renamed; it is the owner's alone. A file that cannot be
/// read or parsed, is no regular file, or is larger than any save is kept aside as a damaged copy and counts as none;
/// one that can be neither copied nor moved aside is left as it is, and neither written over nor removed in this run.
class UnsentWrite {
public:
    struct Copy {
        std::string player;
        std::uint32_t madeOver = 0;
        std::map<std::string, std::string> texts;
    };

    /// The 2025 store's file, in the persistent folder.
    static std::filesystem::path DefaultFile();

    explicit UnsentWrite(std::filesystem::path file);

    /// The kept write; the file is read at the first call.
    const std::optional<Copy>& Kept();
    /// Keeps this write instead, in memory and in the file, once the file was read. A file that cannot be written is
    /// logged, and the copy stays in memory for this run.
    void Keep(Copy copy);
    /// Forgets the kept write and removes the file.
    void Drop();
    /// Forgets a kept write that cannot be used, and moves its file aside as a damaged copy.
    void SetAside(const std::string& reason);

private:
    void Read();

    std::filesystem::path m_File;
    bool m_Read = false;
    bool m_LeftInPlace = false;
    std::optional<Copy> m_Copy;
};

}  // namespace Quorvel
