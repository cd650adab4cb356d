// The chart side of a catalogue song: annotation layers, challenge and passage lists, duration and beats.

#include <pugixml.hpp>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/log/Log.h"
#include "engine/core/math/Mathf.h"
#include "game/config/GameConfig.h"
#include "game/config/zr2024/GameConfig.h"
#include "game/songs/GameSong.h"

namespace Quorvel {
namespace {

/// A time as the invariant culture reads it: sign, exponent, thousands separators and blanks allowed.
std::optional<float> ParseSeconds(const std::string& text) {
    // Commas are dropped before parsing, so "1,234.5" reads as 1234.5 and "1,5" as 15.
    std::string cleaned;
    for (const char c : text) {
        if (c != ',') {
            cleaned += c;
        }
    }
    const std::size_t first = cleaned.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t last = cleaned.find_last_not_of(" \t\r\n");
    cleaned = cleaned.substr(first, last - first + 1);
    const char* begin = cleaned.c_str();
    char* end = nullptr;
    // strtof sets errno only on a failure and never resets it, so an old ERANGE left here would
    // make a good number look out of range.
    errno = 0;
    const float value = std::strtof(begin, &end);
    // Four kinds of text are refused: no number at the start, something left after it ("12s"), a
    // value outside the range of float, and "inf" or "nan", which strtof itself accepts.
    if (end == begin || *end != '\0' || errno == ERANGE || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Each edition has its own config object. While that object is absent the offset is 0, so times
// are still rounded but not shifted.
float AnnotationOffset(Engine::Edition edition) {
    if (edition == Engine::Edition::ZR2024) {
        const Engine::Ref<ZR2024::GameConfig> config = ZR2024::GameConfig::Instance();
        return config ? config->AnnotationOffset : 0.0f;
    }
    const Engine::Ref<GameConfig> config = GameConfig::Instance();
    return config ? config->AnnotationOffset : 0.0f;
}

/// The selection path of a layer's intervals. Quotes in the layer or prefix cannot close the literal: such a query
/// matches nothing.
std::optional<std::string> SelectionPath(const std::string& layer, const std::optional<std::string>& prefix) {
    if (layer.find('"') != std::string::npos || (prefix && prefix->find('"') != std::string::npos)) {
        return std::nullopt;
    }
    std::string path = "/AnnotationFile/IntervalLayer[@name=\"" + layer + "\"]/Interval";
    // Layer "structure" with prefix "refrain" ends in Interval[starts-with(@value, "refrain")]. An
    // empty prefix adds a test that holds for every interval, so it selects the same nodes as no
    // prefix.
    if (prefix) {
        path += "[starts-with(@value, \"" + *prefix + "\")]";
    }
    return path;
}

// Parses the whole chart and copies out the attributes of the matching intervals. `readable` tells
// a chart that could not be parsed from one that has no match: both give an empty list, but
// QueryNodes may keep only the second.
std::vector<AnnotationNode> Select(const std::string& text, const std::string& layer,
                                   const std::optional<std::string>& prefix, const std::string& songId,
                                   bool& readable) {
    readable = false;
    std::vector<AnnotationNode> nodes;
    if (text.empty()) {
        Engine::Log::Error("The chart of " + songId + " is missing or empty");
        return nodes;
    }
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        Engine::Log::Error("The chart of " + songId + " cannot be read : " + parsed.description() + " at " +
                           std::to_string(parsed.offset));
        return nodes;
    }
    readable = true;
    const std::optional<std::string> path = SelectionPath(layer, prefix);
    if (!path) {
        return nodes;
    }
    try {
        for (const pugi::xpath_node& found : document.select_nodes(path->c_str())) {
            // Names and values are copied into strings because the document that owns them is
            // destroyed when this function returns.
            AnnotationNode node;
            for (const pugi::xml_attribute& attribute : found.node().attributes()) {
                node.attributes.emplace_back(attribute.name(), attribute.value());
            }
            nodes.push_back(std::move(node));
        }
    } catch (const pugi::xpath_exception& failure) {
        Engine::Log::Error(std::string("The chart query failed : ") + failure.what());
    }
    return nodes;
}

}  // namespace

// Emptiness is the mark for "not loaded", so a chart that was missing is looked for again on the
// next call, and one downloaded in the meantime is found.
const std::string& GameSong::Qvla() {
    if (qvla.empty()) {
        qvla = LoadAssetText(GetAssetPath(AssetType::Qvla));
    }
    return qvla;
}

const std::string& GameSong::QvlaFeat() {
    if (qvlafeat.empty()) {
        qvlafeat = LoadAssetText(GetAssetPath(AssetType::QvlaFeat));
    }
    return qvlafeat;
}

// The one road from a layer name to its nodes. With a cache, the answer comes from the cache or
// from the chart text kept in the song; without one, the file is loaded and parsed on every call
// and nothing is kept.
std::vector<AnnotationNode> GameSong::QueryNodes(AssetType type, const std::string& layer,
                                                 const std::optional<std::string>& prefix, NodeCache* cache) {
    // The optional prefix is part of the key, so no prefix and an empty prefix are two entries
    // even though they select the same intervals.
    const NodeCache::key_type key(layer, prefix);
    if (cache) {
        const auto cached = cache->find(key);
        if (cached != cache->end()) {
            return cached->second;
        }
    }
    std::string text;
    if (!cache) {
        text = LoadAssetText(GetAssetPath(type));
    } else {
        text = type == AssetType::QvlaFeat ? QvlaFeat() : Qvla();
    }
    bool readable = false;
    std::vector<AnnotationNode> nodes = Select(text, layer, prefix, SongId(), readable);
    // An unreadable chart must not be stored: its empty answer would go on hiding the real one
    // after the file arrives.
    if (cache && readable) {
        cache->emplace(key, nodes);
    }
    return nodes;
}

std::vector<AnnotationNode> GameSong::GetQvlaNodes(const std::string& layer, const std::optional<std::string>& prefix) {
    return QueryNodes(AssetType::Qvla, layer, prefix, &qvlanodes);
}

std::vector<AnnotationNode> GameSong::GetQvlaFeatNodes(const std::string& layer,
                                                       const std::optional<std::string>& prefix) {
    return QueryNodes(AssetType::QvlaFeat, layer, prefix, &qvlafeatnodes);
}

// Passes no cache, so each call reads the file again. The interval lists built on it keep their
// own results instead.
std::vector<AnnotationNode> GameSong::GetLayerNodes(AssetType type, const std::string& layer,
                                                    const std::optional<std::string>& prefix) {
    return QueryNodes(type, layer, prefix, nullptr);
}

// Gives the time as written, without offset, rounding or lower limit. A missing attribute and
// unreadable text both give 0.
float GameSong::GetTime(const AnnotationNode& node, const std::string& attribute) {
    const std::optional<std::string> text = node.Attribute(attribute);
    if (!text) {
        return 0.0f;
    }
    return ParseSeconds(*text).value_or(0.0f);
}

float GameSong::GetRoundedTime(const AnnotationNode& node, const std::string& attribute) const {
    const std::optional<std::string> text = node.Attribute(attribute);
    if (!text) {
        return 0.0f;
    }
    const std::optional<float> seconds = ParseSeconds(*text);
    if (!seconds) {
        return 0.0f;
    }
    const float sum = AnnotationOffset(GetEdition()) + *seconds;
    const float rounded = Engine::Mathf::RoundHalfEven(sum);
    // A time before the song's start means its start.
    return rounded < 0.0f ? 0.0f : rounded;
}

// Appends to the list and does not clear it; RemarkablePassages relies on this to join two
// selections.
void GameSong::GetInterval(const std::string& layer, const std::string& prefix, std::vector<Engine::Vector2>& list) {
    for (const AnnotationNode& node : GetLayerNodes(AssetType::Qvla, layer, prefix)) {
        list.emplace_back(GetRoundedTime(node, "t1"), GetRoundedTime(node, "t2"));
    }
}

void GameSong::GetExactInterval(const std::string& layer, const std::string& prefix,
                                std::vector<Engine::Vector2>& list) {
    for (const AnnotationNode& node : GetLayerNodes(AssetType::Qvla, layer, prefix)) {
        list.emplace_back(GetTime(node, "t1"), GetTime(node, "t2"));
    }
}

// Built on the first call and kept from then on. The layer depends on the edition, "challenge" for
// 2024 and "practice" for 2025, but both take exact times, x being the start and y the end.
const std::vector<Engine::Vector2>& GameSong::Challenges() {
    if (challenges) {
        return *challenges;
    }
    challenges.emplace();
    if (GetEdition() == Engine::Edition::ZR2024) {
        GetExactInterval("challenge", "", *challenges);
        return *challenges;
    }
    for (const AnnotationNode& node : GetQvlaNodes("practice", std::string())) {
        challenges->emplace_back(GetTime(node, "t1"), GetTime(node, "t2"));
    }
    return *challenges;
}

const std::vector<Engine::Vector2>& GameSong::ChorusList() {
    if (!chorusList) {
        chorusList.emplace();
        GetInterval("structure", "refrain", *chorusList);
    }
    return *chorusList;
}

const std::vector<Engine::Vector2>& GameSong::Refrains() {
    if (!refrains) {
        refrains.emplace();
        GetInterval("structure", "refrain", *refrains);
    }
    return *refrains;
}

const std::vector<Engine::Vector2>& GameSong::RemarkablePassages() {
    if (!remarkablePassages) {
        remarkablePassages.emplace();
        // All vibrato passages come before all syncope passages, so the list as a whole is not
        // ordered by time.
        GetInterval("passages", "vibrato", *remarkablePassages);
        GetInterval("passages", "syncope", *remarkablePassages);
    }
    return *remarkablePassages;
}

// Takes the end of the last interval in the "pages" layer as the end of the song, and can only
// raise the duration: with 180 held and a last page ending at 183.6, no offset gives 184, while an
// end at 170 leaves 180.
void GameSong::ComputeDuration() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        std::vector<Engine::Vector2> pages;
        GetInterval("pages", "", pages);
        if (!pages.empty()) {
            _durationInSeconds = std::max(_durationInSeconds, pages.back().y);
        }
        return;
    }
    const std::vector<AnnotationNode> pages = GetQvlaNodes("pages", std::nullopt);
    const float end = pages.empty() ? 0.0f : GetRoundedTime(pages.back(), "t2");
    _durationInSeconds = std::max(_durationInSeconds, end);
}

// The return value is the best duration known now. `onDuration` is called only when this call
// starts a download of the chart; with the chart already on disk, the return value is the whole
// answer.
float GameSong::GetDurationInSeconds(std::function<void(float, const std::string&)> onDuration) {
    if (_durationInSeconds > 0.0f && IsAssetExist(AssetType::Qvla)) {
        return _durationInSeconds;
    }
    if (Sub) {
        const Engine::Ref<GameSong> self = this;
        const auto arrived = [self, onDuration](const QuorvelDownloadHandler::Downloaded& result) {
            if (!self) {
                return;
            }
            const std::string* file = std::get_if<std::string>(&result);
            if (file && !file->empty()) {
                self->ComputeDuration();
            }
            // The caller is told even when the download brought no file, and then gets the
            // duration held so far.
            if (onDuration) {
                onDuration(self->_durationInSeconds, self->SongId());
            }
        };
        const std::optional<std::string> path = GetFile(AssetType::Qvla, arrived);
        // No path means that no file can be had at this moment, and an empty one that a download
        // has started. In both cases there is no chart to measure yet.
        if (!path || path->empty()) {
            return _durationInSeconds;
        }
    }
    ComputeDuration();
    return _durationInSeconds;
}

// The text and the nodes taken from it go together; nodes left behind would keep answering for the
// deleted chart. Other asset types leave here before anything is deleted.
void GameSong::ClearQVLA(AssetType type) {
    if (type == AssetType::Qvla) {
        qvla.clear();
        qvlanodes.clear();
    } else if (type == AssetType::QvlaFeat) {
        qvlafeat.clear();
        qvlafeatnodes.clear();
    } else {
        return;
    }
    DeleteFile(type);
}

// The first call only constructs the beats. A later call runs Init on the same object, unless it
// reports itself invalid.
void GameSong::InitBeats() {
    if (!m_SongBeats) {
        m_SongBeats = std::make_unique<SongBeats>(*this);
        return;
    }
    if (!m_SongBeats->Invalid()) {
        m_SongBeats->Init();
    }
}

// Creates the beats when needed, as TryGetBPM does, so neither depends on an earlier InitBeats.
bool GameSong::TryRaiseBeatEvent(float time, Event::GameEvent* beatEvent) {
    if (!m_SongBeats) {
        m_SongBeats = std::make_unique<SongBeats>(*this);
    }
    return m_SongBeats->TryRaiseEvent(time, beatEvent);
}

bool GameSong::TryGetBPM(float time, float& value) {
    if (!m_SongBeats) {
        m_SongBeats = std::make_unique<SongBeats>(*this);
    }
    return m_SongBeats->TryGetBPM(time, value);
}

}  // namespace Quorvel
