#pragma once

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

/// A pair of values that content writes as `{Key: ..., Value: ...}`.
template <class TKey, class TValue>
struct KeyValuePairSerializable {
    static void Describe(Engine::TypeBuilder<KeyValuePairSerializable>& type) {
        type.Field("Key", &KeyValuePairSerializable::Key);
        type.Field("Value", &KeyValuePairSerializable::Value);
    }

    TKey Key{};
    TValue Value{};
};

}  // namespace Quorvel
