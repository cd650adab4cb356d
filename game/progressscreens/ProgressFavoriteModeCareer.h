#pragma once

#include <vector>

#include "engine/graphics/textures/Sprite.h"
#include "game/binding/links/LinkableString.h"
#include "game/progressscreens/FavoriteModePrefab.h"

namespace Quorvel {

/// The 2025 career tile of the player recap. The career has no data on the phone, so the tile keeps what its layout
/// shows. Main thread only.
class ProgressFavoriteModeCareer : public FavoriteModePrefab {
public:
    static void Describe(Engine::TypeBuilder<ProgressFavoriteModeCareer>& type);

    /// Does nothing.
    void DisplayData() {}

    std::vector<Engine::Ref<Engine::Sprite>> districtLogos;
    Engine::Ref<Engine::Image> districtLogo;
    Engine::Ref<Engine::Image> masteryLogo;
    Link::LinkableString districtName;
    Link::LinkableString fansNumber;
};

}  // namespace Quorvel
