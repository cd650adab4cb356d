#pragma once

#include <functional>

#include "engine/core/object/Object.h"

namespace Engine {

/// Reads values from nodes. As it stands it reads saved data: member names are exact, unknown members are kept or
/// passed over, and handles are left alone. The content loader derives the strict form that resolves references.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Overwrites what the node holds and leaves the rest. Throws `DataError`.
    void Read(const TypeInfo& type, void* value, const Node& node);

    template <class T>
    void Read(T& value, const Node& node) {
        Read(TypeOf<T>(), &value, node);
    }

    /// In content an unknown member is an error, and a list fills a record's fields in order.
    virtual bool IsContent() const { return false; }

    /// The object that a reference in content names, as the wanted class. Throws `DataError` when there is none.
    virtual Object* Resolve(const Node& reference, const TypeInfo& wanted);

private:
    void ReadRecord(const TypeInfo& type, void* instance, const Node& node);
    void ReadMembers(const TypeInfo& type, void* instance, const Node& node);
    void ReadInOrder(const TypeInfo& type, void* instance, const Node& node);
    void ReadField(const FieldInfo& field, void* instance, const Node& node);
    void ReadList(const TypeInfo& type, void* list, const Node& node);
    void ReadMap(const TypeInfo& type, void* map, const Node& node);
    void ReadShared(const TypeInfo& type, void* shared, const Node& node);
};

/// The stored fields in the order of their listing; enumerations as numbers. Handles are left out.
Node WriteValue(const TypeInfo& type, const void* value);

/// Gives the copy of an object that is being cloned too, and any other object as it is.
using Remap = std::function<Object*(Object*)>;

/// Copies the stored fields, deeply. A record that lists no field is assigned as a whole.
void CopyValue(const TypeInfo& type, void* target, const void* source, const Remap& remap = {});

}  // namespace Engine
