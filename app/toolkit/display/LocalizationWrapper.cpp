/*
 * Looks up a translation by id and falls back to visible text when there is none. A process-wide
 * switch, off by default, decides whether a missing translation is also logged; it does not change
 * the returned text.
 */
#include "app/toolkit/display/LocalizationWrapper.h"

#include "engine/content/terms/Terms.h"
#include "engine/core/object/ProcessState.h"
#include "framework/log/QBLog.h"

namespace QBGame {
namespace {

struct WrapperStatics {
    bool showLocalizationWarnings = false;
};

}  // namespace

std::string LocalizationWrapper::GetLocalizedText(const std::optional<std::string>& textId) {
    if (!textId) {
        return "nullText";
    }
    if (std::optional<std::string> text = Engine::Terms::TryTranslate(*textId)) {
        return *std::move(text);
    }
    if (ShowLocalizationWarnings()) {
        ZADidaz::QBLog::LogYellow("Localized text not found. TextId: " + *textId, true);
    }
    // Showing the id keeps the gap visible on screen: an untranslated "menu_play" appears as
    // "menu_play".
    return *textId;
}

bool LocalizationWrapper::ShowLocalizationWarnings() {
    return Engine::ProcessState<WrapperStatics>().showLocalizationWarnings;
}

void LocalizationWrapper::SetShowLocalizationWarnings(bool show) {
    Engine::ProcessState<WrapperStatics>().showLocalizationWarnings = show;
}

}  // namespace QBGame
