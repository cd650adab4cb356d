/*
 * Builds a nickname in a fixed sequence: draw a base name, perhaps flip some letters, perhaps
 * append a number, and last deal with spaces. The spaces come last because the number may itself
 * bring one in. The only state is the optional base name source, kept in process state; every
 * other choice is drawn afresh per call.
 */
#include "app/ui/NicknameGenerator.h"

#include "game/names/NameGenerator.h"

#include <fmt/format.h>

#include <array>
#include <cctype>

#include "engine/core/log/Log.h"
#include "engine/core/math/Random.h"
#include "engine/core/object/ProcessState.h"

namespace QBGame {
namespace {

struct NicknameStatics {
    std::function<std::string()> baseNameSource;
};

NicknameStatics& Nicknames() {
    return Engine::ProcessState<NicknameStatics>();
}

bool EvenOdds() {
    return Engine::Random::Value() <= 0.5f;
}

}  // namespace

void NicknameGenerator::SetBaseNameSource(std::function<std::string()> source) {
    Nicknames().baseNameSource = std::move(source);
}

std::string NicknameGenerator::GetBaseName() {
    // An empty function counts as no source, so setting one brings the name generator back.
    if (Nicknames().baseNameSource) {
        return Nicknames().baseNameSource();
    }
    return Quorvel::NameGenerator::GenerateName();
}

void NicknameGenerator::RandomizeUpperCase(std::string& name) {
    if (name.size() <= 1 || !EvenOdds()) {
        return;
    }
    const int length = static_cast<int>(name.size());
    // The limit is half the length, 2 for a name of four letters. Positions may repeat, and a
    // letter hit twice returns to its former case.
    const int flips = Engine::Random::Range(0, length / 2);
    for (int flip = 0; flip < flips; ++flip) {
        char& letter = name[Engine::Random::Range(0, length)];
        // The character functions are undefined for negative values, which a plain char may hold
        // for bytes beyond ASCII, hence the cast.
        const auto byte = static_cast<unsigned char>(letter);
        letter = static_cast<char>(std::islower(byte) ? std::toupper(byte) : std::tolower(byte));
    }
}

void NicknameGenerator::AddPostfix(std::string& name) {
    if (!EvenOdds()) {
        return;
    }
    const int number = Engine::Random::Range(0, c_MaxPostfixValue);
    switch (Engine::Random::Range(0, 5)) {
        case 0:
            name = fmt::format("{}_{}", name, number);
            break;
        case 1:
            name = fmt::format("{}{}", name, number);
            break;
        case 2:
            // This form adds an ordinary space, which GenerateName replaces afterwards.
            name = fmt::format("{} {}", name, number);
            break;
        case 3:
            name = fmt::format("{}#{}", name, number);
            break;
        default:
            name = fmt::format("{}-{}", name, number);
            break;
    }
}

std::string NicknameGenerator::GenerateName(bool replaceSpaces) {
    std::string name = GetBaseName();
    RandomizeUpperCase(name);
    AddPostfix(name);
    if (name.find(' ') == std::string::npos) {
        return name;
    }
    // Drawn once per name, so all its spaces are treated alike: "Anna 7" becomes "Anna_7" or
    // "Anna7". The replacement may be empty or longer than one byte, so the result is built as a
    // new string.
    const std::string space = replaceSpaces ? (EvenOdds() ? "_" : "") : "\u00A0";
    std::string replaced;
    for (const char letter : name) {
        if (letter == ' ') {
            replaced += space;
        } else {
            replaced += letter;
        }
    }
    return replaced;
}

void NicknameGenerator::LogNames(int amount) {
    for (int index = 0; index < amount; ++index) {
        Engine::Log::Info(GenerateName(EvenOdds()));
    }
}

}  // namespace QBGame
