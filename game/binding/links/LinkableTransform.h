#pragma once

#include "engine/core/object/Ref.h"
#include "game/binding/links/Linkable.h"

namespace Engine {
class Object;
class Transform;
}  // namespace Engine

namespace Quorvel::DataAssets::Variables {
template <class T>
class DataAssetVariable;
}

namespace Quorvel::Link {

/// Pushes a transform into transform and engine-object variables. Main thread only.
class LinkableTransform : public Linkable<Engine::Ref<Engine::Transform>> {
public:
    using Handle = Engine::Ref<Engine::Transform>;

    static void Describe(Engine::TypeBuilder<LinkableTransform>& type);

    LinkableTransform() : Linkable(&Table) {}

    /// For the subsystems that own a kind of target; while types register.
    static Targets& Table();

    void UpdateComponent(const Handle& value, DataAssets::Variables::DataAssetVariable<Handle>& variable);
    void UpdateComponent(const Handle& value,
                         DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Object>>& variable);
};

}  // namespace Quorvel::Link
