/*
 * Requires a RectTransform, which lets GetRectTransform cast without a check.
 */
#include "engine/ui/canvas/UIBehaviour.h"

namespace Engine {

void UIBehaviour::Describe(TypeBuilder<UIBehaviour>& type) {
    type.Requires<RectTransform>();
}

}  // namespace Engine
