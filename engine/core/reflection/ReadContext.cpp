/*
 * Fills a described value from a node tree by recursing over the kind of its type. Records go to a
 * reader of their own or are matched by member name or by position, and their fields come back to
 * `Read`, as do list items, map entries and shared objects. Content is read strictly but with
 * loose names, and may refer to objects and choose types; other data needs exact names and can
 * keep what it does not know. Errors are thrown through the node concerned, so what was read
 * before one stays in the value.
 */
#include <fmt/format.h>

#include "engine/core/reflection/Members.h"
#include "engine/core/reflection/Numbers.h"
#include "engine/core/reflection/Serializer.h"

namespace Engine {
namespace {

void ReadInteger(const TypeInfo& type, void* value, const Node& node) {
    const int64_t integer = Detail::IsSignedType(type) ? node.AsInt64() : static_cast<int64_t>(node.AsUInt64());
    // Storing into a scratch integer and loading it back shows whether the type can hold the
    // number: 300 in one unsigned byte comes back as 44 and is refused. The real value is
    // untouched until that check has passed.
    int64_t narrowed = 0;
    Detail::StoreInteger(type, &narrowed, integer);
    if (Detail::LoadInteger(type, &narrowed) != integer) {
        node.Fail("the number is out of range");
    }
    Detail::StoreInteger(type, value, integer);
}

void ReadEnum(const TypeInfo& type, void* value, const Node& node) {
    const EnumTable& table = type.operations.enumTable();
    std::optional<int64_t> parsed = table.Parse(node.AsText());
    // The second form of parsing is tried only when the first finds no entry.
    parsed = parsed ? parsed : table.Parse(node.AsText(), true);
    if (!parsed) {
        std::string names;
        for (const EnumTable::Entry& entry : table.entries) {
            names += (names.empty() ? "" : ", ") + entry.name;
        }
        node.Fail(fmt::format("'{}' is no {} ({})", node.AsText(), table.typeName, names));
    }
    Detail::StoreInteger(type, value, *parsed);
}

void ReadScalar(const TypeInfo& type, void* value, const Node& node) {
    if (type.kind == TypeInfo::Kind::Boolean) {
        *static_cast<bool*>(value) = node.AsBool();
    } else if (type.kind == TypeInfo::Kind::Enum) {
        ReadEnum(type, value, node);
    } else if (type.kind == TypeInfo::Kind::Real) {
        Detail::StoreNumber(type, value, type.size == sizeof(float) ? node.AsFloat() : node.AsDouble());
    } else {
        ReadInteger(type, value, node);
    }
}

std::string FieldNames(const TypeInfo& type) {
    std::string names;
    type.ForEachLevel(nullptr, [&names](const TypeInfo& level, void*) {
        for (const FieldInfo& field : level.Members().fields) {
            names += (names.empty() ? "" : ", ") + field.name;
        }
    });
    return names;
}

// The last level with such a place wins, which is the most derived one. Null means that the record
// keeps no unknown members.
Node* UnknownMembersOf(const TypeInfo& type, void* instance) {
    Node* unknown = nullptr;
    type.ForEachLevel(instance, [&unknown](const TypeInfo& level, void* cast) {
        if (const std::ptrdiff_t offset = level.Members().unknownMembersOffset; offset >= 0) {
            unknown = reinterpret_cast<Node*>(static_cast<char*>(cast) + offset);
        }
    });
    return unknown;
}

}  // namespace

// Null has a meaning for each kind: it empties a text, an optional, a resizable list or a map and
// resets a shared pointer, while a number, boolean or enumeration keeps its present value.
void ReadContext::Read(const TypeInfo& type, void* value, const Node& node) {
    switch (type.kind) {
        case TypeInfo::Kind::Text:
            *static_cast<std::string*>(value) = node.IsNull() ? "" : node.AsText();
            break;
        case TypeInfo::Kind::Record:
            ReadRecord(type, value, node);
            break;
        case TypeInfo::Kind::List:
            ReadList(type, value, node);
            break;
        case TypeInfo::Kind::Map:
            ReadMap(type, value, node);
            break;
        case TypeInfo::Kind::Optional:
            type.operations.resize(value, node.IsNull() ? 0 : 1);
            if (!node.IsNull()) {
                Read(type.operations.element(), type.operations.at(value, 0), node);
            }
            break;
        case TypeInfo::Kind::Shared:
            ReadShared(type, value, node);
            break;
        case TypeInfo::Kind::Handle:
            // Outside content a handle is left as it was, whatever the node holds. In content,
            // null and an empty text both clear it.
            if (IsContent()) {
                const bool isEmpty = node.IsNull() || (node.IsText() && node.AsText().empty());
                const TypeInfo& wanted = type.operations.element();
                if (!type.operations.setTarget(value, isEmpty ? nullptr : Resolve(node, wanted))) {
                    node.Fail(fmt::format("expected a reference to a {}", wanted.FullName()));
                }
            }
            break;
        default:
            if (!node.IsNull()) {
                ReadScalar(type, value, node);
            }
    }
}

Object* ReadContext::Resolve(const Node& reference, const TypeInfo&) {
    reference.Fail("only content can refer to objects");
}

// The reader of the most derived class that has one is used. When it returns false, the record is
// read in the ordinary way after all.
void ReadContext::ReadRecord(const TypeInfo& type, void* instance, const Node& node) {
    const TypeMembers* withReader = nullptr;
    void* readerInstance = nullptr;
    type.ForEachLevel(instance, [&](const TypeInfo& level, void* cast) {
        if (level.Members().reader) {
            withReader = &level.Members();
            readerInstance = cast;
        }
    });

    if (withReader == nullptr || !withReader->reader(readerInstance, node, *this)) {
        if (node.IsList() && IsContent()) {
            ReadInOrder(type, instance, node);
        } else if (node.IsMap() || node.IsNull()) {
            ReadMembers(type, instance, node);
        } else {
            node.Fail(fmt::format("expected the fields of a {} ({})", type.Name(), FieldNames(type)));
        }
    }

    // Runs once the whole record is read, bases first. Nested records have had their own call by
    // then, because their reading ended earlier.
    type.ForEachLevel(instance, [](const TypeInfo& level, void* cast) {
        if (level.Members().afterLoad) {
            level.Members().afterLoad(cast);
        }
    });
}

void ReadContext::ReadMembers(const TypeInfo& type, void* instance, const Node& node) {
    Node unknown;
    for (const auto& [key, value] : node.Members()) {
        const Member<FieldInfo> field = FindField(type, key);
        // Other data requires the exact name of a stored field, although `FindField` also matches
        // loosely; a key that is merely similar is kept as unknown instead of being read into the
        // field.
        const bool isKnown = field && (IsContent() || (field->stored && field->name == key));
        if (isKnown) {
            ReadField(*field.info, type.Upcast(instance, *field.declaredBy), value);
        } else if (IsContent()) {
            value.Fail(fmt::format("{} has no field '{}' ({})", type.Name(), key, FieldNames(type)));
        } else {
            unknown.Members().emplace_back(key, value);
        }
    }
    // The kept members are replaced even when there are none now, so leftovers of an earlier read
    // do not survive.
    if (Node* kept = UnknownMembersOf(type, instance)) {
        *kept = std::move(unknown);
    }
}

void ReadContext::ReadInOrder(const TypeInfo& type, void* instance, const Node& node) {
    // The position runs on across the levels, so values fill the stored fields of the bases first.
    // Two values for four fields set the first two and leave the others as they are.
    size_t next = 0;
    type.ForEachLevel(instance, [&](const TypeInfo& level, void* cast) {
        for (const FieldInfo& field : level.Members().fields) {
            if (field.stored && next < node.Items().size()) {
                ReadField(field, cast, node.Items()[next++]);
            }
        }
    });
    if (next < node.Items().size()) {
        node.Fail(fmt::format("too many values for a {} ({})", type.Name(), FieldNames(type)));
    }
}

void ReadContext::ReadField(const FieldInfo& field, void* instance, const Node& node) {
    if (field.offset >= 0) {
        Read(field.type(), static_cast<char*>(instance) + field.offset, node);
        return;
    }
    if (!field.set) {
        node.Fail(fmt::format("'{}' cannot be set", field.name));
    }
    const Boxed value(field.type());
    // Starting from the current value lets a node that names only some members of a record
    // property leave the rest unchanged.
    if (field.get) {
        field.get(instance, value.Data());
    }
    Read(field.type(), value.Data(), node);
    // A setter's own exception knows nothing of the data, so it is thrown again with the place of
    // the node.
    try {
        field.set(instance, value.Data());
    } catch (const std::exception& exception) {
        node.Fail(exception.what());
    }
}

void ReadContext::ReadList(const TypeInfo& type, void* list, const Node& node) {
    const TypeInfo::Operations& operations = type.operations;
    const std::vector<Node>& items = node.Items();
    if (operations.resize != nullptr) {
        // Emptying the list first gives every item a new element; otherwise members missing from
        // an item would keep the values of the old element at that index.
        operations.resize(list, 0);
        operations.resize(list, items.size());
    } else if (items.size() > operations.count(list)) {
        node.Fail(fmt::format("expected at most {} values", operations.count(list)));
    }
    for (size_t index = 0; index < items.size(); ++index) {
        Read(operations.element(), operations.at(list, index), items[index]);
    }
}

void ReadContext::ReadMap(const TypeInfo& type, void* map, const Node& node) {
    const TypeInfo::Operations& operations = type.operations;
    const std::vector<Node::Member>& members = node.Members();
    operations.resize(map, 0);
    for (const auto& [text, value] : members) {
        // Keys are texts in the tree but may be of another type in the map: "7" is read as the
        // number 7 for an integer key. The key borrows the origin of its value so that an error in
        // it can name the place.
        Node keyNode(text);
        keyNode.CopyOrigin(value);
        const Boxed key(operations.key());
        Read(operations.key(), key.Data(), keyNode);
        Read(operations.element(), operations.insert(map, key.Data()), value);
    }
}

void ReadContext::ReadShared(const TypeInfo& type, void* shared, const Node& node) {
    if (node.IsNull()) {
        type.operations.share(shared, nullptr);
        return;
    }
    const TypeInfo& element = type.operations.element();
    const TypeInfo* actual = &element;
    // The node is copied only when its type member must go: a save's lists hold thousands of records.
    const Node* fields = &node;
    Node withoutType;
    // "type" selects the class only if the element type has no field that matches this name, even
    // loosely; otherwise it is an ordinary member. A node that is no map yields null here and
    // skips the choice.
    if (IsContent() && node["type"].IsText() && !FindField(element, "type")) {
        actual = Types::Find(node["type"].AsText());
        if (actual == nullptr || !actual->IsA(element)) {
            node["type"].Fail(fmt::format("'{}' is no {}", node["type"].AsText(), element.Name()));
        }
        withoutType = node;
        // The name must go before the fields are read, since content refuses a member that the
        // class does not have.
        withoutType.Remove("type");
        fields = &withoutType;
    }

    const std::type_info* presentType = nullptr;
    void* present = type.operations.pointee(shared, &presentType);
    // An object of the right class is read in place, so other owners see the change and members
    // that the node leaves out keep their values. A different class calls for a new object.
    if (present != nullptr && *presentType == actual->id) {
        Read(*actual, present, *fields);
        return;
    }
    if (actual->IsAbstract()) {
        node.Fail(fmt::format("a {} needs a type", element.Name()));
    }
    const std::shared_ptr<void> made = actual->operations.make();
    // The new object is filled before it is shared, so an error while reading leaves the pointer
    // with what it had.
    Read(*actual, made.get(), *fields);
    // The pointer handed over owns the whole object but points at its `element` part, which may
    // lie at another address than the start.
    type.operations.share(shared, std::shared_ptr<void>(made, actual->Upcast(made.get(), element)));
}

}  // namespace Engine
