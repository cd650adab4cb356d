#pragma once

#include "app/template/collectables/ECollectableType.h"
#include "app/template/movers/UIMover.h"
#include "engine/ui/graphics/Image.h"

namespace QBGame::UI {

/// A flying icon of a collectable type, on the canvas of the collect animations. A flight cut short by its
/// destruction, as by a scene change, still ends: its callback hears that it was destroyed.
class UICollectableMover : public UIMover {
public:
    Const::ECollectableType Type() const { return m_Type; }
    /// Also shows the type's icon.
    void SetType(Const::ECollectableType type);

protected:
    void FindCanvas() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> m_Icon;
    Const::ECollectableType m_Type = Const::ECollectableType::Count;
};

}  // namespace QBGame::UI
