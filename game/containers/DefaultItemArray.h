#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/reflection/TypeOf.h"
#include "game/containers/IArray.h"

namespace Quorvel {

/// A list of assets with a default position that is kept inside the list. Main thread only.
template <class T>
class DefaultItemArray : public IArray<T> {
public:
    static void Describe(Engine::TypeBuilder<DefaultItemArray>& type) {
        type.Field("defaultIndex", &DefaultItemArray::defaultIndex);
        type.Field("Items", &DefaultItemArray::m_Items);
    }

    const std::vector<T>& Items() const { return m_Items; }
    void SetItems(std::vector<T> items) { m_Items = std::move(items); }

    int Count() const override { return static_cast<int>(m_Items.size()); }

    /// Not clamped: throws std::out_of_range outside the list.
    const T& operator[](int index) const override {
        if (index < 0 || index >= Count()) {
            throw std::out_of_range("Index was outside the bounds of the item array");
        }
        return m_Items[static_cast<std::size_t>(index)];
    }

    /// -1 on an empty list for a position of 0 or more.
    int ClampedIndex(int index) const { return index < 0 ? 0 : std::min(index, Count() - 1); }

    int DefaultIndex() const { return ClampedIndex(defaultIndex); }
    void SetDefaultIndex(int index) { defaultIndex = ClampedIndex(index); }

    /// Throws std::out_of_range on an empty list.
    const T& DefaultItem() const { return (*this)[DefaultIndex()]; }

    int defaultIndex = 0;

private:
    std::vector<T> m_Items;
};

}  // namespace Quorvel
