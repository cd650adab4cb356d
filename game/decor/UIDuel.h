#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"

namespace Quorvel {

/// The parts of a duel display, for content to fill: the opponent's picture, name, rank, and the song. Main thread
/// only.
class UIDuel : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<UIDuel>& type);

    Engine::Ref<Engine::Image> Avatar;
    /// Listed as "Name"; the object's own name keeps that word.
    Engine::Ref<Engine::Text> PlayerName;
    Engine::Ref<Engine::Text> Rank;
    Engine::Ref<Engine::Text> Artist;
    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Friend;
};

}  // namespace Quorvel
