#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::ZR2024 {

/// The 2024 list of assets with a default position kept inside the list; it has no indexer. Main thread only.
template <class T>
class DefaultItemArray {
public:
    static void Describe(Engine::TypeBuilder<DefaultItemArray>& type) {
        type.Field("defaultIndex", &DefaultItemArray::defaultIndex);
        type.Field("Items", &DefaultItemArray::m_Items);
    }

    const std::vector<T>& Items() const { return m_Items; }
    void SetItems(std::vector<T> items) { m_Items = std::move(items); }

    int Length() const { return static_cast<int>(m_Items.size()); }

    /// -1 on an empty list for a position of 0 or more.
    int ClampedIndex(int index) const { return index < 0 ? 0 : std::min(index, Length() - 1); }

    int DefaultIndex() const { return ClampedIndex(defaultIndex); }
    void SetDefaultIndex(int index) { defaultIndex = ClampedIndex(index); }

    /// Throws std::out_of_range on an empty list.
    const T& DefaultItem() const {
        const int index = DefaultIndex();
        if (index < 0 || index >= Length()) {
            throw std::out_of_range("The item array is empty");
        }
        return m_Items[static_cast<std::size_t>(index)];
    }

    int defaultIndex = 0;

private:
    std::vector<T> m_Items;
};

}  // namespace Quorvel::ZR2024
