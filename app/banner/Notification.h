#pragma once

#include <string>

#include "app/states/AppStateKeys.h"
#include "engine/core/object/Ref.h"

namespace Engine {
class Sprite;
}

namespace QBGame {

enum class ENotif { Common, Song, Count };

/// What the banner shows: a title, a text and a picture. Plain records, copied into the manager's queue.
struct Notification {
    virtual ~Notification() = default;

    ENotif Type = ENotif::Common;
    std::string Title;
    std::string Text;
    Engine::Ref<Engine::Sprite> Sprite;
};

/// A notification that opens a screen when the banner is tapped; `Count` opens none.
struct CommonNotification : Notification {
    CommonNotification() { Type = ENotif::Common; }

    EAppState AppState = EAppState::Count;
};

/// A notification about a moment of a song.
struct SongNotification : Notification {
    SongNotification() { Type = ENotif::Song; }

    int SongId = 0;
    float TimeStamp = 0.0f;
};

}  // namespace QBGame
