#pragma once

#include "game/layout/ManualLayout.h"

namespace Quorvel {

/// A row from left to right: every slot keeps the first one's top edge.
class HorizontalManualLayout : public ManualLayout {
public:
    static void Describe(Engine::TypeBuilder<HorizontalManualLayout>& type);

    Engine::Rect GetSlotRect(int index, Engine::Vector2 size) override;
};

}  // namespace Quorvel
