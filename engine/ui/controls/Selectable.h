#pragma once

#include <vector>

#include "engine/ui/canvas/UIBehaviour.h"
#include "engine/ui/controls/Navigation.h"
#include "engine/ui/controls/Transition.h"
#include "engine/ui/events/EventHandlers.h"

namespace Engine {

class Graphic;

/// Base of the controls: follows the pointer and the selection, shows its state, and passes the selection on to its
/// neighbours. A subclass that overrides a hook or a handler calls this class's too.
class Selectable : public UIBehaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    static void Describe(TypeBuilder<Selectable>& type);

    /// The enabled ones. Copy the list before calling anything that may change it.
    static const std::vector<Selectable*>& All();

    /// The control's own flag.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// The own flag, and no canvas group above forbids it.
    virtual bool IsInteractable() const;

    const Navigation& GetNavigation() const { return m_Navigation; }
    void SetNavigation(const Navigation& navigation) { m_Navigation = navigation; }

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition transition);
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& colors);
    const SpriteState& Sprites() const { return m_Sprites; }
    void SetSprites(const SpriteState& sprites);
    /// What the transition works on; by default the graphic on the same object.
    Ref<Graphic> TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    SelectionState CurrentState() const;

    /// Makes this the current event system's selection.
    virtual void Select();

    /// The control that lies best in a direction on the screen: close, and straight ahead.
    Ref<Selectable> FindSelectable(Vector3 direction) const;
    /// Where a move leads under the navigation mode; null for nowhere.
    virtual Ref<Selectable> FindSelectableOn(MoveDirection direction) const;
    Ref<Selectable> FindSelectableOnLeft() const { return FindSelectableOn(MoveDirection::Left); }
    Ref<Selectable> FindSelectableOnRight() const { return FindSelectableOn(MoveDirection::Right); }
    Ref<Selectable> FindSelectableOnUp() const { return FindSelectableOn(MoveDirection::Up); }
    Ref<Selectable> FindSelectableOnDown() const { return FindSelectableOn(MoveDirection::Down); }

    void OnPointerEnter(PointerEventData& event) override;
    void OnPointerExit(PointerEventData& event) override;
    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;
    void OnSelect(BaseEventData& event) override;
    void OnDeselect(BaseEventData& event) override;
    void OnMove(AxisEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override { ShowState(false); }

    /// Running and interactable.
    bool TakesInput() const { return IsActiveAndEnabled() && IsInteractable(); }
    /// Shows the pressed look for a moment, as for a submit event.
    void FlashPressed();

    float m_PressScale = 1.0f;  // how large the control is drawn while pressed

private:
    void ShowState(bool instant);
    void DimLabels(bool dim);
    void ShowLook(Color tint, float scale);
    Routine FadeLook(Color tint, float scale, float seconds);

    bool m_Interactable = true;
    Navigation m_Navigation;
    Transition m_Transition = Transition::ColorTint;
    Ref<Graphic> m_TargetGraphic;
    // These multiply the graphic's colour. An alpha above 1 makes the state show on a translucent graphic too.
    ColorBlock m_Colors{.normal = Color::White(),
                        .highlighted = {1.08f, 1.08f, 1.08f, 1.25f},
                        .pressed = {0.82f, 0.82f, 0.82f, 1.7f},
                        .selected = {1.35f, 1.35f, 1.35f, 2.0f},
                        .disabled = {0.6f, 0.6f, 0.6f, 0.5f}};
    SpriteState m_Sprites;
    AnimationTriggers m_Triggers{"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};
    float m_FadeDuration = 0.14f;  // seconds, unscaled

    int m_PointersInside = 0;
    bool m_IsPointerDown = false;
    bool m_HasSelection = false;
    bool m_AreLabelsDim = false;
    SelectionState m_ShownState = SelectionState::Normal;
    Color m_ShownTint = Color::White();
    float m_ShownScale = 1.0f;
    RoutineHandle m_Fade;
};

}  // namespace Engine
