/*
 * Combines the fading, interactivity and tap blocking of nested groups, and tells the behaviours
 * below when the flags change. EffectOn gathers the result for one transform from the top down,
 * while CanvasPicture applies Below node by node on its own walk. A new alpha is not announced.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/ui/canvas/CanvasPicture.h"

namespace Engine {
namespace {

const Registered<CanvasGroup> c_CanvasGroupType;

}  // namespace

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
    type.Property("interactable", &CanvasGroup::Interactable, &CanvasGroup::SetInteractable);
    type.Property("blocksRaycasts", &CanvasGroup::BlocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    type.Property("ignoreParentGroups", &CanvasGroup::IgnoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

// Alpha multiplies and the flags must hold at every level: 0.5 inside 0.5 gives 0.25, or 0.5 if
// the inner group ignores its parents. A disabled group passes the effect on untouched, whatever
// its flags.
CanvasGroup::Effect CanvasGroup::Effect::Below(const CanvasGroup* group) const {
    if (group == nullptr || !group->Enabled()) {
        return *this;
    }
    const Effect above = group->m_IgnoreParentGroups ? Effect() : *this;
    return {above.Alpha * group->m_Alpha, above.Interactable && group->m_Interactable,
            above.BlocksRaycasts && group->m_BlocksRaycasts};
}

// Recurses to the top first, where the effect is neutral, and includes the transform's own group.
CanvasGroup::Effect CanvasGroup::EffectOn(const Transform* transform) {
    if (transform == nullptr) {
        return {};
    }
    return EffectOn(transform->ParentOrNull()).Below(transform->GetComponent<CanvasGroup>());
}

void CanvasGroup::SetInteractable(bool interactable) {
    if (Change(m_Interactable, interactable) && IsActiveAndEnabled()) {
        Announce();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    if (Change(m_BlocksRaycasts, blocks) && IsActiveAndEnabled()) {
        Announce();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    if (Change(m_IgnoreParentGroups, ignore) && IsActiveAndEnabled()) {
        Announce();
    }
}

void CanvasGroup::Join(CanvasNode& node) {
    node.Group = this;
}

void CanvasGroup::Announce() {
    for (const Ref<UIBehaviour>& behaviour : GetComponentsInChildren<UIBehaviour>()) {
        // Checked at each turn, because an earlier callback may have disabled or destroyed a later
        // behaviour.
        if (behaviour && behaviour->IsActiveAndEnabled()) {
            behaviour->OnCanvasGroupChanged();
        }
    }
}

}  // namespace Engine
