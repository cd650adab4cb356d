/*
 * Starts a component's background work only when it is ready and no other start is under way.
 */
#include "sdk/core/helpers/ABackgroundUpdate.h"

namespace Kavrin {

Task<void> ABackgroundUpdate::Update() {
    if (m_IsBusy || !IsBackgroundUpdateReady()) {
        return CompletedTask();
    }
    m_IsBusy = true;
    // Clears the flag on return and also when BackgroundUpdate throws.
    struct ClearBusy {
        ~ClearBusy() { flag = false; }
        bool& flag;
    } clear{m_IsBusy};
    return BackgroundUpdate();
}

}  // namespace Kavrin
