/*
 * Keeps two tables, one of keyed states and one of pop-ups, and makes objects from them on
 * request. Registration constants in other source files fill the tables through Add and AddPopUp;
 * Make, MakePopUp and Has then search them through Find, which holds the rule of precedence.
 */
#include "app/game/StateRegistry.h"

#include <vector>

namespace QBGame {
namespace {

using ZADidaz::ReferenceKey;
using ZADidaz::AdvancedFSM::FSMState;

struct Entry {
    ReferenceKey key;
    StateRegistry::Maker make;
    std::optional<Engine::Edition> edition;
};

struct PopUpEntry {
    StateRegistry::PopUpMaker make;
    std::optional<Engine::Edition> edition;
};

// Filled by constants before main, so it lives outside the process state that tests reset.
std::vector<Entry>& Entries() {
    // Built on first use, so a registration constant in any source file can call Add, whatever
    // order the files are initialized in.
    static std::vector<Entry> entries;
    return entries;
}

std::vector<PopUpEntry>& PopUpEntries() {
    static std::vector<PopUpEntry> entries;
    return entries;
}

/// A class of the edition itself goes before a shared one.
template <class Item, class Matches>
const Item* Find(const std::vector<Item>& items, Engine::Edition edition, Matches matches) {
    const Item* shared = nullptr;
    for (const Item& item : items) {
        if (!matches(item)) {
            continue;
        }
        // An empty optional never equals an edition, so shared entries fail this test. With a
        // shared and a 2025 entry for one key, 2025 gets its own and 2024 the shared one.
        if (item.edition == edition) {
            return &item;
        }
        // Only the first shared match is kept, and the search goes on in case an edition's own
        // entry follows.
        if (!item.edition && !shared) {
            shared = &item;
        }
    }
    return shared;
}

}  // namespace

void StateRegistry::Add(ReferenceKey plainKey, Maker make, std::optional<Engine::Edition> edition) {
    Entries().push_back({std::move(plainKey), std::move(make), edition});
}

void StateRegistry::AddPopUp(PopUpMaker make, std::optional<Engine::Edition> edition) {
    PopUpEntries().push_back({std::move(make), edition});
}

std::shared_ptr<FSMState> StateRegistry::Make(const ReferenceKey& plainKey, Engine::Edition edition) {
    const Entry* entry = Find(Entries(), edition, [&plainKey](const Entry& item) { return item.key == plainKey; });
    if (!entry) {
        return nullptr;
    }
    // Must be alive while the maker runs: state constructors such as LoadingState's build their
    // key from CreationEdition().
    const Engine::EditionScope scope(edition);
    return entry->make();
}

std::shared_ptr<FSMState> StateRegistry::MakePopUp(const std::string& reference, Engine::Edition edition) {
    const PopUpEntry* entry = Find(PopUpEntries(), edition, [](const PopUpEntry&) { return true; });
    if (!entry) {
        return nullptr;
    }
    const Engine::EditionScope scope(edition);
    return entry->make(reference);
}

bool StateRegistry::Has(const ReferenceKey& plainKey, Engine::Edition edition) {
    return Find(Entries(), edition, [&plainKey](const Entry& item) { return item.key == plainKey; }) != nullptr;
}

}  // namespace QBGame
