/*
 * Answers each query by scanning the shared table, because one id may own several entries: a
 * button query is true when one of them matches, and an axis query takes the largest magnitude.
 */
#include "game/input/Input.h"

#include <algorithm>
#include <cmath>

#include "game/input/InputManager.h"
#include "game/terms/ExtensionMethods.h"

namespace Quorvel {

template <class Query>
bool Input::AnyEntry(InputId id, Query query) const {
    if (!QuorInputs) {
        return false;
    }
    // The id is compared first, so the query runs only on entries of that id.
    return std::ranges::any_of(
        *QuorInputs, [&](const std::shared_ptr<QuorInput>& entry) { return entry->Id == id && query(*entry); });
}

// A Back query calls this method again with Validate, and that inner call cannot recurse further.
bool Input::IsPressed(InputId id) const {
    const Engine::Ref<InputManager> manager = InputManager::Instance(m_Edition);
    if (manager && manager->GetBlockInput()) {
        return false;
    }
    // Both going down at once counts as a validation only.
    if (id == InputId::Back && IsPressed(InputId::Validate)) {
        return false;
    }
    return AnyEntry(id, [](const QuorInput& entry) { return entry.KeyDown(); });
}

bool Input::GetKey(InputId id) const {
    return AnyEntry(id, [](const QuorInput& entry) { return entry.KeyHold(); });
}

bool Input::GetKeyUp(InputId id) const {
    return AnyEntry(id, [](const QuorInput& entry) { return entry.KeyUp(); });
}

float Input::GetAxis(InputId id) const {
    if (!QuorInputs) {
        return 0.0f;
    }
    return ExtensionMethods::Max(*QuorInputs, [id](const std::shared_ptr<QuorInput>& entry) {
        // Entries of other ids count as 0; two entries of this id at 0.3 and 0.7 give 0.7.
        return entry->Id == id ? std::abs(entry->Axis()) : 0.0f;
    });
}

void Input::UpdateQv() {
    if (!QuorInputs) {
        return;
    }
    for (const std::shared_ptr<QuorInput>& entry : *QuorInputs) {
        entry->UpdateQv();
    }
}

}  // namespace Quorvel
