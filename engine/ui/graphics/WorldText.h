#pragma once

#include "engine/graphics/draw/DrawList.h"
#include "engine/graphics/rendering/Drawable.h"
#include "engine/ui/graphics/Text.h"

namespace Engine {

/// A text that stands in the scene without a canvas and is seen by cameras. Its sizes are local units, like those of
/// any text: scale the object down to fit the world.
class WorldText : public Text, private Drawable {
public:
    static void Describe(TypeBuilder<WorldText>& type);

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Nothing: it draws itself, also when it is below a canvas.
    void Paint(const PaintContext&) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Collect(const RenderView& view, DrawQueue& queue) override;
    void Draw(const RenderView& view, int part) override;

    int m_SortingOrder = 0;
    DrawList m_List;
};

}  // namespace Engine
