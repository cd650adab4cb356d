/*
 * Maps an index to a percent by walking steps in ascending index order, so the lookup relies on
 * the sort that GetPercent() runs before its first walk.
 */
#include "game/containers/IndexPercentArray.h"

#include <algorithm>

namespace Quorvel {

void IndexPercentArray::IndexPercent::Describe(Engine::TypeBuilder<IndexPercent>& type) {
    type.Field("index", &IndexPercent::index);
    type.Field("percent", &IndexPercent::percent);
}

void IndexPercentArray::Describe(Engine::TypeBuilder<IndexPercentArray>& type) {
    type.Field("indexPercents", &IndexPercentArray::indexPercents);
}

float IndexPercentArray::GetPercent(int index) {
    if (!m_Sorted) {
        SortItems();
        m_Sorted = true;
    }
    if (indexPercents.empty()) {
        return 1.0f;
    }
    for (std::size_t i = 0; i < indexPercents.size(); ++i) {
        if (indexPercents[i].index == index) {
            return indexPercents[i].percent;
        }
        // The first step beyond the index ends the walk, and the step before it still holds. With
        // steps at 5 and 10, index 7 stops at 10 and gives the percent of 5, while index 3 stops
        // at 5 and gives 1.
        if (indexPercents[i].index > index) {
            return i == 0 ? 1.0f : indexPercents[i - 1].percent;
        }
    }
    return indexPercents.back().percent;
}

void IndexPercentArray::SortItems() {
    std::sort(indexPercents.begin(), indexPercents.end(),
              [](const IndexPercent& a, const IndexPercent& b) { return a.index < b.index; });
}

}  // namespace Quorvel
