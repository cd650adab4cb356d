/*
 * Reads each value afresh, reduces them to one float and pushes it into the linkable result.
 * Enabling, validation and direct calls all go through Do, so a later change of a shared variable
 * shows up only at the next of these.
 */
#include "game/operators/MinMaxOperator.h"

#include <algorithm>
#include <limits>

namespace Quorvel {
namespace {

const Engine::Registered<MinMaxOperator> c_MinMaxOperatorType;

}  // namespace

void MinMaxOperator::Describe(Engine::TypeBuilder<MinMaxOperator>& type) {
    type.Field("operator", &MinMaxOperator::m_Operator);
    type.Field("values", &MinMaxOperator::m_Values);
    type.Field("result", &MinMaxOperator::m_Result);
    type.Method("Do", &MinMaxOperator::Do);
}

void MinMaxOperator::Do() {
    if (m_Operator == OperatorMinMax::Min) {
        m_Result.SetValue(GetMin());
    } else if (m_Operator == OperatorMinMax::Max) {
        m_Result.SetValue(GetMax());
    }
}

float MinMaxOperator::GetMin() const {
    float smallest = std::numeric_limits<float>::max();
    for (const auto& value : m_Values) {
        // In this argument order a NaN is passed over, because std::min keeps its first argument
        // when the comparison is false.
        smallest = std::min(smallest, value.Value());
    }
    return smallest;
}

float MinMaxOperator::GetMax() const {
    // The negated maximum is needed because min() is the smallest positive normal float: it would
    // beat -3 and -1, whose largest is -1.
    float largest = -std::numeric_limits<float>::max();
    for (const auto& value : m_Values) {
        largest = std::max(largest, value.Value());
    }
    return largest;
}

}  // namespace Quorvel
