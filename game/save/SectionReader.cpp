/*
 * Turns texts into pending commits in the order the sections were added, then runs the commits.
 * Texts under keys not added are ignored.
 */
#include "game/save/SectionReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvel {

void SectionReader::Read(const Texts& texts, bool onlyGiven) const {
    std::vector<Commit> commits;
    commits.reserve(m_Sections.size());
    std::size_t budget = c_SaveValues;
    for (const Section& section : m_Sections) {
        // With a key given twice, the first text counts.
        const auto text =
            std::find_if(texts.begin(), texts.end(), [&](const auto& entry) { return entry.first == section.key; });
        const std::string key(section.key);
        if (text == texts.end()) {
            if (onlyGiven) {
                continue;
            }
            throw SectionError(key, fmt::format("the save has no section '{}'", key));
        }
        try {
            // `budget` is passed by reference, so the sections share it: one that uses 136,000 of
            // the 400,000 leaves 264,000 for those after it.
            commits.push_back(section.read(text->second, budget));
        } catch (const std::exception& error) {
            throw SectionError(key, fmt::format("the section '{}' cannot be read: {}", key, error.what()));
        }
    }
    for (const Commit& commit : commits) {
        commit();
    }
}

}  // namespace Quorvel
