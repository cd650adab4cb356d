/*
 * Turns content into boxes and back. From reduces its argument to a shared object, an engine
 * object or a plain copy inside a BoxOf, whose kind KindOf picks at compile time. TryAs splits the
 * types the same way and gives nothing on a mismatch, and As builds on it to raise an error. A new
 * form of content therefore needs its branch in both From and TryAs, ahead of any branch that
 * would catch it first.
 */
#pragma once

// How a Value stores its content, and the bodies of its templates. Include Value.h instead.

#include "framework/data/Value.h"

namespace ZADidaz {

namespace Detail {

/// The immutable content of a Value.
class Box {
public:
    virtual ~Box() = default;

    virtual Value::EKind Kind() const = 0;
    virtual const std::type_info& Type() const = 0;
    // Serves as identity and hash as well as for reading, so it must not change during the box's
    // life. An engine box still returns it when the object is gone, and it must not be read then.
    virtual const void* Address() const = 0;

    virtual ArrayList Elements() const { return {}; }
    virtual std::int64_t EnumNumber() const { return 0; }
    virtual bool IsIntEnum() const { return false; }
    virtual std::string Text() const { return FullTypeNameOf(Type()); }
    /// One bucket for the whole type agrees with any equality.
    virtual std::uint64_t Hash() const { return Type().hash_code(); }
    /// Asked only with a box of the same type.
    virtual bool Equals(const Box& other) const { return Address() == other.Address(); }
};

template <typename T>
constexpr Value::EKind KindOf() {
    using EKind = Value::EKind;
    constexpr std::pair<bool, EKind> kinds[] = {
        {std::same_as<T, bool>, EKind::Bool},
        {std::same_as<T, std::int8_t>, EKind::SByte},
        {std::same_as<T, std::uint8_t>, EKind::Byte},
        {std::same_as<T, std::int16_t>, EKind::Short},
        {std::same_as<T, std::uint16_t>, EKind::UShort},
        {std::same_as<T, std::int32_t>, EKind::Int},
        {std::same_as<T, std::uint32_t>, EKind::UInt},
        {std::same_as<T, std::int64_t>, EKind::Long},
        {std::same_as<T, std::uint64_t>, EKind::ULong},
        {std::same_as<T, float>, EKind::Float},
        {std::same_as<T, double>, EKind::Double},
        {std::same_as<T, char16_t>, EKind::Char},
        {std::same_as<T, std::string>, EKind::String},
        {std::same_as<T, Data::StringUtf16>, EKind::StringUtf16},
        {std::same_as<T, Engine::Vector2>, EKind::Vector2},
        {std::same_as<T, Engine::Vector3>, EKind::Vector3},
        {std::same_as<T, Engine::Vector4>, EKind::Vector4},
        {std::same_as<T, Engine::Color>, EKind::Color},
        {std::same_as<T, Engine::Quaternion>, EKind::Quaternion},
        {std::same_as<T, ByteArray>, EKind::ByteArray},
        {std::same_as<T, IntArray>, EKind::IntArray},
        {std::same_as<T, FloatArray>, EKind::FloatArray},
        {std::same_as<T, StringMap>, EKind::StringMap},
        {c_IsInstanceOf<T, std::vector>, EKind::Array},
        {std::is_enum_v<T>, EKind::Enum},
    };
    // The first match wins, so ByteArray, IntArray and FloatArray must stand before the general
    // vector test, which would make them plain Arrays.
    for (const auto& [matches, kind] : kinds) {
        if (matches) {
            return kind;
        }
    }
    return EKind::Other;
}

// Owns a copy of the content. Values share the box, so nothing may change m_Content after
// construction.
template <typename T>
class BoxOf final : public Box {
public:
    explicit BoxOf(T content) : m_Content(std::move(content)) {}

    Value::EKind Kind() const override { return c_Kind; }
    const std::type_info& Type() const override { return typeid(T); }
    const void* Address() const override { return &m_Content; }

    ArrayList Elements() const override {
        ArrayList elements;
        if constexpr (c_IsInstanceOf<T, std::vector>) {
            elements.reserve(m_Content.size());
            for (const typename T::value_type& element : m_Content) {
                // Each element gets a Value of its own through From: the IntArray {1, 2} yields
                // two Int values.
                elements.push_back(Value::From(element));
            }
        }
        return elements;
    }

    std::int64_t EnumNumber() const override {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<std::int64_t>(m_Content);
        }
        return 0;
    }

    bool IsIntEnum() const override {
        if constexpr (std::is_enum_v<T>) {
            return std::same_as<std::underlying_type_t<T>, std::int32_t>;
        }
        return false;
    }

    std::string Text() const override {
        if constexpr (std::is_enum_v<T>) {
            return Engine::EnumName(m_Content);
        } else if constexpr (KeyRecord<T>) {
            return m_Content.ToString();
        } else {
            return Box::Text();
        }
    }

    std::uint64_t Hash() const override {
        if constexpr (KeyRecord<T>) {
            return static_cast<std::uint64_t>(m_Content.Hash());
        }
        return Box::Hash();
    }

    bool Equals(const Box& other) const override {
        const T& content = *static_cast<const T*>(other.Address());
        if constexpr (std::is_floating_point_v<T>) {
            // NaN is the one number that differs from itself, so the second half makes two NaNs
            // equal.
            return m_Content == content || (m_Content != m_Content && content != content);
        } else if constexpr (c_Kind == Value::EKind::StringMap || c_IsInstanceOf<T, std::vector>) {
            // Decided before the == branch, since these types have an == by content. Copies of one
            // Value share a box and stay equal; two boxes with the same elements do not.
            return &m_Content == &content;
        } else if constexpr (std::equality_comparable<T>) {
            return m_Content == content;
        } else {
            return &m_Content == &content;
        }
    }

private:
    static constexpr Value::EKind c_Kind = KindOf<T>();

    T m_Content;
};

}  // namespace Detail

template <typename T>
Value Value::From(T value) {
    // These types have constructors of their own. Sent through the implicit constructor template,
    // they would call From again without end.
    if constexpr (Detail::AnyOf<T, Value, std::nullptr_t, const char*>) {
        return Value(value);
    } else if constexpr (std::same_as<T, std::string_view>) {
        return From(std::string(value));
    } else if constexpr (std::same_as<T, char>) {
        // Going through unsigned char avoids sign extension: the byte 0xE9 becomes U+00E9 and not
        // U+FFE9.
        return From(static_cast<char16_t>(static_cast<unsigned char>(value)));
    } else if constexpr (std::same_as<T, long long>) {
        // Where std::int64_t is long, long long is a distinct type that KindOf would sort under
        // Other. It is stored, and must be read back, as std::int64_t.
        return From(static_cast<std::int64_t>(value));
    } else if constexpr (std::same_as<T, unsigned long long>) {
        return From(static_cast<std::uint64_t>(value));
    } else if constexpr (Detail::c_IsInstanceOf<T, std::optional>) {
        return value ? From(*std::move(value)) : Value();
    } else if constexpr (std::same_as<T, ArrayList> || std::derived_from<T, Hashtable>) {
        // Moved into a shared object, so that copies of the Value refer to one table or list. Must
        // precede the last branch, which would box an ArrayList as an Array.
        return From(std::make_shared<T>(std::move(value)));
    } else if constexpr (Detail::EngineHandle<T>) {
        return FromEngineObject(dynamic_cast<Engine::Owner*>(value.Get()));
    } else if constexpr (Detail::EnginePointer<T>) {
        return FromEngineObject(value);
    } else if constexpr (Detail::SharedHandle<T>) {
        auto* object = value.get();
        if (object == nullptr) {
            return {};
        }
        if constexpr (std::is_polymorphic_v<typename T::element_type>) {
            // The dynamic_cast gives the address of the complete object, even when the handle
            // points at a second base; with typeid it forms the pair that FromShared needs.
            return FromShared({std::move(value), dynamic_cast<void*>(object)}, typeid(*object));
        } else {
            return FromShared(std::move(value), typeid(*object));
        }
    } else {
        if constexpr (Detail::c_IsInstanceOf<T, std::function>) {
            // An empty callback is stored as null, so IsNull() tells whether there is something to
            // call.
            if (!value) {
                return {};
            }
        }
        Value boxed;
        boxed.m_Box = std::make_shared<Detail::BoxOf<T>>(std::move(value));
        return boxed;
    }
}

template <typename T>
std::optional<T> Value::TryAs() const {
    if constexpr (std::same_as<T, Value>) {
        if (!IsNull()) {
            return std::make_optional(*this);
        }
    } else if constexpr (Detail::EngineHandle<T>) {
        // A destroyed object arrives as nullptr and fails the cast like an object of another
        // class.
        if (auto* object = dynamic_cast<decltype(T().Get())>(EngineObject())) {
            return T(object);
        }
    } else if constexpr (Detail::EnginePointer<T>) {
        if (auto* object = dynamic_cast<T>(EngineObject())) {
            return object;
        }
    } else if constexpr (Detail::SharedHandle<T>) {
        if (auto object = SharedAs(typeid(typename T::element_type))) {
            // The static cast from void is valid because SharedAs has already moved the pointer to
            // this very base.
            return std::static_pointer_cast<typename T::element_type>(std::move(object));
        }
    } else if (const void* content = BoxedAs(typeid(T))) {
        return *static_cast<const T*>(content);
    }
    return std::nullopt;
}

template <typename T>
T Value::As() const {
    if (std::optional<T> content = TryAs<T>()) {
        return *std::move(content);
    }
    // These types have an empty state that stands for null: As<HashtablePtr>() gives nullptr for a
    // null value, but still raises InvalidCastError for the int 5.
    if constexpr (std::same_as<T, Value> || Detail::SharedHandle<T> || Detail::EngineHandle<T> ||
                  Detail::EnginePointer<T> || Detail::c_IsInstanceOf<T, std::function>) {
        if (IsNull()) {
            return T();
        }
    }
    FailCast(FullTypeNameOf<T>());
}

}  // namespace ZADidaz
