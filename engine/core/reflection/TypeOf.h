/*
 * Turns a C++ type into a `TypeInfo`: a kind, a size and a table of functions that work on
 * `void*`. The first call of `TypeOf<T>` builds it through `MakeTypeInfo`, which sets construction
 * and assignment where T allows them and leaves the rest to the `Shape` that matches T. Related
 * types are stored as the address of their `TypeOf`, not called, so a class that holds a list of
 * itself does not enter its own initialisation again.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <tr2/type_traits>
#include <unordered_map>

#include "engine/core/math/Vector.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/core/reflection/TypeInfo.h"

namespace Engine {

// A type that cannot have a `Describe` member has a free `DescribeType` beside it.
struct Color;
struct Color32;
struct Rect;
struct Bounds;
struct Keyframe;
struct AnimationCurve;
struct Gradient;
void DescribeType(TypeBuilder<Vector2>& type);
void DescribeType(TypeBuilder<Vector3>& type);
void DescribeType(TypeBuilder<Vector4>& type);
void DescribeType(TypeBuilder<Vector2Int>& type);
void DescribeType(TypeBuilder<Vector3Int>& type);
void DescribeType(TypeBuilder<Quaternion>& type);
void DescribeType(TypeBuilder<Color>& type);
void DescribeType(TypeBuilder<Color32>& type);
void DescribeType(TypeBuilder<Rect>& type);
void DescribeType(TypeBuilder<Bounds>& type);
void DescribeType(TypeBuilder<Keyframe>& type);
void DescribeType(TypeBuilder<AnimationCurve>& type);
void DescribeType(TypeBuilder<Gradient>& type);
void DescribeType(TypeBuilder<Node>& type);
// `Shape<std::vector<T>>` leaves bool out, because packed bits have no address for `at` to return.
// The type is handled as a record instead, with this description.
void DescribeType(TypeBuilder<std::vector<bool>>& type);

namespace Detail {

using TypeOperations = TypeInfo::Operations;

// A std::vector declares copy assignment whatever it holds, so the plain trait says yes even for a
// vector of unique_ptr, whose assignment does not compile. The specialisation asks the element
// instead, through nested vectors too.
template <class T>
struct IsCopyable : std::is_copy_assignable<T> {};
template <class T>
struct IsCopyable<std::vector<T>> : IsCopyable<T> {};

template <class T, class Base>
void AddBase(TypeOperations& operations) {
    if constexpr (std::is_convertible_v<T*, Base*>) {
        // The cast back to T comes first: a second base usually starts at an offset inside T,
        // where the raw address does not point.
        const auto upcast = [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); };
        operations.bases.push_back({&TypeOf<Base>, upcast});
    }
}

template <class T, class... Bases>
void AddBases([[maybe_unused]] TypeOperations& operations, std::tr2::__reflection_typelist<Bases...>*) {
    (AddBase<T, Bases>(operations), ...);
}

template <class T>
struct Shape {
    static TypeInfo::Kind Fill([[maybe_unused]] TypeOperations& operations) {
        using Kind = TypeInfo::Kind;
        // The order matters: bool also counts as integral, and std::string is a class that would
        // otherwise end up as a record.
        if constexpr (std::is_same_v<T, bool>) {
            return Kind::Boolean;
        } else if constexpr (std::is_integral_v<T>) {
            return std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned;
        } else if constexpr (std::is_floating_point_v<T>) {
            return Kind::Real;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Kind::Text;
        } else if constexpr (std::is_enum_v<T>) {
            operations.enumTable = &EnumTableOf<T>;
            operations.isSignedEnum = std::is_signed_v<std::underlying_type_t<T>>;
            return Kind::Enum;
        } else {
            FillRecord(operations);
            return Kind::Record;
        }
    }

    static void FillRecord(TypeOperations& operations) {
        static_assert(std::is_class_v<T>, "Hold an object through Ref or shared_ptr, not through a plain pointer");
        AddBases<T>(operations, static_cast<typename std::tr2::direct_bases<T>::type*>(nullptr));
        if constexpr (std::is_convertible_v<T*, Object*>) {
            operations.asObject = [](void* instance) -> Object* { return static_cast<T*>(instance); };
        }
        // Only stored here, not run. A class with neither kind of description gets an empty body
        // and so adds no members.
        operations.describe = []([[maybe_unused]] TypeMembers& members) {
            if constexpr (requires(TypeBuilder<T> & builder) { T::Describe(builder); }) {
                TypeBuilder<T> builder(members);
                T::Describe(builder);
            } else if constexpr (requires(TypeBuilder<T> & builder) { DescribeType(builder); }) {
                TypeBuilder<T> builder(members);
                DescribeType(builder);
            }
        };
    }
};

template <class List, class T>
struct ListShape {
    static TypeInfo::Kind Fill(TypeOperations& operations) {
        operations.element = &TypeOf<T>;
        operations.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
        // The index is not checked: it must be below `count`. The address may go stale once the
        // list is resized.
        operations.at = [](void* list, size_t index) -> void* { return &(*static_cast<List*>(list))[index]; };
        // std::array has no `clear`, so its `resize` stays unset and its length fixed.
        if constexpr (requires(List & list) { list.clear(); }) {
            operations.resize = [](void* list, size_t count) { static_cast<List*>(list)->resize(count); };
        }
        return TypeInfo::Kind::List;
    }
};

template <class T>
requires(!std::is_same_v<T, bool>) struct Shape<std::vector<T>> : ListShape<std::vector<T>, T> {
};
template <class T, size_t Count>
struct Shape<std::array<T, Count>> : ListShape<std::array<T, Count>, T> {};

template <class Map>
struct MapShape {
    using Key = typename Map::key_type;

    static TypeInfo::Kind Fill(TypeOperations& operations) {
        operations.key = &TypeOf<Key>;
        operations.element = &TypeOf<typename Map::mapped_type>;
        // The size is ignored: asking for 5 entries leaves an empty map, since an entry needs a
        // key and comes in through `insert`.
        operations.resize = [](void* map, size_t) { static_cast<Map*>(map)->clear(); };
        // A new key gets a default value, to be filled through the returned address. A key that is
        // already there yields its present value, so a duplicate writes over the first.
        operations.insert = [](void* map, const void* key) -> void* {
            return &(*static_cast<Map*>(map))[*static_cast<const Key*>(key)];
        };
        operations.forEach = [](void* map, const std::function<void(const void*, void*)>& visit) {
            for (auto& [key, value] : *static_cast<Map*>(map)) {
                visit(&key, &value);
            }
        };
        return TypeInfo::Kind::Map;
    }
};

template <class Key, class T, class Less>
struct Shape<std::map<Key, T, Less>> : MapShape<std::map<Key, T, Less>> {};
template <class Key, class T>
struct Shape<std::unordered_map<Key, T>> : MapShape<std::unordered_map<Key, T>> {};

template <class T>
struct Shape<std::optional<T>> {
    using Optional = std::optional<T>;

    static TypeInfo::Kind Fill(TypeOperations& operations) {
        operations.element = &TypeOf<T>;
        operations.count = [](const void* value) -> size_t { return static_cast<const Optional*>(value)->has_value(); };
        operations.at = [](void* value, size_t) -> void* { return &**static_cast<Optional*>(value); };
        // An optional acts as a list of at most one element. A count other than 0 means one value,
        // and a value already there is kept: 7 is still 7 after a resize to 1.
        operations.resize = [](void* value, size_t count) {
            Optional& optional = *static_cast<Optional*>(value);
            if (count == 0) {
                optional.reset();
            } else if (!optional) {
                optional.emplace();
            }
        };
        return TypeInfo::Kind::Optional;
    }
};

template <class T>
struct Shape<std::shared_ptr<T>> {
    static TypeInfo::Kind Fill(TypeOperations& operations) {
        operations.element = &TypeOf<T>;
        operations.pointee = [](const void* shared, const std::type_info** type) -> void* {
            T* pointee = static_cast<const std::shared_ptr<T>*>(shared)->get();
            *type = pointee != nullptr ? &typeid(*pointee) : &typeid(T);
            // The address must match the type reported above, which for a polymorphic T is that of
            // the whole object: `dynamic_cast<void*>` gives the start of the most derived object,
            // not of its T part. A null pointer reports T and returns null.
            if constexpr (std::is_polymorphic_v<T>) {
                return dynamic_cast<void*>(pointee);
            } else {
                return pointee;
            }
        };
        // The element must hold the address of a T, as `make` of T returns it: a cast from void
        // cannot adjust for a derived class whose T part lies elsewhere.
        operations.share = [](void* shared, std::shared_ptr<void> element) {
            *static_cast<std::shared_ptr<T>*>(shared) = std::static_pointer_cast<T>(element);
        };
        return TypeInfo::Kind::Shared;
    }
};

template <class T>
struct Shape<Ref<T>> {
    // Named through T, so that Object need not be complete before this is instantiated.
    using Root = std::conditional_t<std::is_void_v<T>, T, Object>;

    static TypeInfo::Kind Fill(TypeOperations& operations) {
        operations.element = &TypeOf<T>;
        operations.target = [](const void* handle) -> Object* {
            return dynamic_cast<Root*>(static_cast<const Ref<T>*>(handle)->Get());
        };
        // A target of the wrong class stores null and returns false; a null target stores null
        // too, but counts as success.
        operations.setTarget = [](void* handle, Root* target) {
            T* typed = dynamic_cast<T*>(target);
            *static_cast<Ref<T>*>(handle) = typed;
            return typed != nullptr || target == nullptr;
        };
        return TypeInfo::Kind::Handle;
    }
};

template <class T>
TypeInfo MakeTypeInfo() {
    TypeOperations operations;
    if constexpr (std::is_default_constructible_v<T>) {
        operations.make = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    // An abstract class can still be copy assignable, so it is ruled out separately.
    if constexpr (IsCopyable<T>::value && !std::is_abstract_v<T>) {
        operations.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    // A statement of its own, because as an argument beside the move it could run after the
    // operations had been moved away.
    const TypeInfo::Kind kind = Shape<T>::Fill(operations);
    return TypeInfo(typeid(T), kind, sizeof(T), std::move(operations));
}

}  // namespace Detail

/// Bases are found by the compiler; fields and methods come from the class's own `Describe`, if it has one.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo type = Detail::MakeTypeInfo<T>();
    return type;
}

/// A constant of this type lets content and `Types::Find` name the class (or the enumeration):
///
///     const Engine::Registered<AutoHide> c_AutoHideType;
///     const Engine::Registered<Variable<int>> c_IntVariableType("Quorvel.IntVariable");
template <class T>
struct Registered {
    explicit Registered(const char* name = nullptr) { Types::Register(typeid(T), &TypeOf<T>, name); }
};

}  // namespace Engine
