#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Engine {
class Material;
class RenderTexture;
}  // namespace Engine

namespace Quorvel {
class CustomizationAssetsDatabase;
}  // namespace Quorvel

namespace Gallery {

/// Lays out the 2025 body in a grid of varied looks, each composed straight from the catalogue's art: every type's
/// prop on its locator, a face preset on the head, the head and hands textures layered by the bake shader, and the
/// palettes' colours on the props. Look k takes, for each type, an item and a colour chosen by k alone, so that the
/// sheet is the same every time and no two looks match. It shows the art; the avatar code builds real looks.
/// Main thread.
class AvatarSheet : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<AvatarSheet>& type);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Dress(Engine::GameObject& body, int look);

    Engine::Ref<Engine::GameObject> m_Body;
    Engine::Ref<Engine::Material> m_Bake;
    int m_Columns = 4;
    int m_Rows = 6;
    float m_Spacing = 2.3f;    // units between two avatars, across and down
    float m_TurnSpeed = 0.0f;  // degrees a second of the idle sway, in scaled time
    int m_FirstLook = 0;
    Engine::Ref<Quorvel::CustomizationAssetsDatabase> m_Catalogue;
    std::vector<Engine::Ref<Engine::GameObject>> m_Bodies;
    std::vector<Engine::Ref<Engine::RenderTexture>> m_Maps;
    float m_Time = 0.0f;
};

}  // namespace Gallery
