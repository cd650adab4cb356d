/*
 * Renders the inherited camera on demand and copies the result from the render texture into an
 * ordinary texture. The base class makes the target and, through the virtual Setup, each new
 * target also reaches the output material. An export switches the camera's object on, renders,
 * switches it off, reads the pixels back and then releases the target, in that order.
 */
#include "app/ui/RTTExporter.h"

#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/events/EventSystem.h"

namespace QBGame {
namespace {

const Engine::Registered<RTTExporter> c_RTTExporterType("QBGame.RTTExporter");

}  // namespace

void RTTExporter::Describe(Engine::TypeBuilder<RTTExporter>& type) {
    type.Field("m_OutputMaterial", &RTTExporter::m_OutputMaterial);
}

void RTTExporter::Awake() {
    RTTCreator::Awake();
    // Its own event system is for the exporter's scene alone; beside another one it would steal the input.
    Engine::Ref<Engine::GameObject> child;
    // The count includes the child's own event system, so more than one means that another exists.
    if (FindSceneObject(child, "EventSystem", {}, nullptr, false) && child->GetComponent<Engine::EventSystem>() &&
        Engine::FindObjectsOfType<Engine::EventSystem>().size() > 1) {
        Engine::DestroyImmediate(child.Get());
    }
}

void RTTExporter::Setup(int width, int height) {
    // The base call may replace the render texture, so the material is set after it; otherwise it
    // would keep a destroyed one.
    RTTCreator::Setup(width, height);
    if (m_OutputMaterial) {
        m_OutputMaterial->SetTexture("_BaseMap", m_RenderTexture.Get());
    }
}

bool RTTExporter::ExportTexture(Engine::Ref<Engine::Texture2D>& texture) {
    texture = nullptr;
    if (!m_RTTCamera) {
        return false;
    }
    m_RTTCamera->GetGameObject()->SetActive(true);
    m_RTTCamera->Render();
    // The camera's object stays inactive after an export, even if it was active before.
    m_RTTCamera->GetGameObject()->SetActive(false);
    if (m_RenderTexture) {
        texture = ConvertToTexture2D(*m_RenderTexture);
        // The picture is the texture's now; the target takes its memory on the card again at the next export.
        m_RenderTexture->Release();
    }
    return texture != nullptr;
}

Engine::Ref<Engine::Texture2D> RTTExporter::ConvertToTexture2D(Engine::RenderTexture& renderTexture) {
    const Engine::Ref<Engine::Texture2D> texture =
        Engine::Texture2D::Create(renderTexture.Width(), renderTexture.Height(), Engine::TextureFormat::RGB24, false);
    // Pixels are read from the active render texture, so this one is made active for the read and
    // the former one is put back for whoever was using it. RGB24 stores three bytes per pixel and
    // no alpha: 512 by 512 takes 786432 bytes.
    const Engine::Ref<Engine::RenderTexture> former = Engine::RenderTexture::Active();
    Engine::RenderTexture::SetActive(&renderTexture);
    texture->ReadPixels(Engine::Rect(0.0f, 0.0f, static_cast<float>(renderTexture.Width()),
                                     static_cast<float>(renderTexture.Height())));
    texture->Apply();
    Engine::RenderTexture::SetActive(former.Get());
    return texture;
}

}  // namespace QBGame
