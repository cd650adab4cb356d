#pragma once

#include "engine/core/object/Edition.h"
#include "framework/object/ReferenceKey.h"

namespace QBGame {

/// The keys of the screens. The name of a key is also the name of its screen's layout.
enum class EAppState {
    MainMenu,
    WaitingPlay,
    Settings,
    Credits,
    Game,
    FirstLoginTutorial,
    FirstLoginPopup,
    Home,
    HomeMenuPopup,
    SettingsScreen,
    Store,
    Tutorial,
    AppDescription,
    LinkingTutorial,
    IssueTutorial,
    AvatarCustomizationTutorial,
    AvatarCustomization,
    AvatarCustomizationDebug,
    AvatarCustomizationProfiles,
    AvatarCustomizationLooks,
    AvatarCustomizationRename,
    Stats,
    StatsSharingPopup,
    ClipGallery,
    Playlists,
    PlaylistEditor,
    SongList,
    EditingBooth,
    LeaderBoardScreen,
    SeasonScreen,
    MasteriesScreen,
    SplashScreen,
    TestNotifications,
    PlayfabConnection,
    PlayfabSynchronization,
    LiteNetPairing,
    PairingTutorial,
    PlayfabSyncTutorial,
    LitenetAutoConnection,
    TestApp,
    DeviceID,
    Count,  // no screen
};

/// The flow states of the screen sub-machine. Wait has no state.
enum class EGameState { Loading, Unloading, Wait, Play, End, MicrophoneScreen, Count };

/// The pop-ups. PopUp has no state (the message pop-ups are keyed by text) and 4 keys nothing.
enum class ECommonState { Pause = 0, Error = 1, Info = 2, PopUp = 3, RateGame = 5, Win = 6, Lose = 7, Count = 8 };

enum class EPopUpButton { Cancel, Retry, Validate, Close, NextLevel, Home, Count };

/// The asset packages.
enum class EBundle { Common, UI, QVStreamingAssets, Count };

/// Where a line starts on its first load of the menu map.
enum class EStartState { Game, QvSplashScreen, Home };

enum class ESubFsm { Game };

/// What states leave for each other in the exchange table.
enum class EStateExchange {
    AppState,             // EAppState
    LevelToLoad,          // int: a row of the level-design sheet; -1 is the menu map
    StateToLoad,          // EAppState
    BackButtonLoading,    // bool
    CreditsPartnersOnly,  // bool
    PreCreditsState,      // EAppState; Count is none
    NewProfile,           // bool
    NewLook,              // bool
    DeleteNewLook,        // bool
    Count,
};

/// The search roots of the finder.
enum class ERoot { Game, Canvas };

/// Both editions' states live in one machine and their values in one table, so every key of these enumerations
/// carries the edition of the line that uses it: a 2024 key never finds a 2025 state.
template <class E>
ZADidaz::ReferenceKey AppKey(E value, Engine::Edition edition) {
    return ZADidaz::EditionKey(value, edition);
}

}  // namespace QBGame
