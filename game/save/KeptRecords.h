#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace Quorvel {

/// Reading a list of the save makes new records, but others hold the records of the save for longer than a read:
/// the avatar manager its looks, the profile manager its profiles, an editor the look or profile that it edits and
/// saves into. The save is read again every check interval, so a record that the read list has again under its id
/// takes the read values in place (`take` (kept, read)), and the read list holds the kept record instead. A record
/// under a new id joins as read; one that the read list lacks leaves the list. Main thread only.
template <class Record, class Take>
void KeepRecords(const std::vector<std::shared_ptr<Record>>& live, std::vector<std::shared_ptr<Record>>& read,
                 Take take) {
    std::vector<bool> used(live.size(), false);
    for (std::shared_ptr<Record>& record : read) {
        if (!record) {
            continue;
        }
        for (std::size_t at = 0; at < live.size(); ++at) {
            if (used[at] || !live[at] || live[at]->id != record->id) {
                continue;
            }
            used[at] = true;
            if (live[at] != record) {
                take(*live[at], *record);
                record = live[at];
            }
            break;
        }
    }
}

/// The same for records whose every member is read: the kept record becomes the read one.
template <class Record>
void KeepRecords(const std::vector<std::shared_ptr<Record>>& live, std::vector<std::shared_ptr<Record>>& read) {
    KeepRecords(live, read, [](Record& kept, Record& fresh) { kept = std::move(fresh); });
}

}  // namespace Quorvel
