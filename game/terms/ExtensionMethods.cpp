#include "game/terms/ExtensionMethods.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/content/terms/Terms.h"
#include "engine/core/object/ProcessState.h"
#include "engine/core/text/Culture.h"

namespace Quorvel {

namespace {

constexpr std::string_view c_DefaultCulture = "en-GB";

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> c_LanguageCultures{{
    {"FRENCH", "fr-FR"},
    {"ENGLISH", "en-GB"},
    {"ITALIAN", "it-IT"},
    {"GERMAN", "de-DE"},
    {"SPANISH", "es-ES"},
    {"POLISH", "pl-PL"},
}};

struct CultureStatics {
    Engine::PerEdition<const Engine::Culture*> cultures;
};

std::string_view CultureOfLanguage(std::string_view language) {
    for (const auto& [name, culture] : c_LanguageCultures) {
        if (name == language) {
            return culture;
        }
    }
    return c_DefaultCulture;
}

}  // namespace

const Engine::Culture& ExtensionMethods::CultureInfo(Engine::Edition edition) {
    const Engine::Culture*& cached = Engine::ProcessState<CultureStatics>().cultures[edition];
    if (cached == nullptr) {
        cached = &Engine::Culture::Named(CultureOfLanguage(Engine::Terms::CurrentLanguage().Name));
    }
    return *cached;
}

void ExtensionMethods::ResetCultureInfo(Engine::Edition edition) {
    Engine::ProcessState<CultureStatics>().cultures[edition] = nullptr;
}

std::string ExtensionMethods::Localized(int source) {
    return Localized(source, "N0");
}

std::string ExtensionMethods::Localized(int source, std::string_view format) {
    return CultureInfo().Format(source, format);
}

std::string ExtensionMethods::Localized(float source) {
    return Localized(source, "n");
}

std::string ExtensionMethods::Localized(float source, std::string_view format) {
    return CultureInfo().Format(source, format);
}

Engine::Rect ExtensionMethods::Intersect(const Engine::Rect& a, const Engine::Rect& b) {
    const Engine::Rect overlap = a.Intersection(b);
    if (overlap.width <= 0.0f || overlap.height <= 0.0f) {
        return {};
    }
    return overlap;
}

Engine::Rect ExtensionMethods::Union(const Engine::Rect& a, const Engine::Rect& b) {
    return Engine::Rect::MinMax(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                                std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
}

}  // namespace Quorvel
