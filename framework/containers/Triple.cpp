/*
 * Converts between triples and engine vectors, with A, B and C matching x, y and z in that order.
 */
#include "framework/containers/Triple.h"

#include "engine/core/math/Mathf.h"

namespace ZADidaz::TripleExtensions {

Engine::Vector3 ToVector3(const Triple<int, int, int>& triple) {
    return {triple.A, triple.B, triple.C};
}

Engine::Vector3 ToVector3(const Triple<float, float, float>& triple) {
    return {triple.A, triple.B, triple.C};
}

// For example, (0.5, 1.5, -2.5) becomes (0, 2, -2), because each component is rounded by itself.
Triple<int, int, int> ToIntTriple(Engine::Vector3 vector) {
    return {Engine::Mathf::RoundToInt(vector.x), Engine::Mathf::RoundToInt(vector.y),
            Engine::Mathf::RoundToInt(vector.z)};
}

Triple<float, float, float> ToFloatTriple(Engine::Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

}  // namespace ZADidaz::TripleExtensions
