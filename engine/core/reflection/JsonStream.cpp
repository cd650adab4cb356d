/*
 * Reads JSON text straight into a described value, without first building a tree of the whole
 * text. The parser's events drive a stack of frames, one for each open container, and a frame's
 * slot says where its next value goes. Containers that cannot be followed member by member, and
 * members that the class does not know, are gathered into nodes; a node for a known place is then
 * read by `ReadContext`. Closing a record hands over its unknown members and runs its load hooks.
 */
#include "engine/core/reflection/JsonStream.h"

#include <fmt/format.h>

#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/reflection/Boxed.h"
#include "engine/core/reflection/Members.h"
#include "engine/core/reflection/Numbers.h"
#include "engine/core/reflection/Serializer.h"
#include "engine/core/reflection/ValueBudget.h"

namespace Engine::Json {
namespace {

constexpr size_t c_StreamDeepestNesting = 128;

// Finds where an instance keeps the members its class does not know, or null when no level of the
// class has such a place. When several levels have one, the level visited last wins. The offset
// counts from that level's own part, which is why it is added to `cast` and not to `instance`.
Node* KeptMembersOf(const TypeInfo& type, void* instance) {
    Node* unknown = nullptr;
    type.ForEachLevel(instance, [&unknown](const TypeInfo& level, void* cast) {
        if (const std::ptrdiff_t offset = level.Members().unknownMembersOffset; offset >= 0) {
            unknown = reinterpret_cast<Node*>(static_cast<char*>(cast) + offset);
        }
    });
    return unknown;
}

bool HasOwnReader(const TypeInfo& type) {
    bool found = false;
    type.ForEachLevel(nullptr, [&found](const TypeInfo& level, void*) {
        found = found || static_cast<bool>(level.Members().reader);
    });
    return found;
}

/// What a save's thousands of alike records would otherwise look up again for every one of them.
struct RecordFacts {
    // A text may bring any number of unknown names. Past 64 they are looked up each time, so
    // neither the list nor the linear search through it in `FieldOf` keeps growing.
    static constexpr size_t c_MostNames = 64;

    bool ownReader = false;
    std::vector<std::pair<std::string, Member<FieldInfo>>> names;  // member names met, with their fields
};

[[noreturn]] void OutOfRange() {
    throw DataError("the number is out of range");
}

/// Where the next value of the text goes.
struct Slot {
    enum class Kind {
        Value,     ///< read into `value` of `type`
        Unknown,   ///< kept under `key` by the record being read
        Property,  ///< set through `field` on `value`, the instance of its class
    };

    Kind kind = Kind::Value;
    const TypeInfo* type = nullptr;
    void* value = nullptr;
    const FieldInfo* field = nullptr;
    std::string key;
};

/// The parser's events, turned into reads of the described values. Containers that the reflection reads member by
/// member are followed as they come; anything else is gathered into a node and read as `ReadContext` reads it.
class StreamReader : public nlohmann::json_sax<nlohmann::json> {
public:
    StreamReader(const TypeInfo& type, void* value, bool requireObject, std::size_t valueBudget)
        : m_RequireObject(requireObject), m_Budget(valueBudget) {
        m_Root.type = &type;
        m_Root.value = value;
        m_Frames.reserve(16);
    }

    std::size_t Values() const { return m_Budget.Spent(); }

    bool null() override {
        m_Budget.Spend();
        return Scalar(Node());
    }

    bool boolean(bool value) override {
        m_Budget.Spend();
        if (Slot* slot = DirectSlot(); slot && slot->type->kind == TypeInfo::Kind::Boolean) {
            *static_cast<bool*>(slot->value) = value;
            return Done();
        }
        return Scalar(Node(value));
    }

    bool number_integer(int64_t value) override {
        m_Budget.Spend();
        // A number names the enumeration's value itself: no name of a value can spell a number.
        if (Slot* slot = DirectSlot(); slot && slot->type->kind == TypeInfo::Kind::Enum) {
            Detail::StoreInteger(*slot->type, slot->value, value);
            return Done();
        }
        if (Slot* slot = DirectSlot(); slot && IsInteger(*slot->type)) {
            // `StoreChecked` would miss this in a 64-bit field: -1 becomes all ones there and
            // reads back as -1, equal to what went in.
            if (slot->type->kind == TypeInfo::Kind::Unsigned && value < 0) {
                OutOfRange();
            }
            StoreChecked(*slot, value);
            return Done();
        }
        return Scalar(Node(value));
    }

    bool number_unsigned(uint64_t value) override {
        m_Budget.Spend();
        if (Slot* slot = DirectSlot(); slot && slot->type->kind == TypeInfo::Kind::Enum &&
                                       value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            Detail::StoreInteger(*slot->type, slot->value, static_cast<int64_t>(value));
            return Done();
        }
        if (Slot* slot = DirectSlot(); slot && IsInteger(*slot->type)) {
            // The cast below keeps the bits. For a signed 64-bit field 2^63 would turn negative
            // and still read back equal, so it is refused first. For an unsigned one the largest
            // value passes as -1 and is stored as all ones, which is that value again.
            if (slot->type->kind == TypeInfo::Kind::Signed && value > std::numeric_limits<int64_t>::max()) {
                OutOfRange();
            }
            StoreChecked(*slot, static_cast<int64_t>(value));
            return Done();
        }
        return Scalar(Node(value));
    }

    bool number_float(double, const std::string& text) override {
        m_Budget.Spend();
        return Scalar(Node::Scalar(Node::Kind::Number, text));
    }

    bool string(std::string& text) override {
        m_Budget.Spend();
        if (Slot* slot = DirectSlot(); slot && slot->type->kind == TypeInfo::Kind::Text) {
            *static_cast<std::string*>(slot->value) = std::move(text);
            return Done();
        }
        return Scalar(Node(std::move(text)));
    }

    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(true); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(false); }
    bool end_array() override { return Close(); }

    bool key(std::string& key) override {
        Frame& frame = m_Frames.back();
        frame.next = Slot();
        if (frame.mode == Mode::Gather) {
            frame.next.key = std::move(key);
        } else if (frame.mode == Mode::Record) {
            SlotOfMember(frame, std::move(key));
        } else {
            const TypeInfo::Operations& operations = frame.type->operations;
            // The key's text is read as a value of the map's key type, and the element is inserted
            // before its own value is known; the value that follows is read into that element in
            // place.
            const Boxed mapKey(operations.key());
            ReadContext().Read(operations.key(), mapKey.Data(), Node(key));
            frame.next.type = &operations.element();
            frame.next.value = operations.insert(frame.value, mapKey.Data());
        }
        frame.hasNext = true;
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        // The parser's own message quotes the text, which may hold a secret.
        throw DataError("JSON parse error at byte " + std::to_string(position));
    }

private:
    enum class Mode { Record, List, Map, Gather };

    /// A container being read. A gathered one is built as a node, and goes to `target` once it is whole unless it
    /// lies inside another gathered one.
    struct Frame {
        Mode mode = Mode::Gather;
        const TypeInfo* type = nullptr;
        void* value = nullptr;
        size_t count = 0;
        Slot next;
        bool hasNext = false;
        Node node;
        Slot target;
        /// The shared pointer that receives the record once it is read.
        void* sharedSlot = nullptr;
        const TypeInfo* sharedType = nullptr;
        std::shared_ptr<void> made;
        RecordFacts* facts = nullptr;
    };

    RecordFacts& FactsOf(const TypeInfo& type) {
        // References stay good while more types are added, because an `unordered_map` does not
        // move its elements. The frames rely on this for their `facts` pointers.
        const auto [place, isNew] = m_Facts.try_emplace(&type);
        if (isNew) {
            place->second.ownReader = HasOwnReader(type);
        }
        return place->second;
    }

    static Member<FieldInfo> FieldOf(const Frame& frame, std::string_view key) {
        std::vector<std::pair<std::string, Member<FieldInfo>>>& names = frame.facts->names;
        for (const auto& [name, field] : names) {
            if (name == key) {
                return field;
            }
        }
        // A miss is remembered too, as an empty field, so while there is room an unknown member of
        // thousands of records costs one full search.
        const Member<FieldInfo> field = FindField(*frame.type, key);
        if (names.size() < RecordFacts::c_MostNames) {
            names.emplace_back(std::string(key), field);
        }
        return field;
    }

    static void FinishRecord(Frame& frame) {
        const TypeInfo& type = *frame.type;
        // Without bases the walk over the levels is skipped. Either way the kept members are
        // stored before the hook runs, so `afterLoad` can see them, and they replace those of an
        // earlier read even when this text had none.
        if (type.operations.bases.empty()) {
            const TypeMembers& members = type.Members();
            if (members.unknownMembersOffset >= 0) {
                *reinterpret_cast<Node*>(static_cast<char*>(frame.value) + members.unknownMembersOffset) =
                    std::move(frame.node);
            }
            if (members.afterLoad) {
                members.afterLoad(frame.value);
            }
            return;
        }
        if (Node* kept = KeptMembersOf(type, frame.value)) {
            *kept = std::move(frame.node);
        }
        type.ForEachLevel(frame.value, [](const TypeInfo& level, void* cast) {
            if (level.Members().afterLoad) {
                level.Members().afterLoad(cast);
            }
        });
    }

    static bool IsInteger(const TypeInfo& type) {
        return type.kind == TypeInfo::Kind::Signed || type.kind == TypeInfo::Kind::Unsigned;
    }

    static void StoreChecked(const Slot& slot, int64_t integer) {
        // Stored into a scratch value first and read back: 300 for an 8-bit unsigned field comes
        // back as 44, so it throws while the field still has its old value.
        int64_t narrowed = 0;
        Detail::StoreInteger(*slot.type, &narrowed, integer);
        if (Detail::LoadInteger(*slot.type, &narrowed) != integer) {
            OutOfRange();
        }
        Detail::StoreInteger(*slot.type, slot.value, integer);
    }

    /// The slot of the next value when it can take a scalar as it stands, else null.
    Slot* DirectSlot() {
        Slot* slot = NextSlot();
        return slot != nullptr && slot->kind == Slot::Kind::Value ? slot : nullptr;
    }

    /// The slot of the next value, made for an item of a list; null inside a gathered container.
    Slot* NextSlot() {
        if (m_Frames.empty()) {
            if (m_RequireObject) {
                throw DataError("a section must be a JSON object");
            }
            return &m_Root;
        }
        Frame& frame = m_Frames.back();
        if (frame.mode == Mode::Gather) {
            return nullptr;
        }
        // Asked again for the same value, a list keeps the item it made.
        if (frame.mode == Mode::List && !frame.hasNext) {
            NextItem(frame);
        }
        return &frame.next;
    }

    void NextItem(Frame& frame) {
        const TypeInfo::Operations& operations = frame.type->operations;
        const size_t index = frame.count++;
        // A list that can grow gets one more item, whose address is taken only after the resize,
        // as that may move the items. Without `resize` the size is fixed: a third value for two
        // places throws, while fewer values leave the rest as they were.
        if (operations.resize != nullptr) {
            operations.resize(frame.value, frame.count);
        } else if (frame.count > operations.count(frame.value)) {
            throw DataError(fmt::format("expected at most {} values", operations.count(frame.value)));
        }
        frame.next = Slot();
        frame.next.type = &operations.element();
        frame.next.value = operations.at(frame.value, index);
        frame.hasNext = true;
    }

    void SlotOfMember(Frame& frame, std::string key) {
        const Member<FieldInfo> field = FieldOf(frame, key);
        // A member goes to the unknown ones when it has no field, when its field is not stored,
        // and when the key that found the field is not its exact name.
        if (!field || !field->stored || field->name != key) {
            frame.next.kind = Slot::Kind::Unknown;
            frame.next.key = std::move(key);
            return;
        }
        // The offset and the accessors belong to the class that declares the field, so the
        // instance is first cast to that base.
        void* instance = frame.type->Upcast(frame.value, *field.declaredBy);
        if (field->offset >= 0) {
            frame.next.type = &field->type();
            frame.next.value = static_cast<char*>(instance) + field->offset;
            return;
        }
        frame.next.kind = Slot::Kind::Property;
        frame.next.field = field.info;
        frame.next.value = instance;
    }

    /// A whole value: into a gathered container, or to its slot.
    bool Scalar(Node&& node) {
        // This test must come first: inside a gathered container `NextSlot` returns null, and the
        // delivery below dereferences it.
        if (!m_Frames.empty() && m_Frames.back().mode == Mode::Gather) {
            Put(m_Frames.back(), std::move(node));
            return true;
        }
        Deliver(*NextSlot(), std::move(node));
        return Done();
    }

    /// The slot of the top frame has had its value.
    bool Done() {
        if (!m_Frames.empty()) {
            // For a list this makes `NextSlot` add a new item for the next value instead of
            // overwriting this one.
            m_Frames.back().hasNext = false;
        }
        return true;
    }

    static void Put(Frame& frame, Node&& node) {
        if (frame.node.IsList()) {
            frame.node.Items().push_back(std::move(node));
        } else {
            frame.node.Members().emplace_back(std::move(frame.next.key), std::move(node));
        }
    }

    void Deliver(const Slot& slot, Node&& node) {
        if (slot.kind == Slot::Kind::Unknown) {
            // The record must be the top frame here, which is why `Close` pops a gathered frame
            // before it delivers the node.
            m_Frames.back().node.Members().emplace_back(slot.key, std::move(node));
            return;
        }
        if (slot.kind == Slot::Kind::Value) {
            ReadContext().Read(*slot.type, slot.value, node);
            return;
        }
        const FieldInfo& field = *slot.field;
        if (!field.set) {
            node.Fail(fmt::format("'{}' cannot be set", field.name));
        }
        const Boxed value(field.type());
        // The setter takes a whole value, so the current one is fetched first; members that the
        // text lacks can then keep what they had instead of falling back to defaults.
        if (field.get) {
            field.get(slot.value, value.Data());
        }
        ReadContext().Read(field.type(), value.Data(), node);
        try {
            field.set(slot.value, value.Data());
        } catch (const std::exception& exception) {
            node.Fail(exception.what());
        }
    }

    bool Open(bool isObject) {
        // Gathered frames count as well, so 128 open containers pass and the 129th throws.
        if (m_Frames.size() == c_StreamDeepestNesting) {
            throw DataError("JSON parse error: nested too deeply");
        }
        m_Budget.Spend();
        if (!m_Frames.empty() && m_Frames.back().mode == Mode::Gather) {
            m_Frames.emplace_back().node = isObject ? Node::Map() : Node::List();
            return true;
        }
        if (m_Frames.empty() && m_RequireObject && !isObject) {
            throw DataError("a section must be a JSON object");
        }
        // A copy, because adding a frame may move the frames and leave a reference into the parent
        // dangling.
        const Slot slot = m_Frames.empty() ? m_Root : *NextSlot();
        if (slot.kind != Slot::Kind::Value) {
            Gather(slot, isObject);
            return true;
        }
        const TypeInfo* type = slot.type;
        void* value = slot.value;
        // An optional or a shared pointer holds the container that the text gives.
        std::shared_ptr<void> made;
        void* sharedSlot = nullptr;
        const TypeInfo* sharedType = nullptr;
        // Unwraps down to the container itself. An optional is filled and entered; a shared
        // pointer that already holds exactly the element type is read in place. Otherwise a new
        // element is made, and the owner gets it only in `Close`, so a read that throws before
        // then leaves the old pointer.
        while (type->kind == TypeInfo::Kind::Optional || type->kind == TypeInfo::Kind::Shared) {
            const TypeInfo& element = type->operations.element();
            if (type->kind == TypeInfo::Kind::Optional) {
                type->operations.resize(value, 1);
                value = type->operations.at(value, 0);
                type = &element;
                continue;
            }
            const std::type_info* presentType = nullptr;
            void* present = type->operations.pointee(value, &presentType);
            if (present != nullptr && *presentType == element.id) {
                value = present;
                type = &element;
                continue;
            }
            // Only one new element can wait in a frame. For a second one inside the first, and for
            // an abstract element, the loop stops with `type` still a shared pointer, so the
            // container is gathered and left to `ReadContext`.
            if (element.IsAbstract() || made) {
                break;
            }
            made = element.operations.make();
            sharedSlot = value;
            sharedType = type;
            value = made.get();
            type = &element;
        }
        RecordFacts* facts = type->kind == TypeInfo::Kind::Record ? &FactsOf(*type) : nullptr;
        Frame* frame = nullptr;
        // A class with its own reader does not take this path: its text is gathered and read
        // whole. So is a container of the wrong shape, such as an array for a record.
        if (isObject && facts != nullptr && !facts->ownReader) {
            frame = &m_Frames.emplace_back();
            frame->mode = Mode::Record;
            frame->facts = facts;
        } else if (!isObject && type->kind == TypeInfo::Kind::List) {
            if (type->operations.resize != nullptr) {
                // Old items go, so the text replaces a list, and a map below, as a whole, whereas
                // a record keeps the members that the text lacks.
                type->operations.resize(value, 0);
            }
            frame = &m_Frames.emplace_back();
            frame->mode = Mode::List;
        } else if (isObject && type->kind == TypeInfo::Kind::Map) {
            type->operations.resize(value, 0);
            frame = &m_Frames.emplace_back();
            frame->mode = Mode::Map;
        } else {
            Slot target;
            target.type = type;
            target.value = value;
            frame = &Gather(target, isObject);
        }
        frame->type = type;
        frame->value = value;
        frame->made = std::move(made);
        frame->sharedSlot = sharedSlot;
        frame->sharedType = sharedType;
        return true;
    }

    Frame& Gather(const Slot& target, bool isObject) {
        Frame& frame = m_Frames.emplace_back();
        frame.mode = Mode::Gather;
        frame.node = isObject ? Node::Map() : Node::List();
        frame.target = target;
        return frame;
    }

    bool Close() {
        Frame& frame = m_Frames.back();
        if (frame.mode == Mode::Record) {
            FinishRecord(frame);
        }
        // What is needed later is moved out first, because `pop_back` destroys the frame that the
        // reference names.
        std::shared_ptr<void> made = std::move(frame.made);
        void* sharedSlot = frame.sharedSlot;
        const TypeInfo* sharedType = frame.sharedType;
        if (frame.mode == Mode::Gather) {
            Node node = std::move(frame.node);
            const Slot target = std::move(frame.target);
            m_Frames.pop_back();
            if (!m_Frames.empty() && m_Frames.back().mode == Mode::Gather) {
                Put(m_Frames.back(), std::move(node));
                return true;
            }
            Deliver(target, std::move(node));
        } else {
            m_Frames.pop_back();
        }
        if (made) {
            // Comes after `FinishRecord` and `Deliver`, so the owner is given an element that has
            // been read in full.
            sharedType->operations.share(sharedSlot, std::move(made));
        }
        return Done();
    }

    Slot m_Root;
    bool m_RequireObject;
    ValueBudget m_Budget;
    std::vector<Frame> m_Frames;
    std::unordered_map<const TypeInfo*, RecordFacts> m_Facts;
};

}  // namespace

// Writes into `value` while it parses, so a text that fails halfway leaves the members read so far
// changed; a caller that needs all or nothing must read into a fresh value. The result is the
// number of values counted against `valueBudget`.
std::size_t ReadInto(const TypeInfo& type, void* value, std::string_view text, bool requireObject,
                     std::size_t valueBudget) {
    RefuseLongTokenFaults(text);
    StreamReader reader(type, value, requireObject, valueBudget);
    nlohmann::json::sax_parse(text, &reader);
    return reader.Values();
}

}  // namespace Engine::Json
