#include "game/uiutils/UIUtils.h"

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Quorvel {

bool UIUtils::TryGetRectTransformParent(const Engine::RectTransform* rectTransform, Engine::RectTransform*& parent) {
    parent = rectTransform ? rectTransform->ParentRect() : nullptr;
    return parent != nullptr;
}

Engine::Routine UIUtils::UpdateLayoutGroup(Engine::Ref<Engine::LayoutGroup> layoutGroup) {
    for (const bool enabled : {true, false, true}) {
        co_await Engine::EndOfFrame();
        if (!layoutGroup) {
            co_return;
        }
        layoutGroup->SetEnabled(enabled);
    }
}

Engine::Routine UIUtils::RebuildLayoutEOF(Engine::Ref<Engine::RectTransform> rectTransform) {
    co_await Engine::EndOfFrame();
    if (rectTransform) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rectTransform.Get());
    }
}

}  // namespace Quorvel
