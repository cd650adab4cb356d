#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/data/Errors.h"

namespace ZADidaz {

class Reader;

struct XmlAttribute {
    std::string Name;
    std::string Value;
};

/// A text that is not well-formed XML. Lines and columns count from 1.
class XmlError : public FormatError {
public:
    XmlError(std::string_view reason, int line, int column);

    int Line() const { return m_Line; }
    int Column() const { return m_Column; }

private:
    int m_Line;
    int m_Column;
};

/// Hears of a document's content in order. References and entities are already resolved.
class IContentHandler {
public:
    virtual ~IContentHandler() = default;

    virtual void OnStartParsing() {}
    virtual void OnEndParsing() {}
    virtual void OnStartElement(const std::string& name, const std::vector<XmlAttribute>& attributes) = 0;
    virtual void OnEndElement(const std::string& /*name*/) {}
    virtual void OnProcessingInstruction(const std::string& /*name*/, const std::string& /*text*/) {}
    virtual void OnChars(const std::string& /*text*/) {}
    virtual void OnIgnorableWhitespace(const std::string& /*text*/) {}
};

class SmallXmlParser {
public:
    /// Reports all that comes before a fault, and then raises XmlError.
    static void Parse(std::string_view text, IContentHandler& handler);
    /// Takes what the reader has not read yet.
    static void Parse(Reader& reader, IContentHandler& handler);
};

}  // namespace ZADidaz
