/*
 * Draws a text directly into camera views: Collect queues it for each view that shows its layer,
 * and Draw rebuilds the draw list at a resolution suited to that view.
 */
#include "engine/ui/graphics/WorldText.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/materials/Material.h"
#include "engine/ui/canvas/GlyphTexture.h"
#include "engine/ui/canvas/PaintContext.h"

namespace Engine {
namespace {

const Registered<WorldText> c_WorldTextType;

}  // namespace

void WorldText::Describe(TypeBuilder<WorldText>& type) {
    type.Field("sortingOrder", &WorldText::m_SortingOrder);
}

void WorldText::OnEnable() {
    Text::OnEnable();
    SetDrawn(true);
}

void WorldText::OnDisable() {
    Text::OnDisable();
    SetDrawn(false);
}

void WorldText::Collect(const RenderView& view, DrawQueue& queue) {
    if (!view.IsOverlay() && view.Shows(GetGameObject()->Layer())) {
        queue.Add(*this, {.SortingOrder = m_SortingOrder, .Distance = view.DistanceTo(GetTransform()->Position())});
    }
}

void WorldText::Draw(const RenderView& view, int) {
    // Glyphs are rasterised at the next power of two above the size at which this view shows them.
    const Matrix4x4 toClip = view.ViewProjection * GetTransform()->LocalToWorld();
    // Pixels covered by one local unit of height at the object's origin; clip space is two units
    // across, hence the division by 2.
    const float shown = glm::length(Vector2(toClip[1]) * Vector2(view.PixelSize)) / (2.0f * toClip[3].w);
    // Rejects an origin behind the camera or on its plane, and NaN, before the logarithm.
    if (!(shown > 0.0f) || !std::isfinite(shown)) {
        return;
    }
    // A shown value of 3 gives 4.
    const float scale = std::exp2(std::ceil(std::log2(shown)));

    m_List.Clear();
    m_List.SetMaterial(GetMaterial());
    Text::Paint({m_List, glm::scale(Matrix4x4(1.0f), Vector3(scale)), scale, Tint()});
    // Painting may add glyphs, so the upload has to come before the draw.
    GlyphTexture::Get().Upload();
    // Undoes the scale the glyphs were painted at.
    m_List.Draw(glm::scale(toClip, Vector3(1.0f / scale)), true);
}

}  // namespace Engine
