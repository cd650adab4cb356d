#pragma once

#include <cstddef>
#include <string>

#include "engine/core/reflection/Node.h"

namespace Engine::Json {

/// Counts the values that a text makes against the most that it may make, and refuses the one past them: the JSON
/// readers of this folder count each scalar, list and map, a member once, and other readers of outside text count as
/// they say.
class ValueBudget {
public:
    explicit ValueBudget(std::size_t most) : m_Most(most) {}

    void Spend() {
        if (m_Spent == m_Most) {
            throw DataError("the JSON text makes more than " + std::to_string(m_Most) + " values");
        }
        ++m_Spent;
    }

    std::size_t Spent() const { return m_Spent; }

private:
    std::size_t m_Most;
    std::size_t m_Spent = 0;
};

}  // namespace Engine::Json
