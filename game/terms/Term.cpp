/*
 * Resolves a term's key to display text, trying the sprite tag shortcut first, then the
 * translation, then a logged fallback chosen by the term's edition.
 */
#include "game/terms/Term.h"

#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"

namespace Quorvel {

namespace {
constexpr std::string_view c_SpriteTag = "<sprite name=";
constexpr std::string_view c_MissingTerm = "Problem with getting the term : ";
}  // namespace

void Term::Describe(Engine::TypeBuilder<Term>& type) {
    type.Field("Value", &Term::Value);
}

std::string Term::Localized() const {
    // A tagged 2025 key returns before the lookup, so it logs nothing; in 2024 it is looked up
    // like any other.
    if (m_Edition == Engine::Edition::ZR2025 && Value.find(c_SpriteTag) != std::string::npos) {
        return Value;
    }
    if (std::optional<std::string> translation = Engine::Terms::TryTranslate(Value)) {
        return *std::move(translation);
    }
    const std::string message = std::string(c_MissingTerm) + Value;
    if (m_Edition == Engine::Edition::ZR2024) {
        Engine::Log::Error(message);
        return {};
    }
    Engine::Log::Warning(message);
    // An untranslated key "menu/play" comes back as "#menu/play".
    return "#" + Value;
}

}  // namespace Quorvel
