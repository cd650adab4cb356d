#pragma once

#include <cstdint>

namespace Quorvel {

/// Where loading and saving the player's save stand. The same numbers in both editions.
enum class SaveState { NotLoaded = 0, Loading = 1, Loaded = 2, Saving = 3, Saved = 4, Corrupted = 5, Disabled = 6 };

/// A finished write leaves `Saved`; the save in memory is the player's all the same, so screens count it as loaded.
inline bool IsSaveLoaded(SaveState state) {
    return state == SaveState::Loaded || state == SaveState::Saved;
}

/// The outcome of a load. The phone's store only ever reports `OK`.
enum class LoadReturnCode {
    OK = 0,
    DOES_NOT_EXIST = 1,
    CONFLICT_CORE = 2,
    CONFLICT_SHAREDWRITABLE = 3,
    CORRUPTED = 4,
    TOO_RECENT = 5,
    UNKNOWN = 6,
};

enum class SaveReturnCode { OK = 0, DISABLED = 1, NOT_ENOUGH_SPACE = 2, UNKNOWN = 3 };

/// Flags naming the changed parts of a save.
enum class SaveStatus : std::uint32_t {
    NothingChanged = 0,
    CoreChanged = 1,
    SongsChanged0 = 2,
    SongsChanged1 = 4,
    SongsChanged2 = 8,
    SongsChanged3 = 16,
    SongsChanged4 = 32,
    AvatarsChanged = 64,
    ReadableChanged = 128,
    WritableChanged = 256,
    PlayfabNeedSave = 512,
    PlatformNeedSave = 1024,
    IdentityChanged = 2048,
};

struct SaveStatusExtensions {
    /// True when every bit of `flag` is set in `status`, so `NothingChanged` is set in any status.
    static bool IsSet(SaveStatus status, SaveStatus flag) {
        const auto bits = static_cast<std::uint32_t>(flag);
        return (static_cast<std::uint32_t>(status) & bits) == bits;
    }
};

}  // namespace Quorvel

namespace Quorvel::ZR2024 {

enum class LoadReturnCode {
    OK = 0,
    DOES_NOT_EXIST = 1,
    CONFLICT_CORE = 2,
    CONFLICT_SHAREDWRITABLE = 3,
    CORRUPTED = 4,
    CLOUDSAVE_FOUND = 5,
    NEWER_VERSION = 6,
    UNKNOWN = 7,
};

enum class SaveReturnCode { OK = 0, NOT_ENOUGH_SPACE = 1, UNKNOWN = 2 };

enum class SaveStatus : std::uint32_t {
    NothingChanged = 0,
    CoreChanged = 1,
    SongsChanged = 2,
    AvatarsChanged = 4,
    ReadableChanged = 8,
    WritableChanged = 16,
    PlayfabNeedSave = 32,
    PlatformNeedSave = 64,
    IdentityChanged = 128,
};

struct SaveStatusExtensions {
    static bool IsSet(SaveStatus status, SaveStatus flag) {
        const auto bits = static_cast<std::uint32_t>(flag);
        return (static_cast<std::uint32_t>(status) & bits) == bits;
    }
};

}  // namespace Quorvel::ZR2024
