#pragma once

#include "engine/ui/canvas/UIBehaviour.h"

namespace Engine {

/// Fades everything on and below its object, and can make it inert. Groups combine from the root down.
class CanvasGroup : public UIBehaviour {
public:
    /// What the enabled groups on and above a transform come to.
    struct Effect {
        float Alpha = 1.0f;
        bool Interactable = true;
        bool BlocksRaycasts = true;

        /// With one more group further down, which may be null or disabled.
        Effect Below(const CanvasGroup* group) const;
    };

    static void Describe(TypeBuilder<CanvasGroup>& type);
    static Effect EffectOn(const Transform* transform);

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { Change(m_Alpha, Mathf::Clamp01(alpha)); }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// While false, taps go through to what lies behind.
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore);

protected:
    void OnEnable() override { Announce(); }
    void OnDisable() override { Announce(); }

private:
    void Join(CanvasNode& node) override;
    void Announce();

    float m_Alpha = 1.0f;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace Engine
