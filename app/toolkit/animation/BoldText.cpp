#include "app/toolkit/animation/BoldText.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Text.h"

namespace QBGame {

void SetTextsBold(Engine::GameObject* root, bool bold) {
    using Engine::FontStyles;
    for (const Engine::Ref<Engine::Text>& text : root->GetComponentsInChildren<Engine::Text>(true)) {
        const int styles = static_cast<int>(text->FontStyle());
        const bool isBold = (styles & static_cast<int>(FontStyles::Bold)) != 0;
        if (isBold == bold) {
            continue;
        }
        text->SetFontStyle(static_cast<FontStyles>(styles ^ static_cast<int>(FontStyles::Bold)));
    }
}

}  // namespace QBGame
