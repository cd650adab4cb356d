#pragma once

#include <string>
#include <vector>

namespace SoundMaker {

struct Note {
    double Hertz = 0.0;
    double EndHertz = 0.0;  // where the pitch has glided to when the note is let go
    double Seconds = 0.0;   // until it is let go; it may ring on
};

/// The mono samples of one note. Throws std::runtime_error for an unknown instrument.
std::vector<float> PlayNote(const std::string& instrument, const Note& note);

}  // namespace SoundMaker
