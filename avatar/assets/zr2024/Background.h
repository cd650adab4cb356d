#pragma once

#include <cstdint>

namespace Quorvel::ZR2024 {

/// The rooms that a 2024 song is sung in.
enum class Background : std::int32_t {
    SingingRoom = 0,
    SoundLab = 1,
    OpenMicCafe = 2,
    OpenMicPub = 3,
    RecordStore = 4,
    ZRMA = 5,
    HomeStudio = 6,
    RecordingBoothQuorRecords = 7,
    RecordingBoothStore = 8,
    OpenMicMotel = 9,
    Count = 10,
};

/// The kind of room, which picks its set of props.
enum class BackgroundType : std::int32_t {
    ZRMA = 0,
    SD = 1,
    RECORDING = 2,
};

}  // namespace Quorvel::ZR2024
