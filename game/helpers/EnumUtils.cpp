/*
 * Turns enumeration values into translated text, and stored theme text back into a value. The
 * Localized overloads build a term key from the value, by name, switch or table, and pass it to
 * Translate, which falls back to a visible marker. Renaming an enumerator therefore also changes
 * the keys built from its name.
 */
#include "game/helpers/EnumUtils.h"

#include <array>

#include "engine/content/terms/Terms.h"

namespace Quorvel {
namespace {

// Indexed by the numeric value of AccessoryType, so the order here must follow the enumeration:
// value 0 reads the Skin term. A type added without its term would leave a null pointer at the
// end, which Translate cannot turn into a string.
constexpr std::array<const char*, static_cast<std::size_t>(AccessoryType::Count)> c_AccessoryTerms{
    "AvatarCustomization/Physionomy/Skin",        "AvatarCustomization/Physionomy/Pupils",
    "AvatarCustomization/Pilosity/Hairs",         "AvatarCustomization/Pilosity/Eyebrows",
    "AvatarCustomization/Pilosity/Beards",        "AvatarCustomization/MakeUp/FaceMakeUp",
    "AvatarCustomization/MakeUp/Eyelashes",       "AvatarCustomization/MakeUp/EyeMakeUp",
    "AvatarCustomization/MakeUp/Lipstick",        "AvatarCustomization/MakeUp/Fingernails",
    "AvatarCustomization/Accessories/Hats",       "AvatarCustomization/Accessories/Earrings",
    "AvatarCustomization/Accessories/Glasses",    "AvatarCustomization/Accessories/NeckClothes",
    "AvatarCustomization/Accessories/Gloves",     "AvatarCustomization/Accessories/HandClothes",
    "AvatarCustomization/Accessories/HandJewels", "AvatarCustomization/Singing/Microphone",
};

}  // namespace

int EnumUtils::EnumCount(const Engine::TypeInfo& type) {
    if (type.operations.enumTable == nullptr) {
        throw std::invalid_argument("Type should be an enum");
    }
    return static_cast<int>(type.operations.enumTable().entries.size());
}

// Writes the output on every path, so a caller that ignores the result still holds a usable theme.
bool EnumUtils::TryParseTheme(std::string_view text, Theme& theme) {
    // One name or number only: the parser would also take a list of names as their bitwise or.
    const bool single = text.find(',') == std::string_view::npos;
    if (const std::optional<Theme> parsed = single ? Engine::ParseEnum<Theme>(text) : std::nullopt) {
        theme = *parsed;
        return true;
    }
    // Reached only once parsing has failed, so a declared name takes precedence over these two
    // aliases.
    if (text == "Sad") {
        theme = Theme::Deep;
        return true;
    }
    if (text == "Festive") {
        theme = Theme::Party;
        return true;
    }
    theme = Theme::Love;
    return false;
}

std::string EnumUtils::Translate(const std::string& key) {
    return Engine::Terms::TryTranslate(key).value_or("#" + key);
}

std::string EnumUtils::Localized(Genre genre) {
    return Translate("Common/Genre/" + Engine::EnumName(genre));
}

std::string EnumUtils::Localized(Theme theme) {
    switch (theme) {
        case Theme::Love:
            return Translate("Common/Theme/Love");
        case Theme::Deep:
            return Translate("Common/Theme/Deep");
        case Theme::Party:
            return Translate("Common/Theme/Party");
        default:
            return Engine::EnumName(theme) + "_NO_LOC";
    }
}

std::string EnumUtils::Localized(SortType sortType) {
    // The key for favourites lies outside the Sort group that the other orders share.
    if (sortType == SortType::Favorite) {
        return Translate("KaraokeSongSelection/Favorites");
    }
    return Translate("KaraokeSongSelection/Sort/" + Engine::EnumName(sortType));
}

std::string EnumUtils::Localized(Difficulty difficulty) {
    return Translate("KaraokeSongSelection/Difficulty/" + Engine::EnumName(difficulty));
}

std::string EnumUtils::Localized(AccessoryType type) {
    // A negative value becomes a huge index here, so the single comparison below rejects both ends
    // of the range.
    const auto index = static_cast<std::size_t>(type);
    if (index >= c_AccessoryTerms.size()) {
        return {};
    }
    return Translate(c_AccessoryTerms[index]);
}

}  // namespace Quorvel
