/*
 * Finds fields and methods by name across a class and its bases, and calls, reads or sets them on
 * objects whose type is known only at run time. A dotted path is resolved once into steps, each
 * with the type it starts on and the field found there; reads and writes then walk those steps
 * from an instance. Each step casts the instance to the class that lists the field before the
 * offset is added, because a base may begin at another address.
 */
#include "engine/core/reflection/Members.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

std::string_view WithoutFieldPrefix(std::string_view name) {
    return name.substr(name.starts_with("m_") ? 2 : name.starts_with('_') ? 1 : 0);
}

// "m_Color", "_color" and "COLOR" all match one another. Letters go through unsigned char because
// `std::tolower` is undefined for other negative values than EOF.
bool IsSimilarName(std::string_view a, std::string_view b) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(WithoutFieldPrefix(a), WithoutFieldPrefix(b), {}, lower, lower);
}

/// The class whose members a path goes on with after a field of this type.
const TypeInfo& RecordBehind(const TypeInfo& type) {
    const bool isPointer = type.kind == TypeInfo::Kind::Handle || type.kind == TypeInfo::Kind::Shared;
    return isPointer ? type.operations.element() : type;
}

// Returns a pointer to exactly the type that `RecordBehind` names, which the next step of a path
// starts on, so a target of a derived class is cast up to it. A record held by value is returned
// as it is.
void* FollowPointer(const TypeInfo& type, void* value) {
    void* record = value;
    if (type.kind == TypeInfo::Kind::Handle) {
        Object* target = type.operations.target(value);
        record = target != nullptr ? target->GetType().Upcast(InstanceOf(*target), RecordBehind(type)) : nullptr;
    } else if (type.kind == TypeInfo::Kind::Shared) {
        const std::type_info* id = nullptr;
        record = type.operations.pointee(value, &id);
        if (const TypeInfo* actual = Types::Find(*id)) {
            record = actual->Upcast(record, RecordBehind(type));
        }
    }
    if (record == nullptr) {
        throw NullReferenceError(fmt::format("The {} is missing", RecordBehind(type).FullName()));
    }
    return record;
}

}  // namespace

Member<FieldInfo> FindField(const TypeInfo& type, std::string_view name) {
    // The exact name wins; only without one are the names compared loosely, which costs far more on every read.
    Member<FieldInfo> exact;
    // Bases come before derived classes and a match does not end the search, so a field of the
    // most derived class hides a base field of the same name.
    type.ForEachLevel(nullptr, [&](const TypeInfo& level, void*) {
        for (const FieldInfo& field : level.Members().fields) {
            if (field.name == name) {
                exact = {&level, &field};
            }
        }
    });
    if (exact) {
        return exact;
    }
    Member<FieldInfo> similar;
    type.ForEachLevel(nullptr, [&](const TypeInfo& level, void*) {
        for (const FieldInfo& field : level.Members().fields) {
            if (IsSimilarName(field.name, name)) {
                similar = {&level, &field};
            }
        }
    });
    return similar;
}

std::vector<Member<MethodInfo>> FindMethods(const TypeInfo& type, std::string_view name) {
    std::vector<Member<MethodInfo>> methods;
    type.ForEachLevel(nullptr, [&](const TypeInfo& level, void*) {
        // Starting again at the front for each level puts derived overloads first while keeping
        // the order within a class: a base with A and B, then a derived class with C, gives C, A,
        // B.
        auto place = methods.begin();
        for (const MethodInfo& method : level.Members().methods) {
            if (method.name == name) {
                place = methods.insert(place, {&level, &method}) + 1;
            }
        }
    });
    return methods;
}

void* InstanceOf(Object& object) {
    return dynamic_cast<void*>(&object);
}

bool CallMethod(Object& target, std::string_view name, const Boxed& argument) {
    const TypeInfo& type = target.GetType();
    Member<MethodInfo> best;
    Boxed bestArgument;
    int bestRank = 0;
    for (const Member<MethodInfo>& method : FindMethods(type, name)) {
        const Boxed converted = method->parameter != nullptr ? argument.ConvertTo(method->parameter()) : Boxed();
        // An overload that takes the argument's own type ranks 3, one that needs a conversion 2,
        // one without a parameter 1, and one that cannot take the argument 0, which is never
        // called. On a tie the first found stays, which is the most derived.
        const int convertedRank = converted.Type() == argument.Type() ? 3 : 2;
        const int rank = method->parameter == nullptr ? 1 : converted ? convertedRank : 0;
        if (rank > bestRank) {
            best = method;
            bestArgument = converted;
            bestRank = rank;
        }
    }
    if (best) {
        best->call(type.Upcast(InstanceOf(target), *best.declaredBy), bestArgument.Data());
        return true;
    }
    const std::optional<MemberPath> field = argument ? MemberPath::Find(type, name) : std::nullopt;
    if (field) {
        field->Set(target, argument);
    }
    return field.has_value();
}

// For "color.a" the first round finds "color" and drops six characters, and the second looks for
// "a" in the type behind that field. A path that is returned has at least one step, which
// `ValueType` and `RootOf` rely on.
std::optional<MemberPath> MemberPath::Find(const TypeInfo& type, std::string_view path) {
    MemberPath found;
    const TypeInfo* on = &type;
    while (true) {
        const size_t dot = path.find('.');
        const Member<FieldInfo> field = FindField(*on, path.substr(0, dot));
        if (!field) {
            return std::nullopt;
        }
        found.m_Steps.push_back({on, field});
        if (dot == std::string_view::npos) {
            return found;
        }
        path.remove_prefix(dot + 1);
        on = &RecordBehind(field->type());
    }
}

const TypeInfo& MemberPath::ValueType() const {
    return m_Steps.back().field->type();
}

Boxed MemberPath::Get(void* instance) const {
    Boxed value;
    Walk(0, instance, nullptr, &value);
    return value;
}

void MemberPath::Set(void* instance, const Boxed& value) const {
    // Converting before the walk refuses an unsuitable value before any getter or setter has run.
    const Boxed converted = value.ConvertTo(ValueType());
    if (!converted) {
        throw DataError(fmt::format("'{}' takes a {}", m_Steps.back().field->name, ValueType().FullName()));
    }
    Walk(0, instance, &converted, nullptr);
}

Boxed MemberPath::Get(Object& object) const {
    return Get(RootOf(object));
}

void MemberPath::Set(Object& object, const Boxed& value) const {
    Set(RootOf(object), value);
}

void* MemberPath::RootOf(Object& object) const {
    void* root = object.GetType().Upcast(InstanceOf(object), *m_Steps.front().on);
    if (root == nullptr) {
        throw DataError(fmt::format("'{}' is no {}", object.Name(), m_Steps.front().on->FullName()));
    }
    return root;
}

// A write passes `in` and a read passes `out`; the other one is null. Only the last step assigns
// or copies the value, and the steps before it just lead there.
void MemberPath::Walk(size_t index, void* instance, const Boxed* in, Boxed* out) const {
    const Step& step = m_Steps[index];
    const FieldInfo& field = *step.field.info;
    const TypeInfo& type = field.type();
    void* holder = step.on->Upcast(instance, *step.field.declaredBy);
    const bool isLast = index + 1 == m_Steps.size();
    const bool isProperty = field.offset < 0;

    if (isLast && in != nullptr) {
        if (!isProperty && type.operations.assign != nullptr) {
            type.operations.assign(static_cast<char*>(holder) + field.offset, in->Data());
        } else if (field.set) {
            field.set(holder, in->Data());
        } else {
            throw DataError(fmt::format("'{}' cannot be set", field.name));
        }
        return;
    }

    // A property has no address inside its holder, so the getter fills a temporary and the walk
    // goes on in that.
    const Boxed copy = isProperty ? Boxed(type) : Boxed();
    if (field.get) {
        field.get(holder, copy.Data());
    }
    void* value = isProperty ? copy.Data() : static_cast<char*>(holder) + field.offset;
    if (isLast) {
        *out = Boxed::CopyOf(type, value);
        return;
    }
    Walk(index + 1, FollowPointer(type, value), in, out);
    // A record from a property was changed only in the temporary, so it goes back through the
    // setter after the deeper steps return. Setting "color.a" thus reads the whole color, changes
    // `a` and sets the whole color. Handles and shared pointers need no such step, as their target
    // was changed directly.
    if (in != nullptr && field.set && type.kind == TypeInfo::Kind::Record) {
        field.set(holder, value);
    }
}

}  // namespace Engine
