/*
 * Turns values into nodes and copies values deeply, guided by run-time type information.
 * WriteValue and CopyValue each switch on the kind of a type, and records, lists, maps, optionals
 * and shared pointers lead back into them for their parts. Records are walked from the topmost
 * base down, after the hooks before a save have run on the source. A copy then runs the hooks
 * after a load on the target, and it carries the remap function down to the handles.
 */
#include "engine/core/reflection/Serializer.h"

#include "engine/core/reflection/Boxed.h"
#include "engine/core/reflection/Numbers.h"

namespace Engine {
namespace {

// Each hook gets the instance cast to the level that declared it, because its wrapper casts the
// raw pointer straight to that class.
void RunBeforeSave(const TypeInfo& type, void* instance) {
    type.ForEachLevel(instance, [](const TypeInfo& level, void* cast) {
        if (level.Members().beforeSave) {
            level.Members().beforeSave(cast);
        }
    });
}

// Offsets count bytes from the start of the declaring class, so the instance has to be cast to
// that class first.
void* AtOffset(void* instance, std::ptrdiff_t offset) {
    return static_cast<char*>(instance) + offset;
}

/// The class of what a shared pointer points at, and that object; null when it is empty.
std::pair<const TypeInfo*, void*> PointeeOf(const TypeInfo& type, const void* shared) {
    // The operation has to set this even for an empty pointer, since it is dereferenced before
    // anyone looks at the pointee.
    const std::type_info* id = nullptr;
    void* pointee = type.operations.pointee(shared, &id);
    const TypeInfo& element = type.operations.element();
    // A pointee of exactly the declared class needs no look-up; one of a derived class is searched
    // by its id.
    const TypeInfo* actual = *id == element.id ? &element : Types::Find(*id);
    if (actual == nullptr) {
        throw DataError(Types::DottedName(*id) + " is not registered");
    }
    return {actual, pointee};
}

Node WriteRecord(const TypeInfo& type, void* instance) {
    RunBeforeSave(type, instance);
    Node node = Node::Map();
    const Node* unknown = nullptr;
    type.ForEachLevel(instance, [&](const TypeInfo& level, void* cast) {
        const TypeMembers& members = level.Members();
        // Taken before the writer is asked, so these members are kept beside a custom form too. If
        // several levels have such a node, the most derived one wins.
        if (members.unknownMembersOffset >= 0) {
            unknown = static_cast<const Node*>(AtOffset(cast, members.unknownMembersOffset));
        }
        // The writer's node replaces all that the bases have added so far. Classes derived from
        // this level still add their fields to it.
        if (members.writer) {
            node = members.writer(cast);
            return;
        }
        for (const FieldInfo& field : members.fields) {
            // Testing `stored` also keeps out shorthands, which have neither a getter nor an
            // offset to read from.
            if (!field.stored || field.type().kind == TypeInfo::Kind::Handle) {
                continue;
            }
            // A property is read into a temporary value. For a plain field the box stays empty,
            // which makes the line below read from the instance itself.
            const Boxed copy = field.get ? Boxed(field.type()) : Boxed();
            if (field.get) {
                field.get(cast, copy.Data());
            }
            node.Set(field.name, WriteValue(field.type(), copy ? copy.Data() : AtOffset(cast, field.offset)));
        }
    });
    if (unknown != nullptr) {
        node.Members().insert(node.Members().end(), unknown->Members().begin(), unknown->Members().end());
    }
    return node;
}

void CopyField(const FieldInfo& field, void* target, void* source, const Remap& remap) {
    if (field.offset >= 0) {
        CopyValue(field.type(), AtOffset(target, field.offset), AtOffset(source, field.offset), remap);
        return;
    }
    // A property has no address to copy to, so the getter fills one box, the deep copy goes into a
    // second and the setter takes that. Handing the first box to the setter would skip the remap
    // and leave shared objects common to both sides.
    const Boxed original(field.type());
    const Boxed copy(field.type());
    field.get(source, original.Data());
    CopyValue(field.type(), copy.Data(), original.Data(), remap);
    field.set(target, copy.Data());
}

void CopyRecord(const TypeInfo& type, void* target, void* source, const Remap& remap) {
    // The type of a box's content is known only from the source, so the target first becomes a new
    // box of that type and is then filled. An empty source empties the target.
    if (type == TypeOf<Boxed>()) {
        const Boxed& original = *static_cast<const Boxed*>(source);
        Boxed& copy = *static_cast<Boxed*>(target) = original ? Boxed(*original.Type()) : Boxed();
        if (original) {
            CopyValue(*original.Type(), copy.Data(), original.Data(), remap);
        }
        return;
    }

    RunBeforeSave(type, source);
    bool hasFields = false;
    type.ForEachLevel(source, [&](const TypeInfo& level, void* from) {
        const TypeMembers& members = level.Members();
        for (const FieldInfo& field : members.fields) {
            if (field.stored) {
                hasFields = true;
                // The walk casts only the source, so the target needs its own cast to the same
                // level before the offset fits.
                CopyField(field, type.Upcast(target, level), from, remap);
            }
        }
        if (const std::ptrdiff_t offset = members.unknownMembersOffset; offset >= 0) {
            *static_cast<Node*>(AtOffset(type.Upcast(target, level), offset)) =
                *static_cast<Node*>(AtOffset(from, offset));
        }
    });
    // One stored field at any level rules this out. Assigning as a whole after copying fields
    // would undo the deep copies and the remapped handles.
    if (!hasFields && type.operations.assign != nullptr) {
        type.operations.assign(target, source);
    }
    // A separate walk, so that even the topmost base's hook finds the fields of all levels in
    // place.
    type.ForEachLevel(target, [](const TypeInfo& level, void* cast) {
        if (level.Members().afterLoad) {
            level.Members().afterLoad(cast);
        }
    });
}

// Two pointers that shared one object end up with a copy each. An abstract class cannot be made,
// so there the target shares the original.
void CopyShared(const TypeInfo& type, void* target, const void* source, const Remap& remap) {
    const auto [actual, original] = PointeeOf(type, source);
    if (original == nullptr || actual->IsAbstract()) {
        type.operations.assign(target, source);
        return;
    }
    const std::shared_ptr<void> copy = actual->operations.make();
    CopyValue(*actual, copy.get(), original, remap);
    // The new pointer owns the whole copy but points at its part of the declared class, which may
    // lie at another address. The owner destroys the object as its actual class.
    type.operations.share(target, std::shared_ptr<void>(copy, actual->Upcast(copy.get(), type.operations.element())));
}

}  // namespace

Node WriteValue(const TypeInfo& type, const void* constValue) {
    // The hook before a save may change the value.
    void* value = const_cast<void*>(constValue);
    const TypeInfo::Operations& operations = type.operations;
    switch (type.kind) {
        case TypeInfo::Kind::Boolean:
            return *static_cast<bool*>(value);
        case TypeInfo::Kind::Signed:
        case TypeInfo::Kind::Enum:
            return Detail::LoadInteger(type, value);
        // The cast selects the unsigned form of a node.
        case TypeInfo::Kind::Unsigned:
            return static_cast<uint64_t>(Detail::LoadInteger(type, value));
        case TypeInfo::Kind::Real:
            return type.size == sizeof(float) ? Node(*static_cast<float*>(value)) : Node(*static_cast<double*>(value));
        case TypeInfo::Kind::Text:
            return *static_cast<std::string*>(value);
        case TypeInfo::Kind::Record:
            return WriteRecord(type, value);
        case TypeInfo::Kind::List: {
            Node list = Node::List();
            for (size_t index = 0; index < operations.count(value); ++index) {
                list.Add(WriteValue(operations.element(), operations.at(value, index)));
            }
            return list;
        }
        case TypeInfo::Kind::Map: {
            Node map = Node::Map();
            // Members are named by text, so a key of any kind is written as a value first and then
            // turned into text.
            operations.forEach(value, [&](const void* key, void* element) {
                map.Members().emplace_back(WriteValue(operations.key(), key).AsText(),
                                           WriteValue(operations.element(), element));
            });
            return map;
        }
        case TypeInfo::Kind::Optional:
            return operations.count(value) > 0 ? WriteValue(operations.element(), operations.at(value, 0)) : Node();
        case TypeInfo::Kind::Shared: {
            // Written as the actual class, so the fields of a derived class are included.
            const auto [actual, pointee] = PointeeOf(type, value);
            return pointee != nullptr ? WriteValue(*actual, pointee) : Node();
        }
        // Records skip their handles, but a handle inside a list still gives an empty node, which
        // keeps the later elements at their index.
        case TypeInfo::Kind::Handle:
            break;
    }
    return {};
}

// The target must already be a constructed value of this type, as its content is overwritten in
// place.
void CopyValue(const TypeInfo& type, void* target, const void* constSource, const Remap& remap) {
    void* source = const_cast<void*>(constSource);
    const TypeInfo::Operations& operations = type.operations;
    switch (type.kind) {
        case TypeInfo::Kind::Record:
            CopyRecord(type, target, source, remap);
            break;
        case TypeInfo::Kind::List:
        case TypeInfo::Kind::Optional:
            // A fixed-size array has no resize. With one, a target of five elements and a source
            // of three is cut to three, and an empty optional clears the target.
            if (operations.resize != nullptr) {
                operations.resize(target, operations.count(source));
            }
            for (size_t index = 0; index < operations.count(source); ++index) {
                CopyValue(operations.element(), operations.at(target, index), operations.at(source, index), remap);
            }
            break;
        case TypeInfo::Kind::Map:
            // Emptied first, or keys that only the target has would survive.
            operations.resize(target, 0);
            operations.forEach(source, [&](const void* key, void* element) {
                // The key is copied completely before it is inserted, as its place in the map
                // depends on its value. The element is filled in afterwards, where it lies.
                const Boxed keyCopy(operations.key());
                CopyValue(operations.key(), keyCopy.Data(), key, remap);
                CopyValue(operations.element(), operations.insert(target, keyCopy.Data()), element, remap);
            });
            break;
        case TypeInfo::Kind::Shared:
            CopyShared(type, target, source, remap);
            break;
        case TypeInfo::Kind::Handle:
            operations.assign(target, source);
            // Without a remap function the handle keeps pointing at the original's target.
            if (Object* original = operations.target(source); original != nullptr && remap) {
                operations.setTarget(target, remap(original));
            }
            break;
        default:
            operations.assign(target, source);
    }
}

}  // namespace Engine
