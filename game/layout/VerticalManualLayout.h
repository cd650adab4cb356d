#pragma once

#include "game/layout/ManualLayout.h"

namespace Quorvel {

/// A column from top to bottom: every slot keeps the first one's left edge.
class VerticalManualLayout : public ManualLayout {
public:
    static void Describe(Engine::TypeBuilder<VerticalManualLayout>& type);

    Engine::Rect GetSlotRect(int index, Engine::Vector2 size) override;
};

}  // namespace Quorvel
