/*
 * Turns a YAML file of sounds into recipes, one per top-level key, in which each track's text
 * notation has become notes with pitches and start times. ReadRecipes checks a sound's keys, works
 * out the length of a beat and hands each track to ReadTrack, which walks the words while a
 * running clock advances. The first error throws, so a caller gets the whole list or none of it.
 */
#include "tools/generators/sounds/Recipe.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace SoundMaker {
namespace {

[[noreturn]] void FailAt(const YAML::Node& node, const std::string& reason) {
    // Mark() counts lines from zero.
    throw std::runtime_error(fmt::format("line {}: {}", node.Mark().line + 1, reason));
}

// Without this check a misspelt optional key would silently leave its default in force.
void AllowOnly(const YAML::Node& node, std::initializer_list<std::string_view> keys) {
    for (const auto& member : node) {
        if (std::ranges::find(keys, member.first.Scalar()) == keys.end()) {
            FailAt(member.first, fmt::format("unknown key \"{}\"", member.first.Scalar()));
        }
    }
}

double NumberOr(const YAML::Node& node, double absent) {
    return node ? node.as<double>() : absent;
}

/// "A4" is 440; "x", a hit without a pitch, is 0.
double HertzOf(const std::string& name, const YAML::Node& where) {
    if (name == "x") {
        return 0.0;
    }
    // The position in the string is the number of semitones above C: E is 4, F is 5, A is 9. An
    // empty name searches for '?', which is not there, so the check below stops before it calls
    // back().
    const std::size_t letter = std::string_view("C D EF G A B").find(name.empty() ? '?' : name.front());
    const std::string accidental = name.size() > 2 ? name.substr(1, name.size() - 2) : "";
    const bool isKnownAccidental = accidental.empty() || accidental == "#" || accidental == "b";
    if (letter == std::string_view::npos || !isKnownAccidental || name.back() < '0' || name.back() > '9') {
        FailAt(where, fmt::format("\"{}\" is no note", name));
    }
    const int semitone = static_cast<int>(letter) + (accidental == "#" ? 1 : 0) - (accidental == "b" ? 1 : 0);
    // The last digit is the octave. "C5" gives 440 * 2^(1 - 9/12), about 523.25.
    return 440.0 * std::exp2(name.back() - '4' + (semitone - 9) / 12.0);
}

Track ReadTrack(const YAML::Node& node, double beatSeconds) {
    AllowOnly(node, {"instrument", "notes", "step", "volume", "pan"});
    Track track{node["instrument"].as<std::string>(), NumberOr(node["volume"], 1.0), NumberOr(node["pan"], 0.0)};
    const double step = node["step"].as<double>() * beatSeconds;

    std::istringstream words(node["notes"].as<std::string>());
    // Notes from this index on are the ones "-" prolongs. A rest moves it past the last note, so
    // "-" after "." only lets time pass.
    std::size_t firstHeld = 0;
    for (std::string word; words >> word;) {
        // A bar line takes no time and does not cut a held note.
        if (word == "|") {
            continue;
        }
        if (word != "-") {
            firstHeld = track.Notes.size();
        }
        if (word != "-" && word != ".") {
            std::istringstream chord(word);
            for (std::string name; std::getline(chord, name, '+');) {
                const std::size_t glide = name.find('>');
                const double end = glide == std::string::npos ? 0.0 : HertzOf(name.substr(glide + 1), node);
                track.Notes.push_back({track.Seconds, {HertzOf(name.substr(0, glide), node), end}});
            }
        }
        // With a step of 0.5 s, "C4+E4 - ." adds 1 s to both notes and 1.5 s to the track.
        for (std::size_t held = firstHeld; held < track.Notes.size(); ++held) {
            track.Notes[held].Played.Seconds += step;
        }
        track.Seconds += step;
    }
    // Written as a negation so that a NaN step fails too.
    if (!(track.Seconds > 0.0)) {
        FailAt(node, "a track needs notes and a step above 0");
    }
    return track;
}

}  // namespace

std::vector<Recipe> ReadRecipes(const std::filesystem::path& file) {
    std::vector<Recipe> recipes;
    for (const auto& member : YAML::LoadFile(file.string())) {
        const YAML::Node& node = member.second;
        AllowOnly(node, {"loop", "peak", "room", "tempo", "tracks"});
        Recipe recipe{member.first.Scalar(), node["loop"] && node["loop"].as<bool>()};
        recipe.PeakDb = NumberOr(node["peak"], recipe.PeakDb);
        recipe.Room = NumberOr(node["room"], recipe.Room);
        for (const YAML::Node& track : node["tracks"]) {
            // A tempo of 120 makes a beat 0.5 s; without a tempo, steps are in seconds.
            recipe.Tracks.push_back(ReadTrack(track, 60.0 / NumberOr(node["tempo"], 60.0)));
        }
        // A missing "tracks" key also ends here, as the loop then has nothing to visit.
        if (recipe.Tracks.empty()) {
            FailAt(node, "a sound needs tracks");
        }
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

}  // namespace SoundMaker
