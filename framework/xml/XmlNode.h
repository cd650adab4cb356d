#pragma once

#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/xml/SmallXmlParser.h"

namespace ZADidaz {

/// An element with all that it holds; the root element stands for its document.
struct XmlNode {
    /// Raises FormatError for a malformed text and for one that is nested too deeply.
    static XmlNode Parse(std::string_view text);
    /// Indented, without a declaration.
    std::string ToString() const;

    /// The reference stays good while more children are added.
    XmlNode& AppendChild(std::string name);
    void AppendAttribute(std::string name, std::string value);

    /// The first child of that name. Raises FormatError when there is none.
    const XmlNode& Child(std::string_view name) const;
    std::optional<std::string> Attribute(std::string_view name) const;
    bool HasChildNodes() const { return !Children.empty() || !Text.empty(); }

    std::string Name;
    std::vector<XmlAttribute> Attributes;
    /// The element's own character data.
    std::string Text;
    std::list<XmlNode> Children;
};

}  // namespace ZADidaz
