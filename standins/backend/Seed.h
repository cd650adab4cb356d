#pragma once

#include <chrono>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace StandIns::Seed {

/// A title's players at first start: the console's lively account, which owns the save, and twenty invented rivals
/// with public identities, statistics and high scores. Every date lies shortly before `now`.
nlohmann::json Title(const std::string& edition, std::chrono::system_clock::time_point now);

/// The save sections of the console's account as the console writes them: ten keys in 2025, six in 2024.
nlohmann::json ConsoleSave(const std::string& edition, std::chrono::system_clock::time_point now);

/// "2026-12-28T20:31:19.000Z"
std::string IsoTime(std::chrono::system_clock::time_point time);

}  // namespace StandIns::Seed
