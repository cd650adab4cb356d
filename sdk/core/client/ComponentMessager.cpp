/*
 * Passes component messages on to one replaceable handler.
 */
#include "sdk/core/client/ComponentMessager.h"

namespace Kavrin {

void ComponentMessager::SetHandler(Handler handler) {
    const std::scoped_lock lock(m_Mutex);
    m_Handler = std::move(handler);
}

Task<void> ComponentMessager::BroadcastMessage(const ComponentMessage& message) {
    Handler handler;
    {
        // The handler is copied out so that it runs unlocked and may itself broadcast or call
        // SetHandler.
        const std::scoped_lock lock(m_Mutex);
        handler = m_Handler;
    }
    if (!handler) {
        return CompletedTask();
    }
    return handler(message);
}

}  // namespace Kavrin
