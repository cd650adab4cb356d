/*
 * Shows, hides and moves the colours panel and runs its postponed layout pass. Requests only set a
 * flag, so several before one `LateUpdateQv` cost a single rebuild.
 */
#include "avatar/customization/parts/ColorsAndChromas.h"

#include "engine/ui/layout/LayoutRebuilder.h"

namespace Quorvel {
namespace {

const Engine::Registered<ColorsAndChromas> c_ColorsAndChromasType("Quorvel.ColorsAndChromas");

}  // namespace

void ColorsAndChromas::Describe(Engine::TypeBuilder<ColorsAndChromas>& type) {
    type.Field("frontPosition", &ColorsAndChromas::frontPosition);
    type.Field("backPosition", &ColorsAndChromas::backPosition);
    type.Field("separationLine", &ColorsAndChromas::separationLine);
}

void ColorsAndChromas::Show(bool shown) {
    if (GetGameObject()->ActiveSelf() != shown) {
        GetGameObject()->SetActive(shown);
    }
}

void ColorsAndChromas::SetPosition(bool front) {
    Engine::RectTransform* rect = RectTransform();
    if (!rect) {
        return;
    }
    Engine::Vector2 position = rect->AnchoredPosition();
    // Only x changes; y is read and written back. With a front position of 40 and a back position
    // of -200, true gives x = 40 and false x = -200.
    position.x = static_cast<float>(front ? frontPosition : backPosition);
    rect->SetAnchoredPosition(position);
}

void ColorsAndChromas::ShowSeparationLine(bool shown) {
    if (separationLine) {
        separationLine->SetActive(shown);
    }
}

void ColorsAndChromas::LateUpdateQv() {
    if (!_shouldRebuildLayout) {
        return;
    }
    // Cleared before the rebuild, so a request raised during it is kept for the next pass.
    _shouldRebuildLayout = false;
    if (Engine::RectTransform* rect = RectTransform()) {
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

}  // namespace Quorvel
