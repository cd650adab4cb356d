#pragma once

#include <string>

#include "engine/core/object/Edition.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel {

/// What the standard pop-ups share: their button hints and their optional text elements.
class PopUpHints {
public:
    /// The left hint Validate, after the current ones; nothing without a UI manager.
    static void AddValidate(Engine::Edition edition);
    /// The left hints Navigate then Validate, in that order.
    static void AddNavigateValidate(Engine::Edition edition);
    /// Skipped when the layout has no such element.
    static void SetText(const Engine::Ref<Engine::Text>& element, const std::string& text);
    /// Sets the description and shows the title's object exactly when the title has text.
    static void SetDescriptionShowingTitle(const Engine::Ref<Engine::Text>& title,
                                           const Engine::Ref<Engine::Text>& description, const std::string& text);
};

}  // namespace Quorvel
