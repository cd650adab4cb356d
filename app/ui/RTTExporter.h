#pragma once

#include "app/ui/RTTCreator.h"

namespace Engine {
class Material;
class Texture2D;
}  // namespace Engine

namespace QBGame {

/// A render texture creator that exports what its camera sees as an image, for sharing. Main thread only.
class RTTExporter : public RTTCreator {
public:
    static void Describe(Engine::TypeBuilder<RTTExporter>& type);

    void Setup(int width, int height) override;
    /// Renders once and reads the result; false without a camera. Between exports the target holds no memory on the
    /// card.
    bool ExportTexture(Engine::Ref<Engine::Texture2D>& texture);
    static Engine::Ref<Engine::Texture2D> ConvertToTexture2D(Engine::RenderTexture& renderTexture);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Material> m_OutputMaterial;
};

}  // namespace QBGame
