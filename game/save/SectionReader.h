#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/reflection/Json.h"
#include "engine/core/reflection/JsonStream.h"
#include "game/save/SectionError.h"

namespace Quorvel {

/// Reads a save's section texts into its records all or nothing, for both editions. Each section is read into a
/// copy of its live record; only when every section has been read are the copies moved into the live records, so
/// each text is read once and a failure leaves the save as it was.
class SectionReader {
public:
    using Texts = std::vector<std::pair<std::string, std::string>>;
    using Commit = std::function<void()>;

    /// The most values (see `Engine::Json::Parse`) that the texts of one read may make together: a save comes from
    /// the backend or the disk, and its texts are outside input. A save of 2,000 played songs makes some 136,000
    /// (`./bench/run save`).
    static constexpr std::size_t c_SaveValues = 400'000;

    /// `keep` runs when the copy is moved into the live record, after every section was read: it may hand live
    /// records, which others hold, to the copy (see `KeptRecords.h`).
    template <class Record, class Keep = void (*)(Record&, Record&)>
    void Add(
        std::string_view key, Record& live, Keep keep = [](Record&, Record&) {}) {
        m_Sections.push_back({key, [&live, keep](std::string_view text, std::size_t& budget) -> Commit {
                                  auto copy = std::make_shared<Record>(live);
                                  // Straight into the copy: a tree of a large save costs more than reading it.
                                  budget -= Engine::Json::ReadInto(text, *copy, /*requireObject*/ true, budget);
                                  return [&live, copy, keep] {
                                      keep(live, *copy);
                                      live = std::move(*copy);
                                  };
                              }});
    }

    /// Parses and reads every section before the first live record changes. Throws `SectionError` naming the
    /// first missing or unreadable key; with `onlyGiven`, a section without a text is left as it is instead.
    void Read(const Texts& texts, bool onlyGiven = false) const;

private:
    struct Section {
        std::string_view key;
        std::function<Commit(std::string_view text, std::size_t& budget)> read;
    };

    std::vector<Section> m_Sections;
};

/// The JSON text of one section record.
template <class Record>
std::string WriteSectionText(const Record& record) {
    return Engine::Json::ToJson(record);
}

}  // namespace Quorvel
