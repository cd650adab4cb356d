#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// Data that cannot be read. The message starts with "file:line: " when the data came from a file.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tree of plain data: parsed JSON or YAML, or JSON to be written. A map keeps its order, and a number its text.
/// Asking a node for what it does not hold throws `DataError`.
class Node {
public:
    enum class Kind { Null, Boolean, Number, Text, List, Map };
    using Member = std::pair<std::string, Node>;

    Node() = default;
    Node(bool value);
    Node(int value);
    Node(unsigned value);
    Node(int64_t value);
    Node(uint64_t value);
    Node(float value);
    Node(double value);
    Node(std::string text);
    Node(std::string_view text);
    Node(const char* text);

    static Node List(std::vector<Node> items = {});
    static Node Map(std::vector<Member> members = {});
    static Node Scalar(Kind kind, std::string text);

    Kind GetKind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsNumber() const { return m_Kind == Kind::Number; }
    bool IsText() const { return m_Kind == Kind::Text; }
    bool IsList() const { return m_Kind == Kind::List; }
    bool IsMap() const { return m_Kind == Kind::Map; }
    bool IsScalar() const { return !IsNull() && !IsList() && !IsMap(); }

    /// Any scalar has a text, and a text that spells a number or a boolean counts as one.
    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    uint64_t AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;

    /// Null counts as empty, and becomes a list or a map when it is changed as one.
    const std::vector<Node>& Items() const;
    std::vector<Node>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Null when this is no map or lacks the key.
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);
    /// A null node when there is none.
    const Node& operator[](std::string_view key) const;

    Node& Set(std::string key, Node value);
    Node& Add(Node item);
    void Remove(std::string_view key);

    void SetOrigin(std::shared_ptr<const std::string> file, int line);
    void CopyOrigin(const Node& other);
    [[noreturn]] void Fail(std::string_view reason) const;

    bool operator==(const Node& other) const;

private:
    Kind m_Kind = Kind::Null;
    int m_Line = 0;
    std::string m_Text;
    std::vector<Node> m_Items;
    std::vector<Member> m_Members;
    std::shared_ptr<const std::string> m_File;
};

}  // namespace Engine
