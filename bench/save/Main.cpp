// What reading the player's save costs: every section of a 2025 save whose song buckets hold 2,000 played songs,
// parsed, tried and read into the records, as a load from the backend does; and the parse of those texts alone.

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/core/reflection/Json.h"
#include "game/save/SaveGlobals.h"

namespace {

constexpr int c_Songs = 2000;
constexpr int c_Loads = 20;

// The thread's own clock, so that other programs do not count.
double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The values that a tree holds: each scalar, list and map, as a read's budget counts them.
std::size_t Values(const Engine::Node& node) {
    std::size_t values = 1;
    if (node.IsList()) {
        for (const Engine::Node& item : node.Items()) {
            values += Values(item);
        }
    } else if (node.IsMap()) {
        for (const auto& [key, member] : node.Members()) {
            values += Values(member);
        }
    }
    return values;
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

std::vector<std::pair<std::string, std::string>> PlayedSave() {
    Quorvel::SaveGlobals save;
    for (int index = 0; index < c_Songs; ++index) {
        auto song = std::make_shared<Quorvel::GameSongSavedData>();
        song->id = fmt::format("song_{:04}", index);
        song->isNew = false;
        for (Quorvel::GameSongSavedModeData& mode : song->modes) {
            mode.numLaunched = 3;
            mode.numPlayed = 2;
            mode.maxScore = 8000 + index;
            mode.bestPercent = 0.8f;
            mode.AddPlayDate(Engine::DateTime::UnixEpoch().AddDays(20000 + index));
            mode.AddPlayDate(Engine::DateTime::UnixEpoch().AddDays(20001 + index));
        }
        save.saveSongs.Add(song);
    }
    std::vector<std::pair<std::string, std::string>> texts;
    for (const std::string_view key : Quorvel::SaveGlobals::SectionKeys()) {
        texts.emplace_back(std::string(key), save.WriteSection(key));
    }
    return texts;
}

}  // namespace

int main() {
    const std::vector<std::pair<std::string, std::string>> texts = PlayedSave();
    std::size_t bytes = 0;
    for (const auto& text : texts) {
        bytes += text.second.size();
    }
    std::vector<double> times;
    for (int load = 0; load < c_Loads; ++load) {
        Quorvel::SaveGlobals save;
        const double start = ThreadMilliseconds();
        save.ReadSections(texts);
        times.push_back(ThreadMilliseconds() - start);
    }
    fmt::print("save_load_ms {:.3f}\n", Median(times));
    // The JSON parse alone, for comparison.
    std::vector<double> parses;
    for (int load = 0; load < c_Loads; ++load) {
        const double start = ThreadMilliseconds();
        for (const auto& text : texts) {
            Engine::Json::Parse(text.second);
        }
        parses.push_back(ThreadMilliseconds() - start);
    }
    fmt::print("save_parse_ms {:.3f}\n", Median(parses));
    fmt::print("save_load_bytes {}\n", bytes);
    std::size_t values = 0;
    std::size_t largest = 0;
    for (const auto& text : texts) {
        const std::size_t own = Values(Engine::Json::Parse(text.second));
        values += own;
        largest = std::max(largest, own);
    }
    fmt::print("save_load_values {}\n", values);
    fmt::print("save_largest_section_values {}\n", largest);
    return 0;
}
