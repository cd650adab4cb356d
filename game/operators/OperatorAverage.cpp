/*
 * Pushes the mean of the current values into the linked result at every call, without the check
 * for change that PushChange makes for boolean results.
 */
#include "game/operators/OperatorAverage.h"

namespace Quorvel {
namespace {

const Engine::Registered<OperatorAverage> c_OperatorAverageType;

}  // namespace

void OperatorAverage::Describe(Engine::TypeBuilder<OperatorAverage>& type) {
    type.Field("values", &OperatorAverage::m_Values);
    type.Field("result", &OperatorAverage::m_Result);
    type.Method("Do", &OperatorAverage::Do);
}

void OperatorAverage::Do() {
    float sum = 0.0f;
    for (const auto& value : m_Values) {
        sum += value.Value();
    }
    // Values 1, 2 and 6 push 9 / 3 = 3.
    m_Result.SetValue(sum / static_cast<float>(m_Values.size()));
}

}  // namespace Quorvel
