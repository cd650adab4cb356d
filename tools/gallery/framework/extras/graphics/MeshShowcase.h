#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Material;
class MeshFilter;
}  // namespace Engine

namespace ZADidaz {
class ModifyUV;
}

namespace Gallery {

/// Builds the made meshes in a row below its object, on its layer: a tessellated quad that shows one tile of an atlas
/// packed at wake, a trapezium, a bulged trapezium and a ring. Buttons show the whole atlas on the quad and export
/// the meshes as OBJ files; a text names the outcome. Main thread.
class MeshShowcase : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<MeshShowcase>& type);

    /// Shows the whole sheet on the quad, or the tile again.
    void ToggleSheet();
    /// Writes each mesh into the "Exports" folder and says how many were written.
    void Export();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::MeshFilter> AddShape(const char* name, Engine::Vector3 position, Engine::Material* material);
    void Say(const std::string& text);

    Engine::Color m_Tint = Engine::Color::White();
    Engine::Ref<Engine::GameObject> m_Status;  // a Text that tells what happened
    std::vector<Engine::Ref<Engine::MeshFilter>> m_Shapes;
    Engine::Ref<ZADidaz::ModifyUV> m_Tile;
};

}  // namespace Gallery
