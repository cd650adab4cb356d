#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "tools/gallery/avatar/renderer/Renderer2024Fixture.h"

namespace Engine {
class Camera;
class RawImage;
}  // namespace Engine

namespace Gallery {

/// Shows a 2024 avatar on the plain-shaped body, with buttons that change its face, hat and lips, preview a random
/// look, take it or undo it; its baked head and hands maps show beside it. Main thread only.
class Renderer2024Stage : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Renderer2024Stage>& type);

    Engine::Ref<Quorvel::ZR2024::AvatarRender> Render() const { return m_Render; }

    void NextFace();
    void NextHat();
    void NextLips();
    /// Previews a look drawn from the catalogue, as the random screen does; `KeepLook` takes it, `Undo` drops it.
    void PreviewRandomLook();
    void KeepLook();
    void Undo();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Cycle(Quorvel::ZR2024::PersonalizationType kind, int type, int count);
    void ShowMaps();

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::RawImage> m_HeadMap;
    Engine::Ref<Engine::RawImage> m_HandsMap;
    float m_TurnSpeed = 0.0f;  // degrees a second, in scaled time
    std::unique_ptr<Renderer2024Fixture> m_Fixture;
    Engine::Ref<Engine::GameObject> m_Body;
    Engine::Ref<Quorvel::ZR2024::AvatarRender> m_Render;
    std::shared_ptr<Quorvel::ZR2024::AvatarSavedData> m_RandomLook;
    int m_Draws = 0;
    float m_Time = 0.0f;
};

}  // namespace Gallery
