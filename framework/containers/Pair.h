#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/math/Vector.h"
#include "engine/core/object/ProcessState.h"
#include "framework/data/Value.h"
#include "framework/object/QBObject.h"

namespace ZADidaz {

/// Two values with value equality, so that a shared pair can key a Hashtable. The elements compare, hash and print as
/// a Value does.
template <typename T1, typename T2>
class Pair : public QBObject, public IValueObject {
public:
    Pair() = default;
    Pair(T1 a, T2 b) : m_A(std::move(a)), m_B(std::move(b)) {}
    /// Copies the two values, not the components.
    Pair(const Pair& other) : Pair(other.m_A, other.m_B) {}

    Pair& operator=(const Pair& other) {
        m_A = other.m_A;
        m_B = other.m_B;
        return *this;
    }

    const T1& A() const { return m_A; }
    const T2& B() const { return m_B; }
    T1& A() { return m_A; }
    T2& B() { return m_B; }
    void SetA(T1 a) { m_A = std::move(a); }
    void SetB(T2 b) { m_B = std::move(b); }

    /// The multiplier of the second value's hash, one for each instantiation.
    static std::int32_t HashWidth() { return Engine::ProcessState<HashWidthState>().Width; }
    static void SetHashWidth(std::int32_t width) { Engine::ProcessState<HashWidthState>().Width = width; }

    virtual bool Equals(const Pair* other) const {
        return other != nullptr && Value::From(m_A) == Value::From(other->m_A) &&
               Value::From(m_B) == Value::From(other->m_B);
    }

    bool Equals(const Value& other) const override {
        return Equals(static_cast<const Pair*>(other.ValueOr<std::shared_ptr<Pair>>(nullptr).get()));
    }

    std::int32_t GetHashCode() const override {
        const auto a = static_cast<std::uint32_t>(Value::From(m_A).Hash());
        const auto b = static_cast<std::uint32_t>(Value::From(m_B).Hash());
        return static_cast<std::int32_t>(a + static_cast<std::uint32_t>(HashWidth()) * b);
    }

    std::string ToString() const override {
        return "(" + Value::From(m_A).ToString() + ", " + Value::From(m_B).ToString() + ")";
    }

    void Recycle() override {
        QBObject::Recycle();
        m_A = T1();
        m_B = T2();
    }

    bool operator==(const Pair& other) const { return Equals(&other); }

private:
    /// Nested, so that each instantiation has its own.
    struct HashWidthState {
        std::int32_t Width = 65535;
    };

    T1 m_A{};
    T2 m_B{};
};

class IntPair : public Pair<int, int> {
public:
    using Pair::Equals;
    using Pair::Pair;

    bool Equals(const Pair* other) const override;

    /// The sums wrap.
    IntPair operator+(const IntPair& other) const;
};

// Conversions to integers round halves to the even neighbour.

namespace PairExtensions {

Engine::Vector2 ToVector2(const Pair<int, int>& pair);
Engine::Vector2 ToVector2(const Pair<float, float>& pair);
Pair<int, int> ToPairIntInt(Engine::Vector2 vector);
Pair<float, float> ToPairFloatFloat(Engine::Vector2 vector);

}  // namespace PairExtensions

namespace IntPairExtensions {

Engine::Vector2 ToVector2(const IntPair& pair);
IntPair ToIntPair(Engine::Vector2 vector);

}  // namespace IntPairExtensions

}  // namespace ZADidaz
