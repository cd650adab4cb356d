/*
 * Forwards one update to each view still set in the described list, in list order, so an empty
 * list does nothing.
 */
#include "game/scroll/AutoScrollRectUpdater.h"

namespace Quorvel {

void AutoScrollRectUpdater::Describe(Engine::TypeBuilder<AutoScrollRectUpdater>& type) {
    type.Field("autoScrollers", &AutoScrollRectUpdater::autoScrollers);
}

void AutoScrollRectUpdater::UpdateQv() const {
    for (const Engine::Ref<AutoScrollRect>& view : autoScrollers) {
        if (view) {
            view->UpdateQv();
        }
    }
}

}  // namespace Quorvel
