/*
 * Holds the values of one part of a bar and sets `Dirty` when a write really changes one of them,
 * so that a derived class redraws only when needed. The filling is not stored: it is worked out
 * from begin and end, and writing it moves the end.
 */
#include "game/progress/FillingProgress.h"

#include <algorithm>

#include "game/progress/ProgressValues.h"

namespace Quorvel {

void FillingProgress::Describe(Engine::TypeBuilder<FillingProgress>& type) {
    type.Property("Curve", &FillingProgress::Curve, &FillingProgress::SetCurve);
    type.Property("Begin", &FillingProgress::Begin, &FillingProgress::SetBegin);
    type.Property("End", &FillingProgress::End, &FillingProgress::SetEnd);
    type.Property("Min", &FillingProgress::Min, &FillingProgress::SetMin);
    type.Property("Max", &FillingProgress::Max, &FillingProgress::SetMax);
    type.Derived("Filling", &FillingProgress::Filling, &FillingProgress::SetFilling);
}

const Engine::AnimationCurve& FillingProgress::Curve() {
    // May replace the stored curve, which is why this getter is not const; it does not set
    // `Dirty`.
    return UsableCurve(m_Curve);
}

void FillingProgress::SetCurve(const Engine::AnimationCurve& curve) {
    if (Change(m_Curve, curve)) {
        Dirty = true;
    }
}

void FillingProgress::SetBegin(float value) {
    if (Change(m_Begin, value)) {
        Dirty = true;
    }
}

void FillingProgress::SetEnd(float value) {
    if (Change(m_End, value)) {
        Dirty = true;
    }
}

void FillingProgress::SetMin(float value) {
    if (Change(m_Min, value)) {
        Dirty = true;
    }
}

void FillingProgress::SetMax(float value) {
    if (Change(m_Max, value)) {
        Dirty = true;
    }
}

float FillingProgress::Filling() const {
    // A begin of minus infinity, which `ProgressBar` gives its first part, counts as 0 here, so
    // with an end of 3 the filling is 3 and not infinite.
    return std::max(m_End, 0.0f) - std::max(m_Begin, 0.0f);
}

void FillingProgress::SetFilling(float filling) {
    SetEnd(std::max(m_Begin, 0.0f) + filling);
}

}  // namespace Quorvel
