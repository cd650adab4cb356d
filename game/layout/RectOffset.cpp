/*
 * Binds the four edge distances to lower-case names, which stay the same if a member is renamed.
 */
#include "game/layout/RectOffset.h"

namespace Quorvel {

void RectOffset::Describe(Engine::TypeBuilder<RectOffset>& type) {
    type.Field("left", &RectOffset::Left);
    type.Field("right", &RectOffset::Right);
    type.Field("top", &RectOffset::Top);
    type.Field("bottom", &RectOffset::Bottom);
}

}  // namespace Quorvel
