/*
 * Owns a render texture, points a camera at it and publishes it in a process-wide map under the
 * reference name. Waking finds the camera and calls Setup with the configured size; later Setup
 * calls resize. The map, the camera target and the member must all refer to the same texture, so
 * Setup renews the first two on each call.
 */
#include "app/ui/RTTCreator.h"

#include <map>

#include "engine/core/object/ProcessState.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "framework/checks/Validity.h"

namespace QBGame {
namespace {

const Engine::Registered<RTTCreator> c_RTTCreatorType("QBGame.RTTCreator");

struct RenderTextures {
    std::map<std::string, Engine::Ref<Engine::RenderTexture>> byName;
};

}  // namespace

void RTTCreator::Describe(Engine::TypeBuilder<RTTCreator>& type) {
    type.Field("m_RTTCamera", &RTTCreator::m_RTTCamera);
    type.Field("m_RTTWidth", &RTTCreator::m_RTTWidth);
    type.Field("m_RTTHeight", &RTTCreator::m_RTTHeight);
    type.Field("m_ReferenceName", &RTTCreator::m_ReferenceName);
}

Engine::Ref<Engine::RenderTexture> RTTCreator::GetRenderTexture(const std::string& name) {
    const auto& textures = Engine::ProcessState<RenderTextures>().byName;
    const auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

void RTTCreator::Awake() {
    QBBehaviour::Awake();
    if (!m_RTTCamera) {
        FindComponent(m_RTTCamera, "RTTCamera", {}, nullptr, false, false);
    }
    ZADidaz::EngineExtensions::IsValid(m_RTTCamera, "RTTSetup.Camera");
    // With a width or height below 1 no texture is made here, and there is none until Setup is
    // called with a size.
    if (m_RTTWidth >= 1 && m_RTTHeight > 0) {
        Setup(m_RTTWidth, m_RTTHeight);
    }
}

void RTTCreator::Setup(int width, int height) {
    // The texture is this creator's own: one of the size asked for serves again, and one of another size goes, with
    // its memory on the card, instead of staying for the rest of the run.
    if (!m_RenderTexture || m_RenderTexture->Width() != width || m_RenderTexture->Height() != height) {
        // The old texture is destroyed before its reference is overwritten, as the member is what
        // this class uses to release it.
        if (m_RenderTexture) {
            Engine::Destroy(m_RenderTexture.Get());
        }
        m_RenderTexture = Engine::RenderTexture::Create(width, height, 32);
        m_RenderTexture->SetName("RTT");
    }
    if (!m_ReferenceName.empty()) {
        // After a resize this replaces the entry, so lookups find the new texture; a reference
        // fetched earlier still names the destroyed one.
        Engine::ProcessState<RenderTextures>().byName[m_ReferenceName] = m_RenderTexture;
    }
    if (m_RTTCamera) {
        m_RTTCamera->SetTargetTexture(m_RenderTexture.Get());
    }
    m_RTTWidth = width;
    m_RTTHeight = height;
}

void RTTCreator::OnDestroy() {
    // The name goes first, so that a lookup cannot return a texture already destroyed.
    if (!m_ReferenceName.empty()) {
        Engine::ProcessState<RenderTextures>().byName.erase(m_ReferenceName);
    }
    if (m_RenderTexture) {
        Engine::Destroy(m_RenderTexture.Get());
    }
    QBBehaviour::OnDestroy();
}

}  // namespace QBGame
