/*
 * Holds a tree of data in which a scalar is kept as its text and turned into a number or boolean
 * only when asked for. Each accessor first checks the kind, and a mismatch ends in `Fail`, which
 * puts the node's file and line before the reason if an origin was set. The changing accessors
 * turn a null node into a list or a map, and the factories and `Set` and `Add` build on that.
 */
#include "engine/core/reflection/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace Engine {
namespace {

// The whole text must be the number: "12abc", " 12", "+12" and an empty text give nothing, and so
// does a number that does not fit the type.
template <class Number, class... Options>
std::optional<Number> ParseWhole(std::string_view text, Options... options) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, options...);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// JSON has no spelling for what is not finite, so that becomes a text, which reads back as the number.
template <class Real>
Node RealNode(Real value) {
    std::string text = fmt::format("{}", value);
    if (!std::isfinite(value)) {
        return Node(std::move(text));
    }
    // A whole value such as 3 is formatted as "3", and the added ".0" keeps it recognizable as a
    // real number.
    if (text.find_first_of(".e") == std::string::npos) {
        text += ".0";
    }
    return Node::Scalar(Node::Kind::Number, std::move(text));
}

}  // namespace

Node::Node(bool value) : m_Kind(Kind::Boolean), m_Text(value ? "true" : "false") {}
Node::Node(int value) : Node(int64_t{value}) {}
Node::Node(unsigned value) : Node(uint64_t{value}) {}
Node::Node(int64_t value) : m_Kind(Kind::Number), m_Text(std::to_string(value)) {}
Node::Node(uint64_t value) : m_Kind(Kind::Number), m_Text(std::to_string(value)) {}
// The float is formatted as a float, so 0.1f becomes "0.1"; widened to double first, it would be
// spelled with its rounding error.
Node::Node(float value) : Node(RealNode(value)) {}
Node::Node(double value) : Node(RealNode(value)) {}
Node::Node(std::string text) : m_Kind(Kind::Text), m_Text(std::move(text)) {}
Node::Node(std::string_view text) : Node(std::string(text)) {}
// Without this overload a string literal would pick the bool constructor, since a pointer converts
// to bool by a built-in conversion.
Node::Node(const char* text) : Node(std::string(text)) {}

Node Node::List(std::vector<Node> items) {
    Node node;
    node.Items() = std::move(items);
    return node;
}

Node Node::Map(std::vector<Member> members) {
    Node node;
    node.Members() = std::move(members);
    return node;
}

// The text is taken unchecked, so the caller must see that it suits the kind.
Node Node::Scalar(Kind kind, std::string text) {
    Node node(std::move(text));
    node.m_Kind = kind;
    return node;
}

const std::string& Node::AsText() const {
    if (!IsScalar()) {
        Fail("expected a single value");
    }
    return m_Text;
}

bool Node::AsBool() const {
    if (AsText() == "true" || m_Text == "1") {
        return true;
    }
    if (m_Text != "false" && m_Text != "0") {
        Fail("expected true or false");
    }
    return false;
}

int Node::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) {
        Fail("the number is out of range");
    }
    return static_cast<int>(value);
}

int64_t Node::AsInt64() const {
    const std::string_view text = AsText();
    // "0x1F" gives 31. What does not parse as a whole number is tried as a real one and truncated,
    // so "1e3" gives 1000 and "2.7" gives 2.
    if (const auto whole =
            text.starts_with("0x") ? ParseWhole<int64_t>(text.substr(2), 16) : ParseWhole<int64_t>(text)) {
        return *whole;
    }
    const double real = AsDouble();
    // Written as a negated comparison so that NaN is refused too; converting it or a value beyond
    // the range to an integer would be undefined.
    if (!(std::abs(real) < 0x1p63)) {
        Fail("the number is out of range");
    }
    return static_cast<int64_t>(real);
}

uint64_t Node::AsUInt64() const {
    // Covers the upper half of the range, which `AsInt64` cannot hold. Hexadecimal, real and
    // negative texts go on to the signed path, where "5.0" gives 5 and "-1" is refused.
    if (const auto whole = ParseWhole<uint64_t>(AsText())) {
        return *whole;
    }
    const int64_t value = AsInt64();
    if (value < 0) {
        Fail("the number is out of range");
    }
    return static_cast<uint64_t>(value);
}

float Node::AsFloat() const {
    // Parsing straight to float rounds once rather than twice. The detour through double serves
    // texts that float parsing rejects, such as "1e-50", which becomes 0.
    const std::optional<float> value = ParseWhole<float>(AsText());
    return value ? *value : static_cast<float>(AsDouble());
}

double Node::AsDouble() const {
    const std::optional<double> value = ParseWhole<double>(AsText());
    if (!value) {
        Fail("expected a number");
    }
    return *value;
}

const std::vector<Node>& Node::Items() const {
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return m_Items;
}

std::vector<Node>& Node::Items() {
    // The const overload throws for a wrong kind before anything changes, so a scalar or a map is
    // never turned into a list.
    std::as_const(*this).Items();
    m_Kind = Kind::List;
    return m_Items;
}

const std::vector<Node::Member>& Node::Members() const {
    if (!IsMap() && !IsNull()) {
        Fail("expected a map");
    }
    return m_Members;
}

std::vector<Node::Member>& Node::Members() {
    std::as_const(*this).Members();
    m_Kind = Kind::Map;
    return m_Members;
}

const Node* Node::Find(std::string_view key) const {
    // Other kinds have no members and so find nothing. Of duplicate keys the first is found,
    // whereas `Remove` erases them all.
    for (const Member& member : m_Members) {
        if (member.first == key) {
            return &member.second;
        }
    }
    return nullptr;
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

const Node& Node::operator[](std::string_view key) const {
    // One shared null node stands for every missing key, so lookups can be chained through absent
    // maps.
    static const Node c_Null;
    const Node* found = Find(key);
    return found != nullptr ? *found : c_Null;
}

Node& Node::Set(std::string key, Node value) {
    // A replaced member keeps its place in the order. The returned reference holds only until the
    // members are next added to or removed.
    if (Node* found = Find(key)) {
        return *found = std::move(value);
    }
    return Members().emplace_back(std::move(key), std::move(value)).second;
}

Node& Node::Add(Node item) {
    return Items().emplace_back(std::move(item));
}

void Node::Remove(std::string_view key) {
    std::erase_if(m_Members, [key](const Member& member) { return member.first == key; });
}

void Node::SetOrigin(std::shared_ptr<const std::string> file, int line) {
    m_File = std::move(file);
    m_Line = line;
}

void Node::CopyOrigin(const Node& other) {
    SetOrigin(other.m_File, other.m_Line);
}

void Node::Fail(std::string_view reason) const {
    throw DataError(m_File ? fmt::format("{}:{}: {}", *m_File, m_Line, reason) : std::string(reason));
}

bool Node::operator==(const Node& other) const {
    // The origin does not count, but spelling and member order do: the numbers "1" and "1.0"
    // differ.
    return m_Kind == other.m_Kind && m_Text == other.m_Text && m_Items == other.m_Items && m_Members == other.m_Members;
}

}  // namespace Engine
