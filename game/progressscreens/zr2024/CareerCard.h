#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/progressscreens/FavoriteModePrefab.h"

namespace Quorvel::ZR2024 {

/// The 2024 career tile of the player recap: the icon of its mastery at the saved level. Main thread only.
class CareerCard : public FavoriteModePrefab {
public:
    static void Describe(Engine::TypeBuilder<CareerCard>& type);

    /// `level` is not used.
    void RenderData(int level);

    Engine::Ref<Engine::Image> MasteryIcon;
};

}  // namespace Quorvel::ZR2024
