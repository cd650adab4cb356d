/*
 * Looks up values and their types by position; GetItem does the range check that GetTypeOf and
 * GetTypes rely on.
 */
#include "framework/containers/SuperStruct.h"

namespace ZADidaz {

Value SuperStruct::GetItem(int itemId) const {
    return itemId >= 0 && itemId < std::ssize(m_Items) ? m_Items[static_cast<std::size_t>(itemId)] : Value();
}

const std::type_info* SuperStruct::GetTypeOf(int itemId) const {
    const Value item = GetItem(itemId);
    // The pointer outlives the local copy, since type_info objects have static lifetime.
    return item.IsNull() ? nullptr : &item.Type();
}

std::vector<const std::type_info*> SuperStruct::GetTypes() const {
    std::vector<const std::type_info*> types;
    for (int itemId = 0; itemId < std::ssize(m_Items); ++itemId) {
        types.push_back(GetTypeOf(itemId));
    }
    return types;
}

}  // namespace ZADidaz
