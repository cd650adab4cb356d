#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "avatar/personalization/zr2024/Accessory.h"
#include "avatar/personalization/zr2024/PersonalizableAnimation.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "game/binding/collections/TypedLists.h"

namespace Engine {
class Component;
class SkinnedMeshRenderer;
class Sprite;
class Transform;
}  // namespace Engine

// The lists of the 2024 content that a look's positions point into. Plain records, set up with the content.
namespace Quorvel::ZR2024 {

/// The selectable accessories of one type, in the order that a look's positions use, with a palette per sub-colour.
struct AccessoriesList {
    static void Describe(Engine::TypeBuilder<AccessoriesList>& type);

    AccessoryType type = AccessoryType::Beards;
    std::vector<std::shared_ptr<AccessoryReference>> personalizations;
    std::vector<Engine::Ref<Quorvel::DataAssets::Collections::ColorList>> colors;
};

/// A screen component that lists the items of one type.
struct AccessoryListTyped {
    static void Describe(Engine::TypeBuilder<AccessoryListTyped>& type);

    AccessoryType type = AccessoryType::Beards;
    Engine::Ref<Engine::Component> personalizations;
};

/// Where an accessory type attaches on the body.
struct TypedBone {
    static void Describe(Engine::TypeBuilder<TypedBone>& type);

    AccessoryType type = AccessoryType::Beards;
    Engine::Ref<Engine::Transform> bone;
};

struct AdditionalTypedBone {
    static void Describe(Engine::TypeBuilder<AdditionalTypedBone>& type);

    AdditionalBones type = AdditionalBones::HandClotheL;
    Engine::Ref<Engine::Transform> bone;
};

struct TypedColorList {
    static void Describe(Engine::TypeBuilder<TypedColorList>& type);

    AccessoryType Type = AccessoryType::Beards;
    std::vector<Engine::Ref<Quorvel::DataAssets::Collections::ColorList>> ColorPalettes;
};

/// One weight, 0 to 100, of a blend shape of the head mesh.
struct BlendshapeValue {
    static void Describe(Engine::TypeBuilder<BlendshapeValue>& type);

    std::int32_t index = 0;
    std::string BlendShapeName;
    std::int32_t value = 0;
};

/// A face preset; its name is also its identifier.
struct BlendshapePreset {
    static void Describe(Engine::TypeBuilder<BlendshapePreset>& type);

    virtual ~BlendshapePreset() = default;

    std::vector<BlendshapeValue> blendshapesValues;
    Engine::Ref<Engine::SkinnedMeshRenderer> mesh;
    std::string name;
    Engine::Ref<Engine::Sprite> icon;
};

/// The set that an accessory can impose on the head.
struct PersonalizationBlendshapePreset : BlendshapePreset {
    static void Describe(Engine::TypeBuilder<PersonalizationBlendshapePreset>& type);

    PersonalizationsBlendshapes type = PersonalizationsBlendshapes::None;
};

/// The selectable presets of one blend-shape type; a look stores a position in it.
struct BlendshapePossibilities {
    static void Describe(Engine::TypeBuilder<BlendshapePossibilities>& type);

    BlendshapeType type = BlendshapeType::FaceShapes;
    std::vector<std::shared_ptr<BlendshapePreset>> blendshapesPresets;
};

struct PersonalizableAnimationTypedList {
    static void Describe(Engine::TypeBuilder<PersonalizableAnimationTypedList>& type);

    std::vector<std::shared_ptr<AnimationReference>> animations;
    PersonalizableAnimationType type = PersonalizableAnimationType::Pop;
};

struct PersonalizableTitleTypedList {
    static void Describe(Engine::TypeBuilder<PersonalizableTitleTypedList>& type);

    std::vector<std::shared_ptr<TitleReference>> titles;
    PersonalizableTitleType type = PersonalizableTitleType::SingingSkill;
};

}  // namespace Quorvel::ZR2024
