#pragma once

#include <vector>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel {

/// A chance from 0 to 1 for an integer index, from steps set up in content: each step's percent holds from its
/// index up to the next step's, and indexes below the first step always pass. Main thread only.
class IndexPercentArray {
public:
    struct IndexPercent {
        static void Describe(Engine::TypeBuilder<IndexPercent>& type);

        int index = 0;
        float percent = 0.0f;
    };

    static void Describe(Engine::TypeBuilder<IndexPercentArray>& type);

    /// Sorts the steps on the first call only: steps added later stay where they are.
    float GetPercent(int index);
    void SortItems();

    std::vector<IndexPercent> indexPercents;

private:
    bool m_Sorted = false;
};

}  // namespace Quorvel
