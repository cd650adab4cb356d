#pragma once

#include "app/template/collectables/ECollectableType.h"
#include "framework/object/QBBehaviour.h"

namespace QBGame::Gameplay {

/// A collectable placed in a level. It declares its quantity to the level before the first frame; taking it adds the
/// quantity to the level's counter and to the inventory, with icons flying there when the animation is on, and
/// removes it. The level's gameplay takes it. Main thread only.
class Collectable : public ZADidaz::QBBehaviour {
public:
    static constexpr int c_NoCount = -1;

    static void Describe(Engine::TypeBuilder<Collectable>& type);

    void AddToLevel();
    void Collect();

    Const::ECollectableType Type = Const::ECollectableType::Count;
    double Quantity = 1.0;
    bool PlayCollectAnim = true;
    bool Spread = true;
    /// Icons that fly; 0 or less means the whole part of the quantity.
    int NumberOfCollectable = c_NoCount;

protected:
    void Start() override;
};

}  // namespace QBGame::Gameplay
