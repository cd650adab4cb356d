#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace Testing {

/// What may stand in the place of a file that the program wrote: each would block a plain read for good, or feed it
/// gigabytes.
enum class Impostor {
    Pipe,             // nobody ever writes to it
    LinkToZeros,      // a link to the device that never ends
    SparseGigabytes,  // 3 GB that take no room on the disk
};

inline constexpr std::array<Impostor, 3> c_Impostors = {Impostor::Pipe, Impostor::LinkToZeros,
                                                        Impostor::SparseGigabytes};

/// Replaces whatever is at the path.
void Plant(Impostor impostor, const std::filesystem::path& path);
/// Whether the path holds that impostor, untouched.
bool Holds(const std::filesystem::path& path, Impostor impostor);
std::string NameOf(Impostor impostor);

}  // namespace Testing
