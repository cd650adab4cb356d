/*
 * Declares the 2024 line's game-wide settings as one mutable Values object with thin static
 * accessors over it. Get hands out a reference, so callers can read and change any value directly,
 * and the accessors see the change at once.
 */
#pragma once

#include <optional>

#include "app/globals/Skus.h"
#include "engine/core/device/Device.h"

namespace ZR2024::QBGame {

/// The game-wide values of the 2024 line: profiles and looks instead of avatars, its own SKUs and languages, and the
/// console platform it names. Process-wide. Main thread only.
class GameGlobals {
public:
    // The initial values hold from process start until someone writes through Get; choosing an
    // edition again doesn't by itself restore them.
    struct Values {
        int NumMaxGlobalPlayers = 4;
        int NumMaxPlayers = 4;
        int MAXPROFILES = 7;
        int MAXLOOKS = 5;
        bool IsAutoAssign = false;
        int NumPreviousAssignedPlayers = 0;
        int numHumanPlayers = 0;
        int numBots = 0;
        Skus CurrentSku = Skus::Base;
        bool CrossPlay = true;
        bool IsFeat1P = false;
        bool ResetAvatarSelection = true;
        // Empty until PitchMedium is first asked for, then its cached result.
        std::optional<int> pitchMedium;
        int PitchMin = 34;
        int PitchMax = 83;
        int NoteHeight = 5;
        bool bTitlePassed = false;
    };

    static Values& Get();

    static int NumHumanPlayers() { return Get().numHumanPlayers; }
    static void SetNumHumanPlayers(int count) { Get().numHumanPlayers = count; }
    static int NumBots() { return Get().numBots; }
    static void SetNumBots(int count) { Get().numBots = count; }
    // Summed on each call, so it can't drift from the two counts.
    static int NumTotalPlayers() { return Get().numHumanPlayers + Get().numBots; }

    static bool IsSamePlatformGroup(Engine::RuntimePlatform platform);
    static Platform GetPlatform();
    static Language GetSystemLanguage();
    static GameModes ConvertStringToMode(const std::string& text);
    static int PitchMedium();
    // The distance between the limits, 83 - 34 = 49 by default, not the count of pitches, which
    // would be 50 with both ends included.
    static int PitchRange() { return Get().PitchMax - Get().PitchMin; }
};

}  // namespace ZR2024::QBGame
