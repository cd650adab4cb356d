/*
 * Holds a mark's position and the range it is measured against, and keeps its visible and passed
 * states in the animator instead of in fields. Changes set Dirty, and the next OnDirty works out
 * visibility again; the passed state is left to callers of SetPassed.
 */
#include "game/progress/CursorProgress.h"

#include "game/progress/ProgressValues.h"

namespace Quorvel {
namespace {

const Engine::Registered<CursorProgress> c_CursorProgressType("Quorvel.CursorProgress");

}  // namespace

void CursorProgress::Describe(Engine::TypeBuilder<CursorProgress>& type) {
    type.Property("Curve", &CursorProgress::Curve, &CursorProgress::SetCurve);
    type.Field("animator", &CursorProgress::animator);
    type.Property("Position", &CursorProgress::Position, &CursorProgress::SetPosition);
    type.Property("Min", &CursorProgress::Min, &CursorProgress::SetMin);
    type.Property("Max", &CursorProgress::Max, &CursorProgress::SetMax);
}

const Engine::AnimationCurve& CursorProgress::Curve() {
    return UsableCurve(m_Curve);
}

void CursorProgress::SetCurve(const Engine::AnimationCurve& curve) {
    if (Change(m_Curve, curve)) {
        Dirty = true;
    }
}

void CursorProgress::SetPosition(float value) {
    m_Position = value;
    Dirty = true;
}

void CursorProgress::SetMin(float value) {
    if (Change(m_Min, value)) {
        Dirty = true;
    }
}

void CursorProgress::SetMax(float value) {
    if (Change(m_Max, value)) {
        Dirty = true;
    }
}

bool CursorProgress::Visible() const {
    return animator && animator->GetBool("Visible");
}

void CursorProgress::SetVisible(bool value) {
    // Without an animator the value is not stored anywhere, so Visible still returns false after
    // SetVisible(true).
    if (animator) {
        animator->SetBool("Visible", value);
    }
}

bool CursorProgress::Passed() const {
    return animator && animator->GetBool("Passed");
}

void CursorProgress::SetPassed(bool value) {
    if (animator) {
        animator->SetBool("Passed", value);
    }
}

void CursorProgress::OnDirty() {
    // The lower bound is excluded and the upper one included: from 0 to 100, a mark at 0 is hidden
    // and one at 100 is shown. Each redraw overwrites what an earlier SetVisible set.
    SetVisible(m_Min < m_Position && m_Position <= m_Max);
}

}  // namespace Quorvel
