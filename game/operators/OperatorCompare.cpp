/*
 * Reads both integers at each evaluation, applies the chosen operator and lets PushChange pass the
 * answer on. Compare is static and keeps no state, so it also works without an instance.
 */
#include "game/operators/OperatorCompare.h"

#include "game/operators/PushChange.h"

namespace Quorvel {
namespace {

const Engine::Registered<OperatorCompare> c_OperatorCompareType;

}  // namespace

void OperatorCompare::Describe(Engine::TypeBuilder<OperatorCompare>& type) {
    type.Field("value", &OperatorCompare::m_Value);
    type.Field("operator", &OperatorCompare::m_Operator);
    type.Field("comparer", &OperatorCompare::m_Comparer);
    type.Field("result", &OperatorCompare::m_Result);
    type.Method("Do", &OperatorCompare::Do);
    type.Method("SetValue", &OperatorCompare::SetValue);
}

void OperatorCompare::SetValue(int value) {
    m_Value.SetValue(value);
    Do();
}

void OperatorCompare::Do() {
    // The value stands on the left: with Greater, value 7 and comparer 5 give true.
    PushChange(m_Result, Compare(m_Operator, m_Value.Value(), m_Comparer.Value()));
}

bool OperatorCompare::Compare(OperatorCompareEnum op, int value, int comparer) {
    switch (op) {
        case OperatorCompareEnum::Different:
            return value != comparer;
        case OperatorCompareEnum::Equals:
            return value == comparer;
        case OperatorCompareEnum::Greater:
            return value > comparer;
        case OperatorCompareEnum::GreaterOrEquals:
            return value >= comparer;
        case OperatorCompareEnum::Smaller:
            return value < comparer;
        case OperatorCompareEnum::SmallerOrEquals:
            return value <= comparer;
    }
    // The enumeration can hold any 32-bit number, so a stored 6 matches no case and ends here.
    // Without this return, control would run off the end of the function, which is undefined.
    return false;
}

}  // namespace Quorvel
