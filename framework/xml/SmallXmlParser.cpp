/*
 * Parses the whole text into a pugixml tree first and then walks that tree to call the handler, so
 * events arrive after the parser is done. On a fault, what the tree still holds is reported before
 * XmlError is thrown. In that case OnEndParsing is not called, though elements left open by the
 * text still get their OnEndElement.
 */
#include "framework/xml/SmallXmlParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/text/Strings.h"
#include "engine/core/text/Utf16.h"
#include "framework/files/Reader.h"

namespace ZADidaz {

namespace {

/// After a fault the document holds what was parsed before it, and a node that the fault cut short.
void RemoveCutNode(pugi::xml_document& document, pugi::xml_parse_status status) {
    if (status != pugi::status_bad_start_element && status != pugi::status_bad_attribute) {
        return;
    }
    // Nodes are appended in text order, so the one being read at the fault is the last child at
    // every level: if a holds b and an unfinished c, the walk ends at c, and a and b stay.
    pugi::xml_node last = document;
    while (last.last_child()) {
        last = last.last_child();
    }
    last.parent().remove_child(last);
}

void ReportStart(pugi::xml_node node, IContentHandler& handler) {
    if (node.type() == pugi::node_element) {
        std::vector<XmlAttribute> attributes;
        for (const pugi::xml_attribute attribute : node.attributes()) {
            attributes.push_back({attribute.name(), attribute.value()});
        }
        handler.OnStartElement(node.name(), attributes);
    } else if (node.type() == pugi::node_pi) {
        handler.OnProcessingInstruction(node.name(), node.value());
    } else if (Engine::Strings::IsBlank(node.value())) {
        handler.OnIgnorableWhitespace(node.value());
    } else {
        // The flags given to load_buffer leave out comments, declarations and doctypes, so what
        // remains here is character data or CDATA.
        handler.OnChars(node.value());
    }
}

/// A loop instead of recursion, so that no depth can exhaust the stack.
void ReportAll(const pugi::xml_document& document, IContentHandler& handler) {
    pugi::xml_node node = document.first_child();
    while (node) {
        ReportStart(node, handler);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        // Climbs from a finished node, closing elements, until one has a sibling to go on with.
        // Above the document node the handle is empty, which ends both loops.
        for (; node; node = node.parent()) {
            if (node.type() == pugi::node_element) {
                handler.OnEndElement(node.name());
            }
            if (node.next_sibling()) {
                node = node.next_sibling();
                break;
            }
        }
    }
}

}  // namespace

XmlError::XmlError(std::string_view reason, int line, int column)
    : FormatError(fmt::format("{}. At ({},{})", reason, line, column)), m_Line(line), m_Column(column) {}

void SmallXmlParser::Parse(std::string_view text, IContentHandler& handler) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_pi | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    RemoveCutNode(document, result.status);

    handler.OnStartParsing();
    ReportAll(document, handler);
    if (!result) {
        const std::string_view before = text.substr(0, static_cast<std::size_t>(result.offset));
        const std::string_view lastLine = before.substr(before.rfind('\n') + 1);
        throw XmlError(result.description(), 1 + static_cast<int>(std::ranges::count(before, '\n')),
                       1 + Engine::Utf16::Length(lastLine));
    }
    handler.OnEndParsing();
}

void SmallXmlParser::Parse(Reader& reader, IContentHandler& handler) {
    const std::string text = reader.NotRead();
    // The position advances by UTF-16 length, not by bytes, and before parsing, so the reader has
    // moved on even when Parse throws.
    reader.Seek(reader.GetSeek() + Engine::Utf16::Length(text));
    Parse(text, handler);
}

}  // namespace ZADidaz
