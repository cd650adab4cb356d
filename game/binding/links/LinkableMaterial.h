#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/links/Linkable.h"

namespace Engine {
class Material;
class Renderer;
class Graphic;
}  // namespace Engine

namespace Quorvel::Link {

/// Pushes a material into renderers and UI graphics. Main thread only.
class LinkableMaterial : public Linkable<Engine::Ref<Engine::Material>> {
public:
    using Handle = Engine::Ref<Engine::Material>;

    static void Describe(Engine::TypeBuilder<LinkableMaterial>& type);

    LinkableMaterial() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    void UpdateComponent(const Handle& value, Engine::Renderer& renderer);
    void UpdateComponent(const Handle& value, Engine::Graphic& graphic);
};

}  // namespace Quorvel::Link
