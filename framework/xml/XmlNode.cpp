/*
 * Turns a text into a tree of XmlNode values and back. For reading, SmallXmlParser sends its
 * events to a builder that keeps a stack of open elements and adds a new one under the top. For
 * writing, the tree is copied into a pugixml document and saved. Whitespace-only text and
 * processing instructions are dropped on reading.
 */
#include "framework/xml/XmlNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace ZADidaz {

namespace {

class XmlTreeBuilder : public IContentHandler {
public:
    // Moves the root out, so it is good for one call. A text without any element has already made
    // the parser throw.
    XmlNode TakeRoot() { return std::move(m_Document.Children.front()); }

    void OnStartElement(const std::string& name, const std::vector<XmlAttribute>& attributes) override {
        // The document is on the stack too, so the size equals the level of the new element: with
        // a limit of 8, level 8 passes and level 9 throws. This also bounds the recursion of
        // AppendElement for parsed trees.
        if (m_Open.size() > c_MaxDepth) {
            throw FormatError("The XML document is nested too deeply");
        }
        m_Open.push_back(&m_Open.back()->AppendChild(name));
        m_Open.back()->Attributes = attributes;
    }

    void OnEndElement(const std::string& /*name*/) override { m_Open.pop_back(); }
    // Pieces around child elements are joined: x, a child and then y give the text xy.
    void OnChars(const std::string& text) override { m_Open.back()->Text += text; }

private:
    /// A stored table takes three elements for each level.
    static constexpr std::size_t c_MaxDepth = 4 * c_MaxNesting;

    XmlNode m_Document;
    // The pointers stay valid because Children is a list, whose elements do not move when more are
    // added.
    std::vector<XmlNode*> m_Open{&m_Document};
};

void AppendElement(pugi::xml_node parent, const XmlNode& node) {
    pugi::xml_node element = parent.append_child(node.Name.c_str());
    for (const XmlAttribute& attribute : node.Attributes) {
        element.append_attribute(attribute.Name.c_str()).set_value(attribute.Value.c_str());
    }
    if (!node.Text.empty()) {
        // Text is written before the children, wherever it stood among them when read.
        element.text().set(node.Text.c_str());
    }
    for (const XmlNode& child : node.Children) {
        AppendElement(element, child);
    }
}

}  // namespace

XmlNode XmlNode::Parse(std::string_view text) {
    XmlTreeBuilder builder;
    SmallXmlParser::Parse(text, builder);
    return builder.TakeRoot();
}

std::string XmlNode::ToString() const {
    pugi::xml_document document;
    AppendElement(document, *this);
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent | pugi::format_no_declaration);
    return text.str();
}

XmlNode& XmlNode::AppendChild(std::string name) {
    Children.push_back({.Name = std::move(name)});
    return Children.back();
}

void XmlNode::AppendAttribute(std::string name, std::string value) {
    Attributes.push_back({std::move(name), std::move(value)});
}

const XmlNode& XmlNode::Child(std::string_view name) const {
    const auto found = std::ranges::find(Children, name, &XmlNode::Name);
    if (found == Children.end()) {
        throw FormatError(fmt::format("The element {} has no child {}", Name, name));
    }
    return *found;
}

std::optional<std::string> XmlNode::Attribute(std::string_view name) const {
    const auto found = std::ranges::find(Attributes, name, &XmlAttribute::Name);
    return found == Attributes.end() ? std::nullopt : std::optional(found->Value);
}

}  // namespace ZADidaz
