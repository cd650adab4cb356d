#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/reflection/Node.h"

namespace Engine {

class Object;
class ReadContext;
class TypeInfo;

/// Types refer to each other through this, so that a type may hold itself.
using TypeGetter = const TypeInfo& (*)();

/// A field, or a property with a getter and a setter. `instance` points at an object of the declaring class.
struct FieldInfo {
    std::string name;
    TypeGetter type = nullptr;
    std::ptrdiff_t offset = -1;                                ///< of a field
    std::function<void(const void* instance, void* out)> get;  ///< of a property
    std::function<void(void* instance, const void* value)> set;
    bool stored = true;  ///< cloned and written as JSON
};

/// A method that content can call, with one parameter or none.
struct MethodInfo {
    std::string name;
    TypeGetter parameter = nullptr;
    std::function<void(void* instance, const void* argument)> call;
};

/// What a class said of itself in `Describe`; its bases have their own.
struct TypeMembers {
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<TypeGetter> requirements;
    std::function<bool(void* instance, const Node& node, ReadContext& context)> reader;
    std::function<Node(const void* instance)> writer;
    std::function<void(void* instance)> beforeSave;
    std::function<void(void* instance)> afterLoad;
    std::ptrdiff_t unknownMembersOffset = -1;
};

/// All that is known of a C++ type at run time. Get it with `TypeOf<T>()`; there is one for each type.
class TypeInfo {
public:
    enum class Kind {
        Boolean,
        Signed,
        Unsigned,
        Real,
        Text,
        Enum,
        Record,
        List,      ///< vector, array
        Map,       ///< map, unordered_map
        Optional,  ///< optional
        Shared,    ///< shared_ptr to a record
        Handle,    ///< Ref
    };

    struct Base {
        TypeGetter type;
        void* (*upcast)(void* instance);
    };

    /// What generic code can do with a value. An operation that the type lacks is null.
    struct Operations {
        std::shared_ptr<void> (*make)() = nullptr;
        void (*assign)(void* target, const void* source) = nullptr;
        const EnumTable& (*enumTable)() = nullptr;
        bool isSignedEnum = false;

        TypeGetter element = nullptr;  ///< of a list, map, optional, shared pointer or handle
        size_t (*count)(const void* list) = nullptr;
        void (*resize)(void* list, size_t count) = nullptr;  ///< an optional is a list of one or none
        void* (*at)(void* list, size_t index) = nullptr;

        TypeGetter key = nullptr;
        void* (*insert)(void* map, const void* key) = nullptr;
        void (*forEach)(void* map, const std::function<void(const void* key, void* value)>& visit) = nullptr;

        /// The whole object that a shared pointer points at, and its class.
        void* (*pointee)(const void* shared, const std::type_info** type) = nullptr;
        void (*share)(void* shared, std::shared_ptr<void> element) = nullptr;

        Object* (*target)(const void* handle) = nullptr;
        bool (*setTarget)(void* handle, Object* target) = nullptr;  ///< false when it is of another class
        Object* (*asObject)(void* instance) = nullptr;

        std::vector<Base> bases;
        void (*describe)(TypeMembers& members) = nullptr;
    };

    TypeInfo(const std::type_info& id, Kind kind, size_t size, Operations operations);

    const std::type_info& id;
    const Kind kind;
    const size_t size;
    const Operations operations;

    /// "QBGame.AutoHide", or the name it was registered under, and its last word.
    std::string FullName() const;
    std::string Name() const;

    bool IsA(const TypeInfo& base) const;
    bool IsAbstract() const { return operations.make == nullptr; }
    bool IsObject() const { return operations.asObject != nullptr; }

    /// `instance` as a pointer to one of its bases; null when that is none.
    void* Upcast(void* instance, const TypeInfo& base) const;

    const TypeMembers& Members() const;

    /// Visits the bases, topmost first, and then this class, each with `instance` (which may be null) cast to it.
    void ForEachLevel(void* instance, const std::function<void(const TypeInfo&, void* instance)>& visit) const;

    bool operator==(const TypeInfo& other) const { return this == &other; }

private:
    mutable std::once_flag m_Described;
    mutable TypeMembers m_Members;
};

/// The types that content and saved data may name.
namespace Types {

void Register(const std::type_info& id, TypeGetter type, const char* name);

/// Finds by the dotted full name or by its last words. Of classes that differ only in a ZR2024 or ZR2025 namespace,
/// the edition's is taken. Null when there is none; throws `DataError` when several fit.
const TypeInfo* Find(std::string_view name, Edition edition = CreationEdition());

/// Null when the type was neither registered nor ever used with `TypeOf`.
const TypeInfo* Find(const std::type_info& id);

std::vector<const TypeInfo*> All();

/// "QBGame.AutoHide" for QBGame::AutoHide.
std::string DottedName(const std::type_info& id);

}  // namespace Types
}  // namespace Engine
