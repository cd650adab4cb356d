#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/links/Linkable.h"

namespace Engine {
class Object;
class Sprite;
class Texture;
class Transform;
}  // namespace Engine

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
class EngineObjectLinker;
}  // namespace Quorvel::DataAssets::Variables

namespace Quorvel::Link {

/// Pushes any engine object into engine-object variables and linkers, and into sprite, texture and transform
/// variables when it is of their kind; a missing object or one of another kind leaves those alone. Main thread only.
class LinkableEngineObject : public Linkable<Engine::Ref<Engine::Object>> {
public:
    using Handle = Engine::Ref<Engine::Object>;

    static void Describe(Engine::TypeBuilder<LinkableEngineObject>& type);

    LinkableEngineObject() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    void UpdateComponent(const Handle& value, DataAssets::Variables::DataAssetVariable<Handle>& variable);
    void UpdateComponent(const Handle& value, DataAssets::Variables::EngineObjectLinker& linker);
    void UpdateComponent(const Handle& value,
                         DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Sprite>>& variable);
    void UpdateComponent(const Handle& value,
                         DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Texture>>& variable);
    void UpdateComponent(const Handle& value,
                         DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Transform>>& variable);
};

}  // namespace Quorvel::Link
