/*
 * Folds a list of layer names or numbers into one bit mask; an empty list gives 0.
 */
#include "engine/graphics/rendering/LayerMaskReader.h"

#include <fmt/format.h>

#include "engine/scene/GameObject.h"

namespace Engine {

int ReadLayerMask(const Node& names) {
    // Unsigned, so that bit 31 can be set too; layers 0 and 3 give 1 | 8 = 9.
    uint32_t mask = 0;
    for (const Node& name : names.Items()) {
        const int layer = name.IsNumber() ? name.AsInt() : LayerByName(name.AsText());
        if (layer < 0 || layer > 31) {
            name.Fail(fmt::format("there is no layer '{}'", name.AsText()));
        }
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace Engine
