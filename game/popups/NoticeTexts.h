#pragma once

#include <string>

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "game/popups/PopUpHints.h"

namespace Quorvel {

/// The title and description of a notice, over the pop-up base of either stack, so that a notice of the 2025 stack and
/// its 2024 twin share them. Content names the two texts "Title" and "Description". Main thread only.
template <class Base>
class NoticeTexts : public Base {
public:
    static void Describe(Engine::TypeBuilder<NoticeTexts>& type) {
        type.Field("Title", &NoticeTexts::Title);
        type.Field("Description", &NoticeTexts::Description);
    }

    void SetTitleText(const std::string& text) { PopUpHints::SetText(Title, text); }
    void SetDescriptionText(const std::string& text) { PopUpHints::SetText(Description, text); }

    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Description;

protected:
    void ClearTexts() {
        PopUpHints::SetText(Title, "");
        PopUpHints::SetText(Description, "");
    }
};

}  // namespace Quorvel
