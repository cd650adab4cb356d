#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"
#include "game/onlinedisplays/TitleNewsItem.h"

namespace Quorvel {

/// One news item: its title, its date in the device's local time and the current culture's short date, and its body.
/// Main thread only.
class IndividualNews : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<IndividualNews>& type);

    void Fill(const TitleNewsItem& news);

    Engine::Ref<Engine::Text> Title;
    Engine::Ref<Engine::Text> Date;
    Engine::Ref<Engine::Text> Body;
};

}  // namespace Quorvel
