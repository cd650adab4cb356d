/*
 * Converts a pugixml document into the engine's node tree by recursion from the root element. Each
 * element becomes a text, a list or a map, depending on its attributes and on how often the names
 * of its children occur.
 */
#include "online/downloads/XmlRecordReader.h"

#include <pugixml.hpp>

#include <map>
#include <string>

namespace Quorvel::PlayfabOnline {
namespace {

Engine::Node NodeOf(const pugi::xml_node& element) {
    // Counted before anything is built, because the shape depends on the whole set of children.
    // Comments and loose text are not counted.
    std::map<std::string, int> counts;
    bool hasElements = false;
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() == pugi::node_element) {
            hasElements = true;
            ++counts[child.name()];
        }
    }
    if (!hasElements && element.attributes().empty()) {
        return Engine::Node(std::string(element.text().get()));
    }
    // Two children named song and no attributes give a list of two; a single song gives a map with
    // the key song.
    if (counts.size() == 1 && counts.begin()->second > 1 && element.attributes().empty()) {
        Engine::Node list = Engine::Node::List();
        for (const pugi::xml_node& child : element.children(counts.begin()->first.c_str())) {
            list.Add(NodeOf(child));
        }
        return list;
    }
    Engine::Node map = Engine::Node::Map();
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        map.Set(attribute.name(), Engine::Node(std::string(attribute.value())));
    }
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) {
            continue;
        }
        // The first child of a repeated name creates the list and later ones join it, so document
        // order is kept.
        if (counts[child.name()] > 1) {
            if (Engine::Node* list = map.Find(child.name()); list != nullptr) {
                list->Add(NodeOf(child));
            } else {
                map.Set(child.name(), Engine::Node::List({NodeOf(child)}));
            }
        } else {
            map.Set(child.name(), NodeOf(child));
        }
    }
    return map;
}

}  // namespace

Engine::Node XmlRecordReader::Read(std::string_view text) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        throw Engine::DataError(std::string("Malformed XML: ") + parsed.description());
    }
    const pugi::xml_node root = document.document_element();
    if (!root) {
        throw Engine::DataError("XML without an element");
    }
    // The pugixml nodes are handles into the document, which ends with this function; NodeOf
    // copies their values into strings of its own.
    return NodeOf(root);
}

}  // namespace Quorvel::PlayfabOnline
