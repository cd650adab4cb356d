#pragma once

#include <fmt/format.h>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/math/Color.h"
#include "engine/core/object/Object.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/text/Culture.h"

namespace Quorvel {

/// How the binding compares, changes and prints the values that its variables, references and linkable values hold.
/// Value types of their own may specialise it beside their declaration. The general form serves numbers,
/// enumerations, and objects held by shared pointer, which compare by identity.
template <class T>
struct ValueRules {
    /// Whether an on-change variable holding `held` reports `next` as a change.
    /// Exact: NaN differs from everything, itself included, and -0 equals +0.
    static bool Differs(const T& held, const T& next) { return !(held == next); }

    /// The value comparison of Equals, under which NaN equals NaN.
    static bool Same(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            return a == b || (std::isnan(a) && std::isnan(b));
        } else {
            return a == b;
        }
    }

    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_enum_v<T>) {
            return Engine::EnumName(value);
        } else if constexpr (std::is_arithmetic_v<T>) {
            return Engine::Culture::Current().Format(value);
        } else {
            return value ? "object" : std::string();
        }
    }

    static bool IsAbsent(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return false;
        } else {
            return !value;
        }
    }
};

/// Text, where absent differs from empty.
template <>
struct ValueRules<std::optional<std::string>> {
    using Text = std::optional<std::string>;

    static bool Differs(const Text& held, const Text& next) { return held != next; }
    static bool Same(const Text& a, const Text& b) { return a == b; }
    static std::string ToText(const Text& value) { return value.value_or(""); }
    static bool IsAbsent(const Text& value) { return !value; }
};

/// Colours count as unchanged within a squared distance of 1e-5 squared, summed in this order in single precision.
template <>
struct ValueRules<Engine::Color> {
    static constexpr float c_SameBelow = 9.9999994e-11f;

    static bool Differs(const Engine::Color& held, const Engine::Color& next) {
        const float red = held.r - next.r;
        const float green = held.g - next.g;
        const float blue = held.b - next.b;
        const float alpha = held.a - next.a;
        float distance = red * red;
        distance = distance + green * green;
        distance = distance + blue * blue;
        distance = distance + alpha * alpha;
        return !(distance < c_SameBelow);
    }
    static bool Same(const Engine::Color& a, const Engine::Color& b) { return a == b; }
    static std::string ToText(const Engine::Color& value) {
        return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", value.r, value.g, value.b, value.a);
    }
    static bool IsAbsent(const Engine::Color&) { return false; }
};

/// Engine objects compare by identity, and one that was destroyed counts as none.
template <class T>
struct ValueRules<Engine::Ref<T>> {
    static bool Differs(const Engine::Ref<T>& held, const Engine::Ref<T>& next) { return held.Get() != next.Get(); }
    static bool Same(const Engine::Ref<T>& a, const Engine::Ref<T>& b) { return a.Get() == b.Get(); }
    static std::string ToText(const Engine::Ref<T>& value) {
        if (const auto* object = dynamic_cast<const Engine::Object*>(value.Get())) {
            return object->Name();
        }
        return {};
    }
    static bool IsAbsent(const Engine::Ref<T>& value) { return value.Get() == nullptr; }
};

}  // namespace Quorvel
