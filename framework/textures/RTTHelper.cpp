/*
 * Puts a texture between the scene's cameras and the screen. Awake builds the parts once: a
 * camera, a texture of the screen's size, a material showing it and a quad carrying that material.
 * Activate then switches between the two paths by re-aiming the other cameras and turning the quad
 * and its camera on or off together.
 */
#include "framework/textures/RTTHelper.h"

#include "engine/core/device/Device.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/graphics/materials/Material.h"
#include "engine/graphics/materials/Shader.h"
#include "engine/graphics/meshes/MeshRenderer.h"
#include "engine/graphics/meshes/Primitives.h"
#include "engine/graphics/textures/RenderTexture.h"
#include "engine/scene/GameObject.h"

namespace ZADidaz {
namespace {

const Engine::Registered<RTTHelper> c_RTTHelperType;

constexpr int c_AllLayers = -1;
// Bit n of a mask stands for layer n. This one has all bits but 31 and the next has bit 31 alone,
// so both have to follow c_RTTLayer if it changes.
constexpr int c_AllButRTTLayer = 0x7FFFFFFF;
constexpr int c_OnlyRTTLayer = static_cast<int>(0x80000000U);

}  // namespace

void RTTHelper::Describe(Engine::TypeBuilder<RTTHelper>& type) {
    type.Field("m_Material", &RTTHelper::m_Material);
}

void RTTHelper::Awake() {
    QBBehaviour::Awake();
    const Engine::Vector2Int screen = Engine::Device::Profile().ScreenSize;
    const auto width = static_cast<float>(screen.x);
    const auto height = static_cast<float>(screen.y);

    const Engine::Ref<Engine::GameObject> cameraObject = Engine::GameObject::Create("RTTCamera", GetTransform());
    m_RTTCamera = cameraObject->AddComponent<Engine::Camera>();
    m_RTTCamera->SetOrthographic(true);
    m_RTTCamera->SetClearFlags(Engine::CameraClearFlags::Depth);
    m_RTTCamera->SetCullingMask(c_OnlyRTTLayer);

    m_RenderTexture = Engine::RenderTexture::Create(screen.x, screen.y, 8);
    m_RenderTexture->SetFilter(Engine::FilterMode::Point);
    // A material that is already set is kept, but its main texture is replaced below.
    if (!m_Material) {
        m_Material = Engine::Material::Create(Engine::Shader::Find("Unlit/Texture").Get());
        m_Material->SetName("RTTMaterial");
    }
    m_Material->SetMainTexture(m_RenderTexture.Get());

    const Engine::Ref<Engine::GameObject> quad = Engine::GameObject::Create("RTTQuad", GetTransform());
    quad->AddComponent<Engine::MeshFilter>()->SetSharedMesh(Engine::PrimitiveMesh(Engine::PrimitiveType::Quad).Get());
    m_QuadRenderer = quad->AddComponent<Engine::MeshRenderer>();
    m_QuadRenderer->SetSharedMaterials({m_Material});
    quad->SetLayer(c_RTTLayer);
    // With an orthographic size of 5 and a screen of 1600 x 800, the scale is 100 / 10 = 10 and
    // the quad measures 20 x 10 units.
    const float scale = 100.0f / (2.0f * m_RTTCamera->OrthographicSize());
    quad->GetTransform()->SetLocalScale({scale * width / height, scale, 1});
    quad->GetTransform()->SetPosition({-1 / width, -1 / height, 1});

    Activate(false);
}

void RTTHelper::Activate(bool on) {
    for (const Engine::Ref<Engine::Camera>& camera : Engine::Camera::AllCameras()) {
        // The helper's own camera is left out because it would otherwise draw the quad into the
        // very texture the quad shows. Disabled cameras keep their target and mask.
        if (!camera || !camera->Enabled() || camera == m_RTTCamera) {
            continue;
        }
        camera->SetTargetTexture(on ? m_RenderTexture.Get() : nullptr);
        const int mask = camera->CullingMask();
        camera->SetCullingMask(mask == c_AllLayers ? c_AllButRTTLayer : mask & c_AllButRTTLayer);
    }
    if (m_QuadRenderer) {
        m_QuadRenderer->GetGameObject()->SetActive(on);
    }
    if (m_RTTCamera) {
        m_RTTCamera->GetGameObject()->SetActive(on);
    }
    m_Active = on;
}

}  // namespace ZADidaz
