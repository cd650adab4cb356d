#include "game/save/SectionReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvel {

void SectionReader::Read(const Texts& texts) const {
    std::vector<Engine::Node> nodes;
    nodes.reserve(m_Sections.size());
    for (const Section& section : m_Sections) {
        const auto text =
            std::find_if(texts.begin(), texts.end(), [&](const auto& entry) { return entry.first == section.key; });
        const std::string key(section.key);
        if (text == texts.end()) {
            throw SectionError(key, fmt::format("the save has no section '{}'", key));
        }
        try {
            Engine::Node node = Engine::Json::Parse(text->second);
            if (!node.IsMap()) {
                throw Engine::DataError("a section must be a JSON object");
            }
            section.trial(node);
            nodes.push_back(std::move(node));
        } catch (const std::exception& error) {
            throw SectionError(key, fmt::format("the section '{}' cannot be read: {}", key, error.what()));
        }
    }
    for (std::size_t index = 0; index < m_Sections.size(); ++index) {
        m_Sections[index].read(nodes[index]);
    }
}

}  // namespace Quorvel
