#pragma once

#include <optional>
#include <string>

namespace QBGame {

/// The app's one way to the translations: the text of an id in the current language, or a fallback that keeps the
/// screen readable. Main thread only.
class LocalizationWrapper {
public:
    /// "nullText" for no id; the id itself when it has no translation.
    static std::string GetLocalizedText(const std::optional<std::string>& textId);

    static bool ShowLocalizationWarnings();
    static void SetShowLocalizationWarnings(bool show);
};

}  // namespace QBGame
