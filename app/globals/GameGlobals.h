#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/globals/ObjectType.h"
#include "app/globals/Skus.h"
#include "engine/core/crypto/Guid.h"
#include "engine/core/device/Device.h"
#include "engine/core/object/Routine.h"

namespace Engine {
class Animator;
class SpriteRenderer;
class Texture2D;
struct Rect;
}  // namespace Engine

namespace QBGame {

/// The game-wide values that the 2025 line's game code shares, and a few helpers. Process-wide; a test resets them
/// with the process state. Main thread only.
class GameGlobals {
public:
    static constexpr int MAX_PLAYERS_AMOUNT = 4;
    static constexpr int MAX_AVATARS_AMOUNT = 10;

    /// The values, as the game code reads and writes them.
    struct Values {
        int NumMaxGlobalPlayers = 4;
        bool IsAutoAssign = false;
        int NumPreviousAssignedPlayers = 0;
        int numHumanPlayers = 0;
        int numBots = 0;
        Skus CurrentSku = Skus::Base;
        bool CrossPlay = true;
        bool IsFeat1P = false;
        bool ResetAvatarSelection = true;
        bool JustLaunchedMainMenu = true;
        bool JustLaunchedNewSaveMainMenu = false;
        std::optional<int> pitchMedium;
        int PitchMin = 34;
        int PitchMax = 83;
        int NoteHeight = 5;
        bool isSingingClassPlayed = false;
        std::string singingClassID;
        std::vector<Engine::Ref<ObjectType>> objectTypeList;
        Engine::Guid SessionGuid{};
    };

    static Values& Get();

    static int NumHumanPlayers() { return Get().numHumanPlayers; }
    static void SetNumHumanPlayers(int count) { Get().numHumanPlayers = count; }
    static int NumBots() { return Get().numBots; }
    static void SetNumBots(int count) { Get().numBots = count; }
    static int NumTotalPlayers() { return Get().numHumanPlayers + Get().numBots; }
    static Skus CurrentSku() { return Get().CurrentSku; }
    static void SetCurrentSku(Skus sku) { Get().CurrentSku = sku; }
    static const Engine::Guid& SessionGuid() { return Get().SessionGuid; }
    static void SetSessionGuid(const Engine::Guid& guid) { Get().SessionGuid = guid; }

    /// PS4 goes with PS5, Xbox Series with Xbox One; any other platform only with itself.
    static bool IsSamePlatformGroup(Engine::RuntimePlatform platform);
    /// German, French, Italian, Japanese, Polish and Spanish phones get their language; the others English.
    static Language GetSystemLanguage();
    /// A sprite cut from the texture, covering the same world size as the renderer's former sprite.
    static void ScaleSprite(Engine::SpriteRenderer& renderer, Engine::Texture2D& texture, const Engine::Rect& rect);
    /// Seconds of the first clip of the animator's controller whose name contains the text; 0 without one.
    static float GetStateLength(const Engine::Animator& animator, const std::string& clipName);
    /// The first mode, in enumeration order, whose name occurs in the text; Classic without one.
    static GameModes ConvertStringToMode(const std::string& text);
    /// Whether a song of the 2025 catalogue has a launch in the player's save; false without a catalogue.
    static bool IsLaunchedOnce();
    /// The middle of the pitch range, rounded halves to even, computed once.
    static int PitchMedium();
    static int PitchRange() { return Get().PitchMax - Get().PitchMin; }
    /// Loads the object types of the content labelled "InGame_ObjectTypes", which are there from the next frame on; a
    /// failed load keeps the former list.
    static void LoadObjectTypes();
    /// Null when no loaded type has that exact name.
    static Engine::Ref<ObjectType> GetObjectType(const std::string& typeName);
    /// Waits that many seconds of game time.
    static Engine::Routine Pause(float seconds);
};

}  // namespace QBGame
