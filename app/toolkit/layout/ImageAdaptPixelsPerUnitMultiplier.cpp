/*
 * Compares the sprite's borders with the rectangle and raises the image's pixels-per-unit
 * multiplier until they fit. It recomputes from scratch on enable and at each size change while
 * active, so the multiplier can fall back to 1.
 */
#include "app/toolkit/layout/ImageAdaptPixelsPerUnitMultiplier.h"

#include <algorithm>

#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/graphics/Image.h"

namespace QBGame::UI::Utils {
namespace {

const Engine::Registered<ImageAdaptPixelsPerUnitMultiplier> c_ImageAdaptPixelsPerUnitMultiplierType;

}  // namespace

void ImageAdaptPixelsPerUnitMultiplier::Describe(Engine::TypeBuilder<ImageAdaptPixelsPerUnitMultiplier>& /*type*/) {}

void ImageAdaptPixelsPerUnitMultiplier::OnEnable() {
    LayoutBehaviour::OnEnable();
    UpdatePixelsPerUnitMultiplier();
}

void ImageAdaptPixelsPerUnitMultiplier::OnRectTransformDimensionsChange() {
    LayoutBehaviour::OnRectTransformDimensionsChange();
    if (IsActiveAndEnabled()) {
        UpdatePixelsPerUnitMultiplier();
    }
}

void ImageAdaptPixelsPerUnitMultiplier::UpdatePixelsPerUnitMultiplier() {
    // The image is looked up on first use and kept; while none is found, the next call searches
    // again.
    if (!m_Image) {
        m_Image = GetGameObject()->GetComponent<Engine::Image>();
    }
    if (!m_Image || !m_Image->GetSprite()) {
        return;
    }
    const Engine::Vector4 border = m_Image->GetSprite()->Border();
    const Engine::Vector2 size = GetRectTransform()->Size();
    float multiplier = 1.0f;
    // The tighter axis decides, as one multiplier serves both. Borders of 40 + 40 in a width of 50
    // give 1.6; if the height needs 2, the result is 2.
    if (size.x < border.x + border.z) {
        multiplier = std::max((border.x + border.z) / size.x, 1.0f);
    }
    if (size.y < border.y + border.w) {
        multiplier = std::max(multiplier, (border.y + border.w) / size.y);
    }
    m_Image->SetPixelsPerUnitMultiplier(multiplier);
}

}  // namespace QBGame::UI::Utils
