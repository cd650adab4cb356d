/*
 * Compares and adds integer pairs and converts pairs to and from vectors.
 */
#include "framework/containers/Pair.h"

#include "engine/core/math/Mathf.h"

namespace ZADidaz {

// Takes the base type by pointer, and a null is simply unequal.
bool IntPair::Equals(const Pair* other) const {
    return other != nullptr && A() == other->A() && B() == other->B();
}

// Added as unsigned because signed overflow is undefined; a sum past the largest int wraps to the
// negative end.
IntPair IntPair::operator+(const IntPair& other) const {
    return {static_cast<int>(static_cast<unsigned>(A()) + static_cast<unsigned>(other.A())),
            static_cast<int>(static_cast<unsigned>(B()) + static_cast<unsigned>(other.B()))};
}

Engine::Vector2 PairExtensions::ToVector2(const Pair<int, int>& pair) {
    return {pair.A(), pair.B()};
}

Engine::Vector2 PairExtensions::ToVector2(const Pair<float, float>& pair) {
    return {pair.A(), pair.B()};
}

// Rounds to the nearest whole number instead of cutting: 2.7 gives 3, where a cast would give 2.
Pair<int, int> PairExtensions::ToPairIntInt(Engine::Vector2 vector) {
    return {Engine::Mathf::RoundToInt(vector.x), Engine::Mathf::RoundToInt(vector.y)};
}

Pair<float, float> PairExtensions::ToPairFloatFloat(Engine::Vector2 vector) {
    return {vector.x, vector.y};
}

Engine::Vector2 IntPairExtensions::ToVector2(const IntPair& pair) {
    return {pair.A(), pair.B()};
}

IntPair IntPairExtensions::ToIntPair(Engine::Vector2 vector) {
    return {Engine::Mathf::RoundToInt(vector.x), Engine::Mathf::RoundToInt(vector.y)};
}

}  // namespace ZADidaz
