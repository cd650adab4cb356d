#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Quorvel {
class AvatarItem;
}

namespace Quorvel::ZR2024 {

/// Shows the pictures of the 2024 guest profiles in a row of avatar items: item i shows the guest who plays as
/// player i + 2, the first player being the main profile; items beyond the players are hidden. Main thread only.
class PlayersHelper : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PlayersHelper>& type);

    void Init();

    std::vector<Engine::Ref<Quorvel::AvatarItem>> guestsAvatars;
};

}  // namespace Quorvel::ZR2024
