#pragma once

namespace ZADidaz {

/// Who plays a user context. Count stands for no type where one is optional.
enum class EPlayerType {
    Human = 0,
    LocalAI = 1,
    NetworkableAI = 2,
    Simulation = 3,
    Replay = 4,
    Network = 5,
    Count = 6
};

enum class EDifficulty { Easy = 0, Medium = 1, Hard = 2, Count = 3 };

}  // namespace ZADidaz
