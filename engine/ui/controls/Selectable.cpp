/*
 * Tracks pointer, press and selection for a control and turns them into one state and its look.
 * The event handlers update the flags, then ShowState derives the state through CurrentState and
 * sends an animation trigger, swaps a sprite, or sets or fades tint and scale. ShowLook remembers
 * what it last applied, which lets a fade start from the look on the screen and lets unchanged
 * values be skipped. Enabled controls are also kept in a shared list, which FindSelectable
 * searches to pass the selection on.
 */
#include "engine/ui/controls/Selectable.h"

#include <algorithm>

#include "engine/core/object/ProcessState.h"
#include "engine/core/time/Time.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/BoundEvent.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"

namespace Engine {
namespace {

constexpr float c_DimLabel = 0.6f;
// A press shows faster than it fades, so that even a quick tap is seen.
constexpr float c_PressSpeedUp = 3.0f;

// Holds plain pointers that own nothing: OnEnable adds a control and OnDisable has to take it out
// again.
struct EnabledSelectables {
    std::vector<Selectable*> All;
};

Vector2 ScreenCentreOf(const Selectable& selectable) {
    return RectTransformUtility::ScreenRect(*selectable.GetRectTransform()).Center();
}

const Registered<Selectable> c_SelectableType;

}  // namespace

void Selectable::Describe(TypeBuilder<Selectable>& type) {
    type.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable);
    type.Field("navigation", &Selectable::m_Navigation);
    type.Field("transition", &Selectable::m_Transition);
    type.Field("targetGraphic", &Selectable::m_TargetGraphic);
    type.Field("colors", &Selectable::m_Colors);
    type.Field("sprites", &Selectable::m_Sprites);
    type.Field("triggers", &Selectable::m_Triggers);
    type.Field("fadeDuration", &Selectable::m_FadeDuration);
    type.Field("pressScale", &Selectable::m_PressScale);
    type.Method("Select", &Selectable::Select);
    type.Method("SetInteractable", &Selectable::SetInteractable);
}

const std::vector<Selectable*>& Selectable::All() {
    return ProcessState<EnabledSelectables>().All;
}

void Selectable::SetInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) == interactable) {
        return;
    }
    const Ref<EventSystem> system = EventSystem::Current();
    // A control that no longer takes input must not keep the selection, so it is given up before
    // the new state is shown.
    if (!interactable && system && system->CurrentSelectedGameObject() == GetGameObject()) {
        system->SetSelectedGameObject(nullptr);
    }
    ShowState(false);
}

bool Selectable::IsInteractable() const {
    return m_Interactable && CanvasGroup::EffectOn(GetTransform()).Interactable;
}

void Selectable::SetTransition(Transition transition) {
    m_Fade.Stop();
    // The old tint and scale are cleared before the switch, because ShowState returns early for
    // Animation and would leave them in place.
    ShowLook(Color::White(), 1.0f);
    m_Transition = transition;
    ShowState(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_Colors = colors;
    ShowState(true);
}

void Selectable::SetSprites(const SpriteState& sprites) {
    m_Sprites = sprites;
    ShowState(true);
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return m_TargetGraphic ? m_TargetGraphic : GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // Resets the old graphic while it is still the target. This also sets the remembered tint to
    // white, so that any other tint is applied to the new graphic instead of being skipped as
    // already shown.
    ShowLook(Color::White(), 1.0f);
    m_TargetGraphic = graphic;
    ShowState(true);
}

SelectionState Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    // The order of the tests is the priority. A held press that slides off the control stops
    // counting as pressed, and counts again when the pointer returns.
    if (m_IsPointerDown && m_PointersInside > 0) {
        return SelectionState::Pressed;
    }
    if (m_HasSelection) {
        return SelectionState::Selected;
    }
    return m_PointersInside > 0 ? SelectionState::Highlighted : SelectionState::Normal;
}

void Selectable::Select() {
    if (const Ref<EventSystem> system = EventSystem::Current()) {
        system->SetSelectedGameObject(GetGameObject());
    }
}

Ref<Selectable> Selectable::FindSelectable(Vector3 direction) const {
    const Vector2 way = glm::normalize(Vector2(direction));
    const Rect area = RectTransformUtility::ScreenRect(*GetRectTransform());
    // Distances are measured from the control's border, not its centre. Dividing by the larger
    // component stretches the direction to reach it: for a 200 by 40 area, (1, 0) ends 100 to the
    // right of the centre, and an exact diagonal ends in a corner.
    const Vector2 edge = area.Center() + area.Size() * 0.5f * way / std::max(std::abs(way.x), std::abs(way.y));
    const bool isOneAxis =
        m_Navigation.mode == Navigation::Mode::Horizontal || m_Navigation.mode == Navigation::Mode::Vertical;

    Selectable* ahead = nullptr;
    Selectable* behind = nullptr;
    float bestAhead = 0.0f;
    float bestBehind = 0.0f;
    for (Selectable* other : All()) {
        if (other == this || other->m_Navigation.mode == Navigation::Mode::None || !other->IsInteractable()) {
            continue;
        }
        const Vector2 offset = ScreenCentreOf(*other) - edge;
        const float along = glm::dot(way, offset);
        const float squaredDistance = glm::dot(offset, offset);
        // The score is the cosine of the angle divided by the distance: 100 units straight ahead
        // scores 0.01, as does 50 units at 60 degrees. Testing the sign first also keeps a zero
        // distance out of the division.
        if (along > 0.0f && along / squaredDistance > bestAhead) {
            bestAhead = along / squaredDistance;
            ahead = other;
        }
        // The far end of the own line: far back, and little to the side.
        const float backScore = -along - 2.0f * glm::length(offset - way * along);
        // A control 300 back and exactly in line scores 300, and beats one 400 back but 100 to the
        // side, which scores 200.
        if (along < 0.0f && (!behind || backScore > bestBehind)) {
            bestBehind = backScore;
            behind = other;
        }
    }
    // Wrapping is a last resort: it needs a mode limited to one axis and nothing at all ahead.
    return !ahead && m_Navigation.wrapAround && isOneAxis ? behind : ahead;
}

Ref<Selectable> Selectable::FindSelectableOn(MoveDirection direction) const {
    const auto find = [this](const Ref<Selectable>& link, Navigation::Mode axis, Vector3 way) -> Ref<Selectable> {
        // Explicit links are returned as they are, even when null, and no search fills the gap.
        // Otherwise a Horizontal or Vertical mode answers only on its own axis, and Automatic on
        // both.
        if (m_Navigation.mode == Navigation::Mode::Explicit) {
            return link;
        }
        const bool searches = m_Navigation.mode == axis || m_Navigation.mode == Navigation::Mode::Automatic;
        return searches ? FindSelectable(way) : nullptr;
    };
    switch (direction) {
        case MoveDirection::Left:
            return find(m_Navigation.left, Navigation::Mode::Horizontal, {-1.0f, 0.0f, 0.0f});
        case MoveDirection::Right:
            return find(m_Navigation.right, Navigation::Mode::Horizontal, {1.0f, 0.0f, 0.0f});
        case MoveDirection::Up:
            return find(m_Navigation.up, Navigation::Mode::Vertical, {0.0f, 1.0f, 0.0f});
        case MoveDirection::Down:
            return find(m_Navigation.down, Navigation::Mode::Vertical, {0.0f, -1.0f, 0.0f});
        default:
            return nullptr;
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    ++m_PointersInside;
    ShowState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    // OnDisable sets the count to zero, so an exit may arrive whose enter is no longer counted.
    // Without the lower limit the next enter would go unnoticed.
    m_PointersInside = std::max(0, m_PointersInside - 1);
    ShowState(false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    m_IsPointerDown = true;
    // The control may have been enabled under a resting mouse, and so have missed its entering.
    m_PointersInside = std::max(1, m_PointersInside);
    if (IsInteractable() && m_Navigation.mode != Navigation::Mode::None) {
        // The qualified call bypasses an override of Select in a subclass, so a press only moves
        // the selection. With navigation mode None, as Scrollbar sets it, a press leaves the
        // selection where it is.
        Selectable::Select();
    }
    ShowState(false);
}

void Selectable::OnPointerUp(PointerEventData&) {
    m_IsPointerDown = false;
    ShowState(false);
}

void Selectable::OnSelect(BaseEventData&) {
    m_HasSelection = true;
    ShowState(false);
}

void Selectable::OnDeselect(BaseEventData&) {
    m_HasSelection = false;
    ShowState(false);
}

void Selectable::OnMove(AxisEventData& event) {
    const Ref<Selectable> next = FindSelectableOn(event.Direction);
    // The search covers enabled controls only, but an explicit link can lead to one that is
    // disabled.
    if (next && next->IsActiveAndEnabled()) {
        next->Select();
    }
    ShowState(false);
}

void Selectable::OnEnable() {
    ProcessState<EnabledSelectables>().All.push_back(this);
    const Ref<EventSystem> system = EventSystem::Current();
    // The object may have been selected while this control was disabled, so the flag is read
    // afresh.
    m_HasSelection = system && system->CurrentSelectedGameObject() == GetGameObject();
    ShowState(true);
}

void Selectable::OnDisable() {
    std::erase(ProcessState<EnabledSelectables>().All, this);
    m_PointersInside = 0;
    m_IsPointerDown = false;
    m_HasSelection = false;
    // The fade has to stop before the reset, or its next step would tint the graphic again.
    m_Fade.Stop();
    ShowLook(Color::White(), 1.0f);
}

void Selectable::FlashPressed() {
    if (IsActiveAndEnabled() && m_Transition == Transition::ColorTint) {
        // Applying the pressed look directly makes it the remembered one, so ShowState finds a
        // difference and fades from it back to the current state.
        ShowLook(m_Colors.pressed, m_PressScale);
        ShowState(false);
    }
}

void Selectable::ShowState(bool instant) {
    // A canvas group that is torn down with its object tells its controls before they are disabled themselves.
    if (!IsActiveAndEnabled() || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    SelectionState state = CurrentState();
    // The state is remembered before the adjustments further down, so triggers follow the real
    // state and not the look chosen for it.
    const bool isNewState = std::exchange(m_ShownState, state) != state;
    if (m_Transition == Transition::Animation) {
        if ((isNewState || instant) && !m_Triggers[state].empty()) {
            SendMessage(*GetGameObject(), "SetTrigger", Boxed::Of(m_Triggers[state]));
        }
        return;
    }

    // A tap leaves no mark behind, and a screen that is inert while it fades does not turn grey.
    const Ref<EventSystem> system = EventSystem::Current();
    if (state == SelectionState::Selected && !(system && system->IsNavigating())) {
        state = m_PointersInside > 0 ? SelectionState::Highlighted : SelectionState::Normal;
    } else if (state == SelectionState::Disabled && m_Interactable) {
        // The own flag is still on, so the refusal came from elsewhere, such as a canvas group.
        state = SelectionState::Normal;
    }
    if (const Ref<Image> image = TargetGraphic().As<Image>(); image && m_Transition == Transition::SpriteSwap) {
        image->SetOverrideSprite(m_Sprites[state]);
    }
    const bool tints = m_Transition == Transition::ColorTint;
    DimLabels(tints && state == SelectionState::Disabled);

    const bool isPressed = state == SelectionState::Pressed && m_Transition != Transition::None;
    const Color tint = tints ? m_Colors[state] : Color::White();
    const float scale = isPressed ? m_PressScale : 1.0f;
    m_Fade.Stop();
    if (instant) {
        ShowLook(tint, scale);
    } else if (tint != m_ShownTint || scale != m_ShownScale) {
        // A call during a fade starts a new one from the half-way look. With the default 0.14
        // seconds, a press takes about 0.047.
        m_Fade = StartRoutine(FadeLook(tint, scale, isPressed ? m_FadeDuration / c_PressSpeedUp : m_FadeDuration));
    }
}

void Selectable::DimLabels(bool dim) {
    if (std::exchange(m_AreLabelsDim, dim) == dim) {
        return;
    }
    const float shade = dim ? c_DimLabel : 1.0f;
    const Ref<Graphic> target = TargetGraphic();
    for (const Ref<Graphic>& graphic : GetComponentsInChildren<Graphic>(true)) {
        // The target graphic gets its tint from ShowLook, so only the other graphics are dimmed
        // here. Their alpha is kept.
        if (graphic.Get() != target.Get()) {
            graphic->SetTint({shade, shade, shade, graphic->Tint().a});
        }
    }
}

void Selectable::ShowLook(Color tint, float scale) {
    if (const Ref<Graphic> graphic = tint != m_ShownTint ? TargetGraphic() : nullptr) {
        graphic->SetTint(tint);
    }
    if (scale != m_ShownScale) {
        GetRectTransform()->SetEmphasis(scale);
    }
    m_ShownTint = tint;
    m_ShownScale = scale;
}

Routine Selectable::FadeLook(Color tint, float scale, float seconds) {
    const Color fromTint = m_ShownTint;
    const float fromScale = m_ShownScale;
    // Starting at one frame's delta makes the first step visible. With a duration of zero the loop
    // is skipped, and with it the division.
    for (float time = Time::UnscaledDelta(); time < seconds; time += Time::UnscaledDelta()) {
        const float left = 1.0f - time / seconds;
        // Quick at first, then slowing down: half of the time gives 0.75 of the way.
        const float eased = 1.0f - left * left;
        ShowLook(Color::Lerp(fromTint, tint, eased), Mathf::Lerp(fromScale, scale, eased));
        co_await NextFrame();
    }
    ShowLook(tint, scale);
}

}  // namespace Engine
