/*
 * Hands a sprite to variables, images and sprite renderers, one overload for each. The differences
 * lie in what the target accepts: some take the handle itself, others the plain pointer inside it.
 */
#include "game/binding/links/LinkableSprite.h"

#include "engine/graphics/effects/SpriteRenderer.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "game/binding/variables/DataAssetVariable.h"

namespace Quorvel::Link {
namespace {

const Engine::Registered<LinkableSprite> c_LinkableSpriteType("Quorvel.Link.LinkableSprite");

}  // namespace

void LinkableSprite::Describe(Engine::TypeBuilder<LinkableSprite>&) {}

LinkableSprite::Targets& LinkableSprite::Table() {
    using Self = LinkableSprite;
    using DataAssets::Variables::DataAssetVariable;
    // The two variable types are separate instantiations of one template with no relation between
    // them, so a variable of engine objects needs its own entry beside the sprite one.
    static Targets table = LinkTargets<Handle>::Of<Self>()
                               .Add<DataAssetVariable<Handle>>(&Self::UpdateComponent)
                               .Add<DataAssetVariable<Engine::Ref<Engine::Object>>>(&Self::UpdateComponent)
                               .Add<Engine::Image>(&Self::UpdateComponent)
                               .Add<Engine::SpriteRenderer>(&Self::UpdateComponent);
    return table;
}

void LinkableSprite::UpdateComponent(const Handle& value, DataAssets::Variables::DataAssetVariable<Handle>& variable) {
    variable.SetValue(value);
}

void LinkableSprite::UpdateComponent(const Handle& value,
                                     DataAssets::Variables::DataAssetVariable<Engine::Ref<Engine::Object>>& variable) {
    // The pointer converts from sprite to its base, Object, which needs the full definition of
    // Sprite and so the include above.
    variable.SetValue(value.Get());
}

void LinkableSprite::UpdateComponent(const Handle& value, Engine::Image& image) {
    image.SetSprite(value);
}

void LinkableSprite::UpdateComponent(const Handle& value, Engine::SpriteRenderer& renderer) {
    renderer.SetSprite(value.Get());
}

}  // namespace Quorvel::Link
