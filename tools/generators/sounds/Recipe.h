#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/generators/sounds/Instruments.h"

namespace SoundMaker {

struct PlacedNote {
    double Start;  // seconds
    Note Played;
};

struct Track {
    std::string Instrument;
    double Volume = 1.0;
    double Pan = 0.0;
    double Seconds = 0.0;
    std::vector<PlacedNote> Notes;
};

/// How one sound is made. docs/audio.md describes the files.
struct Recipe {
    std::string File;  // below the content root
    bool Loop = false;
    double PeakDb = -12.0;
    double Room = 0.15;  // the level of the reverb
    std::vector<Track> Tracks;
};

/// Throws std::exception for an unknown key or a note that cannot be read.
std::vector<Recipe> ReadRecipes(const std::filesystem::path& file);

}  // namespace SoundMaker
