#pragma once

namespace Quorvel {

/// Which pieces of online information have arrived, one bit each. The facade and a few managers set them; nothing
/// reads them back but the logs and the tests.
enum class RetrievedInfosStatusEnum : int {
    Nothing = 0,
    ServerInfos = 1,
    HighScores = 2,
    CdnSongs = 4,
    HappyHours = 8,
    Seasons = 16,
    StageState = 32,
    ServerTime = 128
};

constexpr RetrievedInfosStatusEnum operator|(RetrievedInfosStatusEnum left, RetrievedInfosStatusEnum right) {
    return static_cast<RetrievedInfosStatusEnum>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr RetrievedInfosStatusEnum operator&(RetrievedInfosStatusEnum left, RetrievedInfosStatusEnum right) {
    return static_cast<RetrievedInfosStatusEnum>(static_cast<int>(left) & static_cast<int>(right));
}

constexpr RetrievedInfosStatusEnum operator~(RetrievedInfosStatusEnum flags) {
    return static_cast<RetrievedInfosStatusEnum>(~static_cast<int>(flags));
}

constexpr bool HasFlag(RetrievedInfosStatusEnum flags, RetrievedInfosStatusEnum flag) {
    return (flags & flag) == flag;
}

}  // namespace Quorvel
