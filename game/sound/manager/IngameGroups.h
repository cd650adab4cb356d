#pragma once

#include <memory>

namespace Engine::Audio {
class ChannelGroup;
}

namespace Quorvel {

/// The channel groups of a game's own sounds, "mics" and "song", on the main mixer; a pause of the game stops both.
/// The sound-engine managers of both editions keep one. Main thread only.
struct IngameGroups {
    void Create();
    void SetPaused(bool paused) const;

    std::shared_ptr<Engine::Audio::ChannelGroup> Mics;
    std::shared_ptr<Engine::Audio::ChannelGroup> Song;
};

}  // namespace Quorvel
