/*
 * Sends a material handle to a renderer or a UI graphic through a table that pairs each target
 * type with its overload; the constructor passes the table's function to the base.
 */
#include "game/binding/links/LinkableMaterial.h"

#include "engine/graphics/materials/Material.h"
#include "engine/graphics/rendering/Renderer.h"
#include "engine/ui/canvas/Graphic.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableMaterial> c_LinkableMaterialType("Quorvel.Link.LinkableMaterial");

}  // namespace

void LinkableMaterial::Describe(Engine::TypeBuilder<LinkableMaterial>&) {}

LinkableMaterial::Targets& LinkableMaterial::Table() {
    using Self = LinkableMaterial;
    static Targets table = LinkTargets<Handle>::Of<Self>()
                               .Add<Engine::Renderer>(&Self::UpdateComponent)
                               .Add<Engine::Graphic>(&Self::UpdateComponent);
    return table;
}

void LinkableMaterial::UpdateComponent(const Handle& value, Engine::Renderer& renderer) {
    // Sets the material that renderers share, not a copy for this one. The setter takes a plain
    // pointer, so the handle is unwrapped first.
    renderer.SetSharedMaterial(value.Get());
}

void LinkableMaterial::UpdateComponent(const Handle& value, Engine::Graphic& graphic) {
    graphic.SetMaterial(value);
}

}  // namespace Quorvel::Link
