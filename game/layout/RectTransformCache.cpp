/*
 * Looks the rectangle up once and answers later calls from the stored reference.
 */
#include "game/layout/RectTransformCache.h"

namespace Quorvel {

void RectTransformCache::Describe(Engine::TypeBuilder<RectTransformCache>& /*type*/) {}

Engine::RectTransform* RectTransformCache::RectTransform() {
    // The separate flag also remembers a null result, so a plain transform is not looked up again.
    if (!m_Cached) {
        m_RectTransform = Engine::RectTransform::Of(this);
        m_Cached = true;
    }
    return m_RectTransform.Get();
}

}  // namespace Quorvel
