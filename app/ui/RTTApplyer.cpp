/*
 * Looks its texture up a single time, on waking, and hands it to the raw image. The RTTCreator
 * with that name must therefore have registered its texture earlier; a texture registered later is
 * not picked up.
 */
#include "app/ui/RTTApplyer.h"

#include "app/ui/RTTCreator.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/ui/graphics/RawImage.h"

namespace QBGame {
namespace {

const Engine::Registered<RTTApplyer> c_RTTApplyerType("QBGame.RTTApplyer");

}  // namespace

void RTTApplyer::Describe(Engine::TypeBuilder<RTTApplyer>& type) {
    type.Field("m_ReferenceName", &RTTApplyer::m_ReferenceName);
}

void RTTApplyer::Awake() {
    QBBehaviour::Awake();
    if (m_ReferenceName.empty()) {
        return;
    }
    if (const Engine::Ref<Engine::RawImage> image = GetGameObject()->GetComponent<Engine::RawImage>()) {
        image->SetTexture(RTTCreator::GetRenderTexture(m_ReferenceName));
    }
}

}  // namespace QBGame
