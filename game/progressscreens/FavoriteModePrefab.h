#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Image.h"

namespace Quorvel {

/// The base of the favourite-mode tiles that the player recap makes from templates: the mastery that the tile's icon
/// shows. A 2025 tile names it by id, a 2024 tile by the mastery's `Info` name. The tiles render once, when made.
/// Main thread only.
class FavoriteModePrefab : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<FavoriteModePrefab>& type);

    /// 2025: the id of the mode mastery.
    std::int32_t masteryId = 0;
    /// 2024: the `Info` name of the mastery.
    std::string LinkedMastery;

protected:
    /// Shows the tile's mastery on the icon at its saved level; an unknown mastery leaves the icon as it is. A 2024
    /// level past the icons takes the first icon when `firstIconPastTheEnd`, else leaves the icon too.
    void RenderMasteryIcon(Engine::Image* icon, bool firstIconPastTheEnd = true) const;
};

}  // namespace Quorvel
