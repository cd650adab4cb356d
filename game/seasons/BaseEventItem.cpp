/*
 * Registers the record's name for reflection and orders records by it, reducing the comparison's
 * result, which may have any magnitude, to its sign.
 */
#include "game/seasons/BaseEventItem.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::MultiplayerShared {

void BaseEventItem::Describe(Engine::TypeBuilder<BaseEventItem>& type) {
    type.Field("name", &BaseEventItem::name);
}

int BaseEventItem::CompareTo(const BaseEventItem& other) const {
    const int order = name.compare(other.name);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace Quorvel::MultiplayerShared
