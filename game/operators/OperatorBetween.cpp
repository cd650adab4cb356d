/*
 * Reads the value and both bounds afresh at each evaluation, reduces them to one boolean and hands
 * it to PushChange. The comparisons are static and keep no state, so only Do touches the stored
 * references and the result.
 */
#include "game/operators/OperatorBetween.h"

#include "game/operators/PushChange.h"

namespace Quorvel {
namespace {

const Engine::Registered<OperatorBetween> c_OperatorBetweenType;

}  // namespace

void OperatorBetween::Describe(Engine::TypeBuilder<OperatorBetween>& type) {
    type.Field("value", &OperatorBetween::m_Value);
    type.Field("operatorMin", &OperatorBetween::m_OperatorMin);
    type.Field("comparerMin", &OperatorBetween::m_ComparerMin);
    type.Field("operatorMax", &OperatorBetween::m_OperatorMax);
    type.Field("comparerMax", &OperatorBetween::m_ComparerMax);
    type.Field("result", &OperatorBetween::m_Result);
    type.Method("Do", &OperatorBetween::Do);
    type.Method("SetValue", &OperatorBetween::SetValue);
}

void OperatorBetween::SetValue(int value) {
    // Stored first, because Do reads the value back from this reference.
    m_Value.SetValue(value);
    Do();
}

void OperatorBetween::Do() {
    PushChange(m_Result,
               Compare(m_OperatorMin, m_ComparerMin.Value(), m_Value.Value(), m_OperatorMax, m_ComparerMax.Value()));
}

bool OperatorBetween::Compare(OperatorBetweenEnum operatorMin, int min, int value, OperatorBetweenEnum operatorMax,
                              int max) {
    // With 1 inclusive and 5 exclusive, 5 passes the lower test but fails 5 < 5, so the answer is
    // false. Bounds in the wrong order, such as 5 and 1, match no value.
    return CompareMin(operatorMin, value, min) && CompareMax(operatorMax, value, max);
}

bool OperatorBetween::CompareMin(OperatorBetweenEnum op, int value, int bound) {
    return op == OperatorBetweenEnum::Inclusive ? value >= bound : value > bound;
}

bool OperatorBetween::CompareMax(OperatorBetweenEnum op, int value, int bound) {
    return op == OperatorBetweenEnum::Inclusive ? value <= bound : value < bound;
}

}  // namespace Quorvel
