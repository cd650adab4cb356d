#pragma once

#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector.h"
#include "framework/gestures/UninputComponent.h"
#include "framework/input/TouchTable.h"

namespace ZADidaz {

/// What a second finger that begins in the zone does to the gesture of the first.
enum class ESecondTouchBehaviour { None, Invalidate, Override };

/// Follows one finger that began inside a zone of the screen, from Uninput's touches, and hands its moves to the
/// derived gesture. Updated once a frame by its owner; its gesture is read after that. An invalidated gesture waits
/// until every finger has left the screen. Main thread only.
class GestureBaseComponent : public UninputComponent {
public:
    void Update() override;
    void InvalidateTouch() { m_Valid = false; }

    /// Screen-relative: (0, 0, 1, 1) is the whole screen.
    Engine::Rect ConstraintZone() const { return m_ConstraintZone; }
    void SetConstraintZone(const Engine::Rect& zone) { m_ConstraintZone = zone; }
    /// Ignore the tracked finger while it is outside the zone.
    bool ConstraintTouchUpdate() const { return m_ConstraintTouchUpdate; }
    void SetConstraintTouchUpdate(bool constrain) { m_ConstraintTouchUpdate = constrain; }
    ESecondTouchBehaviour SecondTouchBehaviour() const { return m_SecondTouchBehaviour; }
    void SetSecondTouchBehaviour(ESecondTouchBehaviour behaviour) { m_SecondTouchBehaviour = behaviour; }
    /// Where the last finger left, relative to the zone.
    Engine::Vector2 LastGesturePos() const { return m_LastGesturePos; }

protected:
    virtual void OnEnterTouch(const STouch& touch);
    /// `dir` is the finger's travel in pixels from the reference position; true moves the reference.
    virtual bool OnUpdateTouch(Engine::Vector2 dir);
    virtual void SetLastPosition(const STouch& touch, Engine::Vector2 dir);
    virtual void OnLeaveTouch(Engine::Vector2 constraintRelativePos);

    bool IsTracked(const STouch& touch) const { return m_FingerId >= 0 && touch.FingerID == m_FingerId; }
    bool IsInZone(Engine::Vector2 relativePosition) const;

    bool m_Valid = true;
    bool m_Moved = false;
    bool m_Stationary = false;  // a move was seen since the last stationary report
    Engine::Vector2 m_LastPosition{0.0f};
    Engine::Vector2 m_LastGesturePos{0.0f};
    int m_FingerId = -1;

private:
    void ReadTouch(const STouch& touch);

    Engine::Rect m_ConstraintZone{0.0f, 0.0f, 1.0f, 1.0f};
    bool m_ConstraintTouchUpdate = false;
    ESecondTouchBehaviour m_SecondTouchBehaviour = ESecondTouchBehaviour::None;
};

}  // namespace ZADidaz
