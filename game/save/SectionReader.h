#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/reflection/Json.h"
#include "game/save/SectionError.h"

namespace Quorvel {

/// Reads a save's section texts into its records all or nothing, for both editions. Each section names its key
/// and two readers over the same node: a trial into a fresh record, and the real read into the live one.
class SectionReader {
public:
    using Texts = std::vector<std::pair<std::string, std::string>>;

    template <class Record>
    void Add(std::string_view key, Record& live) {
        m_Sections.push_back({key,
                              [](const Engine::Node& node) {
                                  Record trial;
                                  Engine::ReadContext().Read(trial, node);
                              },
                              [&live](const Engine::Node& node) { Engine::ReadContext().Read(live, node); }});
    }

    /// Parses and tries every section before the first live record changes. Throws `SectionError` naming the
    /// first missing or unreadable key.
    void Read(const Texts& texts) const;

private:
    struct Section {
        std::string_view key;
        std::function<void(const Engine::Node&)> trial;
        std::function<void(const Engine::Node&)> read;
    };

    std::vector<Section> m_Sections;
};

/// The JSON text of one section record.
template <class Record>
std::string WriteSectionText(const Record& record) {
    return Engine::Json::ToJson(record);
}

}  // namespace Quorvel
