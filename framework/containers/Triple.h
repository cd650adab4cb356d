/*
 * Holds three values that compare, hash and print through Value, so a shared triple can serve as a
 * key by content. The fields are public and can change at any moment, and equality and hash follow
 * them at once.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/math/Vector.h"
#include "framework/data/Value.h"
#include "framework/object/QBObject.h"

namespace ZADidaz {

/// Three values with value equality. Unlike a Pair it keeps its values when it is recycled.
template <typename T1, typename T2, typename T3>
class Triple : public QBObject, public IValueObject {
public:
    // Weights for the hash: B counts 32000 times and C 32000 * 32000 = 1,024,000,000 times, which
    // still fits in an int32.
    static constexpr std::int32_t c_HashHeight = 32000;
    static constexpr std::int32_t c_HashWidth = c_HashHeight * c_HashHeight;

    Triple() = default;
    Triple(T1 a, T2 b, T3 c) : A(std::move(a)), B(std::move(b)), C(std::move(c)) {}
    /// Copies the three values, not the components.
    Triple(const Triple& other) : Triple(other.A, other.B, other.C) {}

    // Assigns the values only; the QBObject part of the target stays as it was.
    Triple& operator=(const Triple& other) {
        A = other.A;
        B = other.B;
        C = other.C;
        return *this;
    }

    bool Equals(const Value& other) const override {
        // Another kind of value gives an empty result, hence unequal. The first star below unwraps
        // that result, the second the shared pointer.
        const auto triple = other.TryAs<std::shared_ptr<Triple>>();
        return triple && *this == **triple;
    }

    std::int32_t GetHashCode() const override {
        const auto a = static_cast<std::uint32_t>(Value::From(A).Hash());
        const auto b = static_cast<std::uint32_t>(Value::From(B).Hash());
        const auto c = static_cast<std::uint32_t>(Value::From(C).Hash());
        // Unsigned arithmetic lets the sum wrap without undefined behaviour. Element hashes 1, 2
        // and 3 give 1 + 64,000 + 3,072,000,000 = 3,072,064,001, returned as -1,222,903,295.
        return static_cast<std::int32_t>(a + c_HashHeight * b + c_HashWidth * c);
    }

    std::string ToString() const override {
        return "(" + Value::From(A).ToString() + ", " + Value::From(B).ToString() + ", " + Value::From(C).ToString() +
               ")";
    }

    bool operator==(const Triple& other) const {
        return Value::From(A) == Value::From(other.A) && Value::From(B) == Value::From(other.B) &&
               Value::From(C) == Value::From(other.C);
    }

    // Changing a field of a triple that is in use as a key changes its hash, so the entry may no
    // longer be found.
    T1 A{};
    T2 B{};
    T3 C{};
};

namespace TripleExtensions {

Engine::Vector3 ToVector3(const Triple<int, int, int>& triple);
Engine::Vector3 ToVector3(const Triple<float, float, float>& triple);
/// Rounds halves to the even neighbour.
Triple<int, int, int> ToIntTriple(Engine::Vector3 vector);
Triple<float, float, float> ToFloatTriple(Engine::Vector3 vector);

}  // namespace TripleExtensions

}  // namespace ZADidaz
