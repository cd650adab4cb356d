/*
 * Folds a list of flags into one boolean with the chosen operator and lets PushChange pass it on.
 * Flags are read in list order, and those after the deciding one are not read at all.
 */
#include "game/operators/OrAndOperator.h"

#include "game/operators/PushChange.h"

namespace Quorvel {
namespace {

const Engine::Registered<OrAndOperator> c_OrAndOperatorType;

}  // namespace

void OrAndOperator::Describe(Engine::TypeBuilder<OrAndOperator>& type) {
    type.Field("operator", &OrAndOperator::m_Operator);
    type.Field("booleans", &OrAndOperator::m_Booleans);
    type.Field("result", &OrAndOperator::m_Result);
    type.Method("Do", &OrAndOperator::Do);
}

void OrAndOperator::Do() {
    PushChange(m_Result, Operation(m_Operator));
}

bool OrAndOperator::Operation(OperatorAndOrEnum op) const {
    if (op == OperatorAndOrEnum::And) {
        for (const auto& flag : m_Booleans) {
            if (!flag.Value()) {
                return false;
            }
        }
        return true;
    }
    if (op == OperatorAndOrEnum::Or) {
        for (const auto& flag : m_Booleans) {
            if (flag.Value()) {
                return true;
            }
        }
    }
    // Or ends here when no flag is set; for false, true, false it has already returned at the
    // second.
    return false;
}

}  // namespace Quorvel
