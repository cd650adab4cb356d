#pragma once

#include <string>

#include "engine/core/object/Ref.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace QBGame {

/// Renders a camera into a render texture of its own and, when it has a reference name, lets others find that
/// texture by the name while it lives. Its camera is the one set, or that of its child "RTTCamera". Main thread only.
class RTTCreator : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<RTTCreator>& type);

    /// Null when none is registered under the name.
    static Engine::Ref<Engine::RenderTexture> GetRenderTexture(const std::string& name);

    virtual void Setup(int width, int height);
    Engine::Ref<Engine::RenderTexture> RenderTexture() const { return m_RenderTexture; }

protected:
    void Awake() override;
    void OnDestroy() override;

    Engine::Ref<Engine::Camera> m_RTTCamera;
    int m_RTTWidth = 512;
    int m_RTTHeight = 512;
    Engine::Ref<Engine::RenderTexture> m_RenderTexture;
    std::string m_ReferenceName;
};

}  // namespace QBGame
