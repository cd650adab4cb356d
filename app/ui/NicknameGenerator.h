#pragma once

#include <functional>
#include <string>

namespace QBGame {

/// Proposes a player's nickname: a first name from the name generator, its case shuffled and a number added, each at
/// even odds. Main thread only.
class NicknameGenerator {
public:
    static constexpr int c_MaxPostfixValue = 99;

    /// `replaceSpaces` turns spaces into "_" or nothing; otherwise into no-break spaces, so that no ordinary space is
    /// left in the name.
    static std::string GenerateName(bool replaceSpaces);
    /// The name generator's first name.
    static std::string GetBaseName();
    static void AddPostfix(std::string& name);
    static void RandomizeUpperCase(std::string& name);
    /// Writes that many names to the information log.
    static void LogNames(int amount);

    /// Replaces the shared name generator as the source of base names, for a fixed draw.
    static void SetBaseNameSource(std::function<std::string()> source);
};

}  // namespace QBGame
