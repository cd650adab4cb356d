#pragma once

#include <string>

namespace Quorvel {

/// The name that a leaderboard row shows for the player's own entry: the platform user's name where there is one,
/// else the translation of "Leaderboard/You". The phone has no name to show there (the 2025 user has none, and the
/// 2024 one would be its login identity), and a row without any name reads as a fault. Main thread only.
std::string OwnRowName(const std::string& userName = {});

}  // namespace Quorvel
