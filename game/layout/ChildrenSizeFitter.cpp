/*
 * Feeds the inherited `Fit` with the direct children of its own transform.
 */
#include "game/layout/ChildrenSizeFitter.h"

namespace Quorvel {
namespace {

const Engine::Registered<ChildrenSizeFitter> c_ChildrenSizeFitterType("ChildrenSizeFitter");

}  // namespace

void ChildrenSizeFitter::Describe(Engine::TypeBuilder<ChildrenSizeFitter>& /*type*/) {}

const std::vector<Engine::Ref<Engine::RectTransform>>& ChildrenSizeFitter::GetTargets() {
    m_Children.clear();
    const Engine::Transform* own = GetTransform();
    for (int index = 0; index < own->ChildCount(); ++index) {
        // A child without a RectTransform becomes a null entry, which `Fit` skips. The list is a
        // member because it is returned by reference; the next call rewrites it.
        m_Children.emplace_back(dynamic_cast<Engine::RectTransform*>(own->GetChild(index).Get()));
    }
    return m_Children;
}

}  // namespace Quorvel
