/*
 * Keeps the registry of types and answers questions about a type's names, bases and members.
 * Registering stores only an id, a getter and perhaps a name; the next search brings the look-up
 * tables up to date. Each TypeInfo also enters itself by id when it is built, so a type that was
 * used but never registered can still be found by id. The mutex is not recursive and that
 * constructor locks it, so a getter that may build a TypeInfo has to be called with the mutex
 * free.
 */
#include "engine/core/reflection/TypeInfo.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

struct Registration {
    const std::type_info* id;
    // Kept as a function, so that registering a type does not build its TypeInfo.
    TypeGetter type;
    std::string name;
};

struct TypeRegistry {
    std::mutex mutex;
    std::vector<Registration> registrations;
    // How many registrations the two tables below cover. Later ones are added at the next search.
    size_t indexed = 0;
    std::unordered_multimap<std::string, size_t> byLastWord;
    std::unordered_map<std::type_index, size_t> byId;

    /// Names are worked out on the first look-up, not while the program starts.
    void Index() {
        // The caller must hold the mutex.
        for (; indexed < registrations.size(); ++indexed) {
            Registration& entry = registrations[indexed];
            if (entry.name.empty()) {
                entry.name = Types::DottedName(*entry.id);
            }
            // "QBGame.AutoHide" goes under "AutoHide". A name without a dot goes in whole, since
            // `npos + 1` is 0.
            byLastWord.emplace(entry.name.substr(entry.name.rfind('.') + 1), indexed);
            // A second registration of the same id changes nothing here, so the first one gives
            // the full name, but both names can be searched.
            byId.emplace(*entry.id, indexed);
        }
    }

    // Returns a copy, because the vector may grow and move its elements once the lock is released.
    std::optional<Registration> Find(const std::type_info& id) {
        const std::lock_guard lock(mutex);
        Index();
        const auto found = byId.find(id);
        return found != byId.end() ? std::optional(registrations[found->second]) : std::nullopt;
    }

    std::vector<Registration> WithLastWord(std::string_view name) {
        const std::lock_guard lock(mutex);
        Index();
        std::vector<Registration> found;
        auto [first, last] = byLastWord.equal_range(std::string(name.substr(name.rfind('.') + 1)));
        for (; first != last; ++first) {
            found.push_back(registrations[first->second]);
        }
        return found;
    }

    // Types by id as they were built, registered or not.
    std::unordered_map<std::type_index, const TypeInfo*> used;
};

TypeRegistry& Registry() {
    // Built on the first call, so types can register while the program starts, whatever the order
    // of the source files.
    static TypeRegistry registry;
    return registry;
}

void ReplaceEvery(std::string& text, std::string_view from, std::string_view to) {
    // Goes on behind the inserted text, so a replacement is not searched again. `from` must not be
    // empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

/// A dotted name split into its edition word, if it has one, and the rest with a dot in front.
struct EditionedName {
    // The dot in front lets a match begin only at a whole word: ".AutoHide" ends
    // ".QBGame.AutoHide", but ".Hide" does not. It also lets an edition word at the very start be
    // found.
    explicit EditionedName(std::string_view name) : rest(fmt::format(".{}", name)) {
        for (const Edition each : {Edition::ZR2024, Edition::ZR2025}) {
            const std::string word = fmt::format(".{}.", EditionName(each));
            if (rest.find(word) != std::string::npos) {
                ReplaceEvery(rest, word, ".");
                edition = each;
            }
        }
    }

    std::string rest;
    std::optional<Edition> edition;
};

}  // namespace

TypeInfo::TypeInfo(const std::type_info& id, Kind kind, size_t size, Operations operations)
    : id(id), kind(kind), size(size), operations(std::move(operations)) {
    const std::lock_guard lock(Registry().mutex);
    // Stores the address, so a TypeInfo has to stay where it was built.
    Registry().used.emplace(id, this);
}

std::string TypeInfo::FullName() const {
    const std::optional<Registration> registration = Registry().Find(id);
    return registration ? registration->name : Types::DottedName(id);
}

std::string TypeInfo::Name() const {
    const std::string name = FullName();
    // Searches back from the first "<", so dots in template arguments do not count: "A.List<B.C>"
    // gives "List<B.C>".
    return name.substr(name.rfind('.', name.find('<')) + 1);
}

bool TypeInfo::IsA(const TypeInfo& base) const {
    return this == &base ||
           std::ranges::any_of(operations.bases, [&base](const Base& each) { return each.type().IsA(base); });
}

// Goes depth first through the bases and adjusts the pointer at each step. If a base can be
// reached in two ways, the first listed way is taken.
void* TypeInfo::Upcast(void* instance, const TypeInfo& base) const {
    if (this == &base) {
        return instance;
    }
    for (const Base& each : operations.bases) {
        if (void* cast = each.type().Upcast(each.upcast(instance), base)) {
            return cast;
        }
    }
    return nullptr;
}

const TypeMembers& TypeInfo::Members() const {
    // Filled on first use and only once, even with several threads. `describe` must not ask for
    // the members of its own type, as the nested call would wait for itself.
    std::call_once(m_Described, [this] {
        if (operations.describe != nullptr) {
            operations.describe(m_Members);
        }
    });
    return m_Members;
}

// Callers rely on bases coming first, for instance to let a derived class's writer replace what
// its bases wrote. A base that is inherited in two ways is visited twice.
void TypeInfo::ForEachLevel(void* instance, const std::function<void(const TypeInfo&, void*)>& visit) const {
    for (const Base& each : operations.bases) {
        each.type().ForEachLevel(each.upcast(instance), visit);
    }
    visit(*this, instance);
}

void Types::Register(const std::type_info& id, TypeGetter type, const char* name) {
    const std::lock_guard lock(Registry().mutex);
    Registry().registrations.push_back({&id, type, name != nullptr ? name : ""});
}

const TypeInfo* Types::Find(std::string_view name, Edition edition) {
    const EditionedName wanted(name);
    // An edition word within the name overrules the argument.
    edition = wanted.edition.value_or(edition);

    // The edition's own class goes before a shared one, and that before the other edition's; a whole name before an
    // end.
    std::vector<Registration> best;
    int bestRank = 0;
    for (const Registration& candidate : Registry().WithLastWord(name)) {
        const EditionedName full(candidate.name);
        if (!full.rest.ends_with(wanted.rest)) {
            continue;
        }
        // Editions are two apart and a whole name adds one, so it only decides between equals: a
        // shared class by its whole name has 5, below the 6 of the edition's own class found by
        // its end.
        const int editionRank = !full.edition ? 4 : full.edition == edition ? 6 : 2;
        const int rank = editionRank + (full.rest == wanted.rest ? 1 : 0);
        if (rank > bestRank) {
            bestRank = rank;
            best.clear();
        }
        // The same type registered under two names is no ambiguity.
        if (rank == bestRank && (best.empty() || best.front().type != candidate.type)) {
            best.push_back(candidate);
        }
    }
    // Only a tie at the best rank counts; candidates of lower rank were dropped.
    if (best.size() > 1) {
        throw DataError(fmt::format("'{}' may be {} or {}", name, best[0].name, best[1].name));
    }
    return best.empty() ? nullptr : &best.front().type();
}

// Registered types are tried first, and their getter runs after the registry has released its
// lock.
const TypeInfo* Types::Find(const std::type_info& id) {
    if (const std::optional<Registration> registration = Registry().Find(id)) {
        return &registration->type();
    }
    const std::lock_guard lock(Registry().mutex);
    const auto found = Registry().used.find(id);
    return found != Registry().used.end() ? found->second : nullptr;
}

// Follows the order of registration, and a type registered twice appears twice.
std::vector<const TypeInfo*> Types::All() {
    std::vector<const TypeInfo*> types;
    for (const Registration& registration : Registry().registrations) {
        types.push_back(&registration.type());
    }
    return types;
}

std::string Types::DottedName(const std::type_info& id) {
    // The demangler allocates with malloc, hence `free`. It gives null on failure, and the raw
    // name is used then.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    std::string name = demangled ? demangled.get() : id.name();
    // Has to come before the next step, which would change the "::" that this text ends in.
    ReplaceEvery(name, "(anonymous namespace)::", "");
    ReplaceEvery(name, "::", ".");
    return name;
}

}  // namespace Engine
