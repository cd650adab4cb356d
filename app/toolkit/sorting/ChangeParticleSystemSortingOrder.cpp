/*
 * Copies the sorting place worked out by the base class to particle renderers. Layer name and
 * packed order are read once and then written alike to each renderer chosen by m_ApplyOnChildren.
 */
#include "app/toolkit/sorting/ChangeParticleSystemSortingOrder.h"

#include "engine/graphics/effects/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"

namespace QBGame::UI::Utils {
namespace {

const Engine::Registered<ChangeParticleSystemSortingOrder> c_ChangeParticleSystemSortingOrderType;

}  // namespace

void ChangeParticleSystemSortingOrder::Describe(Engine::TypeBuilder<ChangeParticleSystemSortingOrder>& /*type*/) {}

void ChangeParticleSystemSortingOrder::ApplySortingLayer() {
    const std::string layerName = GetEngineSortingLayer();
    const int packed = GetEngineSortingOrder();
    const auto apply = [&](Engine::ParticleSystemRenderer& renderer) {
        renderer.SetSortingLayerName(layerName);
        renderer.SetSortingOrder(packed);
    };
    if (!m_ApplyOnChildren) {
        // With the children option off, an object without a particle renderer is left as it is;
        // its children are not tried instead.
        if (const auto renderer = GetGameObject()->GetComponent<Engine::ParticleSystemRenderer>()) {
            apply(*renderer);
        }
        return;
    }
    for (const auto& renderer : GetGameObject()->GetComponentsInChildren<Engine::ParticleSystemRenderer>(false)) {
        apply(*renderer);
    }
}

}  // namespace QBGame::UI::Utils
