/*
 * Keeps one active edition for the process and an optional override for each thread, which
 * CreationEdition prefers.
 */
#include "engine/core/object/Edition.h"

#include <atomic>

#include "engine/core/object/ProcessState.h"

namespace Engine {
namespace {

// Atomic, since any thread may read the choice while another sets it.
struct EditionChoice {
    std::atomic<Edition> active{Edition::ZR2025};
};

thread_local std::optional<Edition> s_ScopedEdition;

}  // namespace

std::string_view EditionName(Edition edition) {
    return edition == Edition::ZR2024 ? "ZR2024" : "ZR2025";
}

std::optional<Edition> ParseEdition(std::string_view name) {
    for (const Edition edition : {Edition::ZR2024, Edition::ZR2025}) {
        if (name == EditionName(edition)) {
            return edition;
        }
    }
    return std::nullopt;
}

Edition ActiveEdition() {
    return ProcessState<EditionChoice>().active;
}

void SetActiveEdition(Edition edition) {
    ProcessState<EditionChoice>().active = edition;
}

Edition CreationEdition() {
    return s_ScopedEdition ? *s_ScopedEdition : ActiveEdition();
}

// Saving the outer value lets scopes nest: ZR2025 inside ZR2024 returns to ZR2024. Scopes must end
// on their own thread, innermost first.
EditionScope::EditionScope(Edition edition) : m_Outer(s_ScopedEdition) {
    s_ScopedEdition = edition;
}

EditionScope::~EditionScope() {
    s_ScopedEdition = m_Outer;
}

}  // namespace Engine
