#pragma once

#include <string>
#include <vector>

namespace QBGame {

/// One interval of a song annotation layer: its start and end in seconds and its value.
struct Interval {
    double T1 = 0.0;
    double T2 = 0.0;
    std::string Value;
};

/// A named layer of intervals of a song annotation file.
struct IntervalLayer {
    std::vector<QBGame::Interval> Interval;
    std::string Datatype;
    std::string Name;
};

/// The layers of a song annotation file, as the file holds them.
struct QVLASongData {
    std::vector<QBGame::IntervalLayer> IntervalLayer;
    double Version = 0.0;
};

}  // namespace QBGame
