/*
 * Holds callbacks until Complete, then runs them in the order they were added.
 */
#include "engine/core/object/AsyncOperation.h"

#include <utility>

#include "engine/core/log/Log.h"

namespace Engine {

void AsyncOperation::OnCompleted(const Owner* owner, std::function<void()> callback) {
    if (owner != nullptr) {
        callback = BindToOwner(owner, std::move(callback));
    }
    if (m_Done) {
        callback();
    } else {
        m_Callbacks.push_back(std::move(callback));
    }
}

void AsyncOperation::Complete() {
    m_Done = true;
    // The list is emptied and m_Done set first, so a callback that adds another runs it at once
    // and leaves this loop undisturbed.
    for (const std::function<void()>& callback : std::exchange(m_Callbacks, {})) {
        Log::Guarded(callback);
    }
}

}  // namespace Engine
