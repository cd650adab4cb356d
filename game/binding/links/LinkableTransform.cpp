/*
 * Stores a transform in variables and touches no scene component: the target receives a reference
 * to the transform, not its position or other values. Both overloads store the same object and
 * differ only in the handle type of the variable.
 */
#include "game/binding/links/LinkableTransform.h"

#include "engine/scene/Transform.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableTransform> c_LinkableTransformType("Quorvel.Link.LinkableTransform");

}  // namespace

void LinkableTransform::Describe(Engine::TypeBuilder<LinkableTransform>&) {}

LinkableTransform::Targets& LinkableTransform::Table() {
    using Self = LinkableTransform;
    using DataAssets::Variables::DataAssetVariable;
    static Targets table = LinkTargets<Handle>::Of<Self>()
                               .Add<DataAssetVariable<Handle>>(&Self::UpdateComponent)
                               .Add<DataAssetVariable<Engine::Ref<Engine::Object>>>(&Self::UpdateComponent);
    return table;
}

void LinkableTransform::UpdateComponent(const Handle& value,
                                        DataAssets::Variables::DataAssetVariable<Handle>& variable) {
    variable.SetValue(value);
}

void LinkableTransform::UpdateComponent(
    const Handle& value, DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Object>>& variable) {
    // Passing the plain pointer lets the transform convert to its base, Object, as this variable's
    // handle type requires.
    variable.SetValue(value.Get());
}

}  // namespace Quorvel::Link
