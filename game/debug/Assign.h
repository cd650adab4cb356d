#pragma once

#include "engine/core/object/Ref.h"

namespace Quorvel::Stats {

/// Sets a shared variable of a statistics record, passing over one that content left out.
template <class Variable, class Value>
void Assign(const Engine::Ref<Variable>& variable, Value value) {
    if (variable) {
        variable->SetValue(value);
    }
}

}  // namespace Quorvel::Stats
