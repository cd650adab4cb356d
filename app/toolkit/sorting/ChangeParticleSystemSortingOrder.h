#pragma once

#include "app/toolkit/sorting/ChangeSortingLayer.h"

namespace QBGame::UI::Utils {

/// Gives the particle renderer of its object, or those of its active children, the worked-out place, so that effects
/// draw among the UI.
class ChangeParticleSystemSortingOrder : public ChangeSortingLayer {
public:
    static void Describe(Engine::TypeBuilder<ChangeParticleSystemSortingOrder>& type);

    void ApplySortingLayer() override;
};

}  // namespace QBGame::UI::Utils
