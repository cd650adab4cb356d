/*
 * Describes the fields of edge distances and corner radii, and adds readers for their short forms
 * in content.
 */
#include "engine/ui/canvas/Insets.h"

#include "engine/core/reflection/Serializer.h"

namespace Engine {

void Insets::Describe(TypeBuilder<Insets>& type) {
    type.Field("left", &Insets::Left).Field("right", &Insets::Right);
    type.Field("top", &Insets::Top).Field("bottom", &Insets::Bottom);
    type.Reader([](Insets& insets, const Node& node, ReadContext& context) {
        Vector2 axes{};
        // One number serves both axes: 8 gives 8 on all four edges.
        if (node.IsScalar()) {
            context.Read(axes.x, node);
            axes.y = axes.x;
        } else if (node.IsList() && node.Items().size() == 2) {
            context.Read(axes, node);
        } else {
            return false;
        }
        // The order is left, right, top, bottom, so `[4, 10]` becomes 4, 4, 10, 10.
        insets = {axes.x, axes.x, axes.y, axes.y};
        return true;
    });
}

void CornerRadii::Describe(TypeBuilder<CornerRadii>& type) {
    type.Field("values", &CornerRadii::Values);
    type.Reader([](CornerRadii& radii, const Node& node, ReadContext& context) {
        if (node.IsScalar()) {
            context.Read(radii.Values.x, node);
            // The number converts to a CornerRadii first, which spreads it over all four corners,
            // and that replaces the whole value.
            radii = radii.Values.x;
        } else if (node.IsList()) {
            context.Read(radii.Values, node);
        }
        // Only a map is declined here, which leaves its "values" key to the described field.
        return !node.IsMap();
    });
}

}  // namespace Engine
