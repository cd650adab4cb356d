#pragma once

#include <cstdint>

namespace Quorvel {

/// A remarkable passage of a song and what makes it so. Nothing in the app makes one yet.
struct GameSongNotableSection {
    enum class NotableSectionType : std::int32_t {
        Endurance = 0,
        Precision = 1,
        Speed = 2,
        Long = 3,
        Tessiture = 4,
        Emotion = 5,
    };

    GameSongNotableSection(NotableSectionType sectionType, float start, float end)
        : type(sectionType), startTime(start), endTime(end) {}

    NotableSectionType type = NotableSectionType::Endurance;
    float startTime = 0.0f;  // seconds
    float endTime = 0.0f;    // seconds
};

}  // namespace Quorvel
