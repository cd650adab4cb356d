/*
 * Turns enumeration values into translated texts by joining a fixed key prefix and the value's
 * name, and maps dance animation types to genres and back. The Localized overloads return only a
 * text, while TryLocalize also tells whether a translation was found. The two mappings mirror each
 * other and must be extended together.
 */
#include "game/helpers/zr2024/EnumUtils.h"

#include "engine/content/terms/Terms.h"

namespace Quorvel::ZR2024 {
namespace {

// A missing term becomes an empty string, so the caller cannot tell it from a term whose
// translation is empty.
std::string PlainTranslation(const std::string& key) {
    return Engine::Terms::TryTranslate(key).value_or(std::string());
}

}  // namespace

std::string EnumUtils::Localized(SortType sortType) {
    return PlainTranslation("KaraokeSongSelection/Sort/" + Engine::EnumName(sortType));
}

std::string EnumUtils::Localized(Genre genre) {
    return PlainTranslation("Common/Genre/" + Engine::EnumName(genre));
}

std::string EnumUtils::Localized(Difficulty difficulty) {
    return PlainTranslation("KaraokeSongSelection/Difficulty/" + Engine::EnumName(difficulty));
}

bool EnumUtils::TryLocalize(Theme theme, std::string& localized) {
    std::optional<std::string> translation = Engine::Terms::TryTranslate("Common/Theme/" + Engine::EnumName(theme));
    // Written on failure too, so the caller's earlier text does not survive a missing translation.
    localized = translation.value_or(std::string());
    return translation.has_value();
}

Genre EnumUtils::AnimationTypeToGenre(PersonalizableAnimationType type) {
    switch (type) {
        case PersonalizableAnimationType::Pop:
            return Genre::Pop;
        case PersonalizableAnimationType::Rock:
            return Genre::Rock;
        case PersonalizableAnimationType::HipHop:
            return Genre::HipHop;
        case PersonalizableAnimationType::Electro:
            return Genre::Electro;
        case PersonalizableAnimationType::RnB:
            return Genre::RnB;
        case PersonalizableAnimationType::Summer:
            return Genre::Summer;
        default:
            // Count means that no genre matches. Rock maps to Genre::Rock and back to Rock, but an
            // unmapped type gives Genre::Count, which maps back to the other enumeration's Count
            // and not to the type it came from.
            return Genre::Count;
    }
}

PersonalizableAnimationType EnumUtils::GenreToAnimationType(Genre genre) {
    switch (genre) {
        case Genre::Pop:
            return PersonalizableAnimationType::Pop;
        case Genre::HipHop:
            return PersonalizableAnimationType::HipHop;
        case Genre::Rock:
            return PersonalizableAnimationType::Rock;
        case Genre::RnB:
            return PersonalizableAnimationType::RnB;
        case Genre::Electro:
            return PersonalizableAnimationType::Electro;
        case Genre::Summer:
            return PersonalizableAnimationType::Summer;
        default:
            return PersonalizableAnimationType::Count;
    }
}

}  // namespace Quorvel::ZR2024
