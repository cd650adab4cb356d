#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Engine {
class Texture;
}  // namespace Engine

namespace Quorvel {

class AccessoryProp;

/// The hand and finger bones that additional props hang from; the view has one locator for each.
enum class AdditionalBones : std::int32_t {
    HandClotheL = 0,
    ThumbFingerR = 1,
    IndexFingerR = 2,
    MiddleFingerR = 3,
    PinkyFingerR = 4,
    ThumbFingerL = 5,
    IndexFingerL = 6,
    MiddleFingerL = 7,
    RingFingerL = 8,
    PinkyFingerL = 9,
};

/// A further prop of an accessory, placed on one hand or finger bone.
struct AdditionalProp {
    static void Describe(Engine::TypeBuilder<AdditionalProp>& type);

    /// Null when the template is missing; otherwise the new prop, initialised, under `parent`.
    Engine::Ref<AccessoryProp> InstantiateProp(Engine::Transform* parent) const;

    Engine::Ref<AccessoryProp> Prop;  // template
    AdditionalBones bone = AdditionalBones::HandClotheL;
};

/// What an accessory looks like, loaded apart from the accessory itself: the props put on the avatar (a main one and
/// some on hand and finger bones), the textures that the baker paints into the skin and their mask. Content; never
/// changed by the program.
class AccessoryGraphicAssets : public Engine::DataAsset {
public:
    static void Describe(Engine::TypeBuilder<AccessoryGraphicAssets>& type);

    /// Null when the template is missing (accessories drawn by textures alone); otherwise the new main prop,
    /// initialised, under `parent`.
    Engine::Ref<AccessoryProp> InstantiateProp(Engine::Transform* parent) const;

    Engine::Ref<AccessoryProp> Prop;  // main prop template; may be missing
    std::vector<AdditionalProp> AdditionalProps;
    /// Texture-set variables (albedo, smoothness, normal), read by the view's baker.
    Engine::Ref<Engine::DataAsset> DefaultTexture;
    Engine::Ref<Engine::DataAsset> AdditionalTexture;
    Engine::Ref<Engine::Texture> Mask;
};

}  // namespace Quorvel
