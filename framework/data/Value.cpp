/*
 * Implements the boxes for shared and engine objects, and the text, hash and equality of a Value
 * for its kinds. Plain content is read back by its exact type, while a shared object can be read
 * as any of its public bases. A value is null either without a box or when its box's engine object
 * is gone, so null is tested through Kind() and not by the box alone. Hash() and operator== split
 * the kinds alike and must be changed together.
 */
#include "framework/data/Value.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/object/Object.h"
#include "engine/core/text/Culture.h"
#include "engine/core/text/Utf16.h"
#include "framework/data/Errors.h"
#include "framework/data/Hashtable.h"

namespace ZADidaz {

namespace {

using EKind = Value::EKind;

/// The address of the `wanted` base inside a complete object of the type `actual`, or nullptr when it has no such base.
/// Neither type is known at compile time, so this asks the run-time library as a catch clause does.
void* FindBase(void* object, const std::type_info& actual, const std::type_info& wanted) {
    // On a match the call moves object to the base inside it, so the condition has to run before
    // object is returned. As with a catch clause, a private or ambiguous base does not match.
    return wanted.__do_catch(&actual, &object, 1) ? object : nullptr;
}

class SharedBox final : public Detail::Box {
public:
    SharedBox(std::shared_ptr<void> object, const std::type_info& type) : m_Object(std::move(object)), m_Type(type) {
        // A list must be exactly an ArrayList, but any class derived from Hashtable counts as a
        // table. As() already works here because m_Object and m_Type are initialized before the
        // body runs.
        if (type == typeid(ArrayList)) {
            m_Kind = EKind::List;
        } else if (As(typeid(Hashtable))) {
            m_Kind = EKind::Table;
        }
    }

    EKind Kind() const override { return m_Kind; }
    const std::type_info& Type() const override { return m_Type; }
    const void* Address() const override { return m_Object.get(); }

    ArrayList Elements() const override {
        return m_Kind == EKind::List ? *static_cast<const ArrayList*>(Address()) : ArrayList();
    }

    std::shared_ptr<void> As(const std::type_info& type) const {
        void* base = FindBase(m_Object.get(), m_Type, type);
        // The result points at the base but shares ownership with m_Object, so the whole object
        // lives as long as the caller holds it.
        return base != nullptr ? std::shared_ptr<void>(m_Object, base) : nullptr;
    }

private:
    std::shared_ptr<void> m_Object;
    const std::type_info& m_Type;
    EKind m_Kind = EKind::SharedObject;
};

// Follows an engine object through a handle: Kind() turns to Null when the object goes, while
// Type() and Address() keep their first answers.
class EngineBox final : public Detail::Box {
public:
    explicit EngineBox(Engine::Owner& object) : m_Object(&object), m_Type(typeid(object)), m_Address(&object) {}

    EKind Kind() const override { return Object() != nullptr ? EKind::EngineObject : EKind::Null; }
    const std::type_info& Type() const override { return m_Type; }
    const void* Address() const override { return m_Address; }
    Engine::Owner* Object() const { return m_Object.Get(); }

private:
    Engine::Ref<Engine::Owner> m_Object;
    const std::type_info& m_Type;
    /// Keeps the hash the same after the object is gone.
    const void* m_Address;
};

template <typename T>
const T& Content(const Detail::Box& box) {
    return *static_cast<const T*>(box.Address());
}

// Gives both text kinds one view, which lets them hash and compare alike. The pointer leads into
// the box and is valid only while the box lives.
const std::string* TextOf(const Detail::Box& box) {
    switch (box.Kind()) {
        case EKind::String:
            return &Content<std::string>(box);
        case EKind::StringUtf16:
            return &Content<Data::StringUtf16>(box).Value();
        default:
            return nullptr;
    }
}

// Mixes the upper half into the lower: 0x100000002 gives 2 ^ 1 = 3, and a 64-bit -1 gives 0.
std::int32_t FoldHash(std::uint64_t bits) {
    return static_cast<std::int32_t>(bits ^ (bits >> 32));
}

/// Both zeros, and all NaNs, are equal and so must hash alike.
template <typename T>
T CanonicalNumber(T number) {
    if (std::isnan(number)) {
        return std::numeric_limits<T>::quiet_NaN();
    }
    return number == 0 ? T(0) : number;
}

std::int32_t FloatHash(float number) {
    return std::bit_cast<std::int32_t>(CanonicalNumber(number));
}

// The shifts make the hash depend on the order of the components: (1, 0, 0) gives 0x3F800000, (0,
// 1, 0) gives 0xFE000000.
std::int32_t VectorHash(const Engine::Vector3& vector) {
    return FloatHash(vector.x) ^ (FloatHash(vector.y) << 2) ^ (FloatHash(vector.z) >> 2);
}

}  // namespace

// A null pointer becomes a null value, since a std::string must not be built from one.
Value::Value(const char* text) : Value(text != nullptr ? From(std::string(text)) : Value()) {}

// The pointer must lead to the complete object and type must be its run-time type, because
// FindBase works out base addresses from the two.
Value Value::FromShared(std::shared_ptr<void> object, const std::type_info& type) {
    Value value;
    value.m_Box = std::make_shared<SharedBox>(std::move(object), type);
    return value;
}

Value Value::FromEngineObject(Engine::Owner* object) {
    Value value;
    if (object != nullptr) {
        value.m_Box = std::make_shared<EngineBox>(*object);
    }
    return value;
}

Value::EKind Value::Kind() const {
    return m_Box ? m_Box->Kind() : EKind::Null;
}

const std::type_info& Value::Type() const {
    return IsNull() ? typeid(void) : m_Box->Type();
}

const void* Value::BoxedAs(const std::type_info& type) const {
    return !IsNull() && m_Box->Type() == type ? m_Box->Address() : nullptr;
}

std::shared_ptr<void> Value::SharedAs(const std::type_info& type) const {
    const auto* box = dynamic_cast<const SharedBox*>(m_Box.get());
    return box != nullptr ? box->As(type) : nullptr;
}

Engine::Owner* Value::EngineObject() const {
    const auto* box = dynamic_cast<const EngineBox*>(m_Box.get());
    return box != nullptr ? box->Object() : nullptr;
}

void Value::FailCast(const std::string& wantedType) const {
    if (IsNull()) {
        throw NullValueError("A null value cannot be read as " + wantedType);
    }
    throw InvalidCastError("A value of type " + FullTypeName() + " cannot be read as " + wantedType);
}

HashtablePtr Value::Table() const {
    return ValueOr<HashtablePtr>(nullptr);
}

// Hands out the shared list itself, so a change to it shows in every Value that holds it;
// Elements() copies instead.
ArrayListPtr Value::List() const {
    return ValueOr<ArrayListPtr>(nullptr);
}

bool Value::IsCollection() const {
    const EKind kind = Kind();
    return kind == EKind::List || kind == EKind::Array || kind == EKind::ByteArray || kind == EKind::IntArray ||
           kind == EKind::FloatArray;
}

ArrayList Value::Elements() const {
    return m_Box ? m_Box->Elements() : ArrayList();
}

std::int64_t Value::EnumNumber() const {
    if (Kind() != EKind::Enum) {
        // A null value ends here too, as a NullValueError.
        FailCast("an enumeration");
    }
    return m_Box->EnumNumber();
}

bool Value::IsIntEnum() const {
    return m_Box && m_Box->IsIntEnum();
}

std::string Value::ToString() const {
    switch (Kind()) {
        case EKind::Null:
            return {};
        case EKind::Bool:
            return As<bool>() ? "True" : "False";
        case EKind::SByte:
            return std::to_string(As<std::int8_t>());
        case EKind::Byte:
            return std::to_string(As<std::uint8_t>());
        case EKind::Short:
            return std::to_string(As<std::int16_t>());
        case EKind::UShort:
            return std::to_string(As<std::uint16_t>());
        case EKind::Int:
            return std::to_string(As<std::int32_t>());
        case EKind::UInt:
            return std::to_string(As<std::uint32_t>());
        case EKind::Long:
            return std::to_string(As<std::int64_t>());
        case EKind::ULong:
            return std::to_string(As<std::uint64_t>());
        case EKind::Float:
            return Engine::Culture::Current().Format(As<float>());
        case EKind::Double:
            return Engine::Culture::Current().Format(As<double>());
        case EKind::Char:
            return Engine::Utf16::ToUtf8(std::u16string(1, As<char16_t>()));
        case EKind::String:
        case EKind::StringUtf16:
            return *TextOf(*m_Box);
        case EKind::Vector2: {
            const auto vector = As<Engine::Vector2>();
            // Unlike the plain numbers above, fmt ignores the culture here: (1, 2.5) prints as
            // (1.00, 2.50).
            return fmt::format("({:.2f}, {:.2f})", vector.x, vector.y);
        }
        case EKind::Vector3: {
            const auto vector = As<Engine::Vector3>();
            return fmt::format("({:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z);
        }
        case EKind::Vector4: {
            const auto vector = As<Engine::Vector4>();
            return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", vector.x, vector.y, vector.z, vector.w);
        }
        case EKind::Quaternion: {
            const auto turn = As<Engine::Quaternion>();
            return fmt::format("({:.5f}, {:.5f}, {:.5f}, {:.5f})", turn.x, turn.y, turn.z, turn.w);
        }
        case EKind::Color: {
            const auto color = As<Engine::Color>();
            return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", color.r, color.g, color.b, color.a);
        }
        case EKind::Enum:
            return m_Box->Text();
        case EKind::EngineObject:
            if (const auto* object = dynamic_cast<const Engine::Object*>(EngineObject())) {
                return fmt::format("{} ({})", object->Name(), FullTypeName());
            }
            return FullTypeName();
        default:
            // A shared object may supply its own text. The rest use the box's, which is a record's
            // ToString() or else the type name.
            if (const auto object = TryAs<std::shared_ptr<IValueObject>>()) {
                return (*object)->ToString();
            }
            return m_Box->Text();
    }
}

std::int32_t Value::Hash() const {
    // Tests the box and not IsNull(): a value whose engine object is gone still has to hash by the
    // saved address, or a table would look for it in another bucket.
    if (!m_Box) {
        return 0;
    }
    switch (Kind()) {
        case EKind::Bool:
            return As<bool>() ? 1 : 0;
        case EKind::SByte:
            return As<std::int8_t>();
        case EKind::Byte:
            return As<std::uint8_t>();
        case EKind::Short:
            return As<std::int16_t>();
        case EKind::UShort:
            return As<std::uint16_t>();
        case EKind::Int:
            return As<std::int32_t>();
        case EKind::UInt:
            return FoldHash(As<std::uint32_t>());
        case EKind::Long:
            return FoldHash(static_cast<std::uint64_t>(As<std::int64_t>()));
        case EKind::ULong:
            return FoldHash(As<std::uint64_t>());
        case EKind::Float:
            return FloatHash(As<float>());
        case EKind::Double:
            return FoldHash(std::bit_cast<std::uint64_t>(CanonicalNumber(As<double>())));
        case EKind::Char:
            return As<char16_t>();
        case EKind::String:
        case EKind::StringUtf16:
            return FoldHash(std::hash<std::string>()(*TextOf(*m_Box)));
        case EKind::Vector2:
            return VectorHash({As<Engine::Vector2>(), 0.0f});
        case EKind::Vector3:
            return VectorHash(As<Engine::Vector3>());
        case EKind::Enum:
            return FoldHash(static_cast<std::uint64_t>(EnumNumber()));
        case EKind::Vector4:
        case EKind::Color:
        case EKind::Quaternion:
        case EKind::Other:
            // A type without a Hash() of its own gives one number for all its values, so such keys
            // share a bucket and lookups rest on ==.
            return FoldHash(m_Box->Hash());
        default:
            // Must ask the same interface as operator== does, so that equal content can hash
            // alike; other shared objects and arrays go by address.
            if (const auto object = TryAs<std::shared_ptr<IValueObject>>()) {
                return (*object)->GetHashCode();
            }
            return FoldHash(reinterpret_cast<std::uintptr_t>(m_Box->Address()));
    }
}

bool Value::operator==(const Value& other) const {
    // With null handled here, both sides are sure to have a box below.
    if (IsNull() || other.IsNull()) {
        return IsNull() && other.IsNull();
    }
    // Texts come before the kind test because a String and a StringUtf16 with the same characters
    // are equal.
    if (const std::string* text = TextOf(*m_Box)) {
        const std::string* otherText = TextOf(*other.m_Box);
        return otherText != nullptr && *text == *otherText;
    }
    // Equals receives the other value whatever its kind, and has to check that itself.
    if (const auto object = TryAs<std::shared_ptr<IValueObject>>()) {
        return (*object)->Equals(other);
    }
    // Both tests are needed. Two enumerations share a kind but not a type; a shared_ptr to an int
    // has the type of a plain int but not its kind. The box's Equals may then cast without a
    // check.
    return Kind() == other.Kind() && Type() == other.Type() && m_Box->Equals(*other.m_Box);
}

}  // namespace ZADidaz
