/*
 * Turns JSON text into a tree of nodes and a tree back into text. `Parse` first scans the raw text
 * for overlong tokens, then lets the parser's events drive a `NodeBuilder`, whose stack holds the
 * containers still open; a finished container moves into its parent, and the last one becomes the
 * root. `Write` walks the tree recursively and writes numbers in the spelling that the nodes hold.
 */
#include "engine/core/reflection/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/reflection/ValueBudget.h"

namespace Engine::Json {
namespace {

constexpr size_t c_DeepestNesting = 128;

/// Builds nodes from the parser's events. Each value is made once and moved straight into its place: a member
/// goes in with its key, so no placeholder is made and overwritten.
class NodeBuilder : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit NodeBuilder(std::size_t valueBudget) : m_Budget(valueBudget) {}

    Node TakeRoot() { return std::move(m_Root); }

    bool null() override { return PutScalar(Node()); }
    bool boolean(bool value) override { return PutScalar(Node(value)); }
    bool number_integer(int64_t value) override { return PutScalar(Node(value)); }
    bool number_unsigned(uint64_t value) override { return PutScalar(Node(value)); }
    // The text is kept as written, so `0.10` does not become 0.1, and an integer too big for 64
    // bits, which the parser reports as a float, keeps its digits.
    bool number_float(double, const std::string& text) override {
        return PutScalar(Node::Scalar(Node::Kind::Number, text));
    }
    bool string(std::string& text) override { return PutScalar(Node(std::move(text))); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Node::Map()); }
    bool end_object() override { return Close(); }
    bool start_array(size_t) override { return Open(Node::List()); }
    bool end_array() override { return Close(); }

    bool key(std::string& key) override {
        m_Key = std::move(key);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
        // The parser's own message quotes the text, which may hold a secret.
        throw DataError("JSON parse error at byte " + std::to_string(position));
    }

private:
    /// A container being filled, and the key under which it goes into its parent map.
    struct OpenNode {
        Node node;
        std::string key;
    };

    // Only scalars pay here. A container pays in `Open`, and `Close` hands it to `Put` directly so
    // that it is not counted twice.
    bool PutScalar(Node&& node) {
        m_Budget.Spend();
        return Put(std::move(node));
    }

    bool Put(Node&& node) {
        if (m_Open.empty()) {
            m_Root = std::move(node);
        } else if (m_Open.back().node.IsList()) {
            m_Open.back().node.Items().push_back(std::move(node));
        } else {
            m_Open.back().node.Members().emplace_back(std::move(m_Key), std::move(node));
        }
        return true;
    }

    bool Open(Node&& container) {
        // 128 open containers are allowed and the 129th throws, which also bounds the recursion of
        // `Append` over a parsed tree.
        if (m_Open.size() == c_DeepestNesting) {
            throw DataError("JSON parse error: nested too deeply");
        }
        m_Budget.Spend();
        // Members inside will overwrite `m_Key`, so the container's own key waits here until
        // `Close` puts it back.
        m_Open.push_back({std::move(container), std::move(m_Key)});
        return true;
    }

    bool Close() {
        OpenNode open = std::move(m_Open.back());
        m_Open.pop_back();
        m_Key = std::move(open.key);
        return Put(std::move(open.node));
    }

    ValueBudget m_Budget;
    Node m_Root;
    std::vector<OpenNode> m_Open;
    std::string m_Key;
};

// Bytes that are not valid UTF-8 become the replacement character; the library's default handling
// would throw.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// Written here because the library would respell the numbers. A negative depth is the compact form.
void Append(std::string& out, const Node& node, int depth) {
    if (!node.IsList() && !node.IsMap()) {
        out += node.IsNull() ? "null" : node.IsText() ? Quoted(node.AsText()) : node.AsText();
        return;
    }
    const bool indented = depth >= 0;
    const auto newLine = [&](int level) { out += indented ? "\n" + std::string(4 * level, ' ') : ""; };
    const size_t count = node.IsList() ? node.Items().size() : node.Members().size();
    out += node.IsList() ? '[' : '{';
    for (size_t index = 0; index < count; ++index) {
        out += index > 0 ? "," : "";
        newLine(depth + 1);
        if (node.IsMap()) {
            out += Quoted(node.Members()[index].first) + (indented ? ": " : ":");
        }
        // The compact form passes its -1 on unchanged: adding 1 would make it 0 and start
        // indenting inside the first nested container.
        Append(out, node.IsList() ? node.Items()[index] : node.Members()[index].second, indented ? depth + 1 : depth);
    }
    if (count > 0) {
        newLine(depth);
    }
    out += node.IsList() ? ']' : '}';
}

}  // namespace

void RefuseLongTokenFaults(std::string_view text) {
    constexpr std::string_view c_NumberCharacters = "0123456789+-.eE";
    size_t numberLength = 0;
    bool inString = false;
    for (size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (inString) {
            if (character == '\\') {
                // The character after a backslash is skipped, so an escaped quote does not end the
                // string.
                ++index;
            } else if (character == '"') {
                inString = false;
            } else if (static_cast<unsigned char>(character) < 0x20) {
                // The test above compares as unsigned: UTF-8 bytes from 0x80 up would be negative
                // as a signed `char` and be taken for control characters.
                throw DataError("JSON parse error at byte " + std::to_string(index + 1) +
                                ": a control character in a string");
            }
        } else if (character == '"') {
            inString = true;
            numberLength = 0;
        } else if (c_NumberCharacters.find(character) == std::string_view::npos) {
            numberLength = 0;
        } else if (++numberLength > c_LongestNumber) {
            // The count covers one unbroken run of number characters: 4096 pass and the next one
            // throws. The `e` of `true` counts as one and is dropped at the next other character.
            throw DataError("JSON parse error at byte " + std::to_string(index + 1) + ": a number of more than " +
                            std::to_string(c_LongestNumber) + " characters");
        }
    }
    if (inString) {
        throw DataError("JSON parse error at byte " + std::to_string(text.size()) + ": the text ends in a string");
    }
}

Node Parse(std::string_view text, std::size_t valueBudget) {
    RefuseLongTokenFaults(text);
    NodeBuilder builder(valueBudget);
    // The result can be ignored: an error throws from `parse_error`, and the only handler that
    // returns false, `binary`, is not called for JSON text.
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

std::string Write(const Node& node, bool indented) {
    std::string text;
    Append(text, node, indented ? 0 : -1);
    return text;
}

}  // namespace Engine::Json
