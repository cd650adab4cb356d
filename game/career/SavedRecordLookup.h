#pragma once

#include <memory>
#include <vector>

namespace Quorvel {

/// The first record of the list with that id, or a new one from `create`, which appends it to the list.
template <class Record, class Id, class Create>
std::shared_ptr<Record> FindOrCreateById(const std::vector<std::shared_ptr<Record>>& list, Id id, Create create) {
    for (const std::shared_ptr<Record>& saved : list) {
        if (saved && saved->id == id) {
            return saved;
        }
    }
    return create(id);
}

}  // namespace Quorvel
