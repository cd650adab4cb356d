#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "tools/gallery/avatar/renderer/Renderer2024Fixture.h"

namespace Engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace Engine

namespace Quorvel::ZR2024 {
class AvatarManager;
}

namespace Gallery {

/// The 2024 avatar manager at work on the plain-shaped body: slot 0 shows a random look, turning slowly, and a grid of
/// pictures shows random looks of one seed, each drawn on a temporary body and photographed through the manager's
/// screenshot queue. Main thread only.
class Manager2024Stage : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<Manager2024Stage>& type);

    /// Draws every look again from the next seed.
    void DrawNext();

    Quorvel::ZR2024::AvatarManager* Manager() const;
    bool Drawing() const { return m_Drawing; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void MakePhotoCamera();
    void MakeManager();
    Engine::Routine Draw(int seed);

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::Transform> m_Pictures;  // its children's raw images show the pictures
    float m_TurnSpeed = 0.0f;                   // degrees a second, in scaled time
    std::unique_ptr<Renderer2024Fixture> m_Fixture;
    Engine::Ref<Engine::RenderTexture> m_PhotoTarget;
    Engine::Ref<Engine::GameObject> m_ManagerObject;
    std::vector<std::shared_ptr<Quorvel::ZR2024::AvatarSavedData>> m_Looks;
    int m_Seed = 2024;
    bool m_Drawing = false;
};

}  // namespace Gallery
