#pragma once

#include <array>
#include <string>

namespace StandIns {

/// The backend's two titles, one for each edition, as the configuration host hands them out.
struct Title {
    std::string Id;
    std::string Edition;  ///< "2025" or "2024"
};

inline std::array<Title, 2> Titles() {
    return {Title{"ZR25A", "2025"}, Title{"ZR24A", "2024"}};
}

}  // namespace StandIns
