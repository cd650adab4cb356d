#pragma once

#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/data/Value.h"
#include "framework/object/QBObject.h"

namespace ZADidaz {

/// A fixed row of values of any kind.
class SuperStruct : public QBObject {
public:
    explicit SuperStruct(ArrayList items) : m_Items(std::move(items)) {}

    /// Null outside the row.
    Value GetItem(int itemId) const;

    /// T's default outside the row and for another kind.
    template <typename T>
    T GetItem(int itemId) const {
        return GetItem(itemId).ValueOr<T>(T());
    }

    /// Raises std::out_of_range.
    Value& operator[](int itemId) { return m_Items.at(static_cast<std::size_t>(itemId)); }

    /// A null entry, and one outside the row, has no type.
    const std::type_info* GetTypeOf(int itemId) const;
    std::vector<const std::type_info*> GetTypes() const;

private:
    ArrayList m_Items;
};

}  // namespace ZADidaz
