/*
 * Lists, for reflection, the fields of the records that group 2024 content by type: accessories,
 * bones, colour palettes, face presets, animations and titles. Each Describe pairs a name with a
 * member, and the names repeat the members' spelling exactly, capitals included. A field added to
 * one of these structs stays out of its description until a line is added here.
 */
#include "avatar/personalization/zr2024/PersonalizationLists.h"

#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/meshes/SkinnedMeshRenderer.h"
#include "engine/graphics/textures/Sprite.h"
#include "engine/scene/Transform.h"

namespace Quorvel::ZR2024 {

void AccessoriesList::Describe(Engine::TypeBuilder<AccessoriesList>& type) {
    type.Field("type", &AccessoriesList::type);
    // The order of this list carries meaning: looks store positions in it, so inserting or
    // reordering entries changes what an existing position selects.
    type.Field("personalizations", &AccessoriesList::personalizations);
    type.Field("colors", &AccessoriesList::colors);
}

void AccessoryListTyped::Describe(Engine::TypeBuilder<AccessoryListTyped>& type) {
    type.Field("type", &AccessoryListTyped::type);
    type.Field("personalizations", &AccessoryListTyped::personalizations);
}

void TypedBone::Describe(Engine::TypeBuilder<TypedBone>& type) {
    type.Field("type", &TypedBone::type);
    type.Field("bone", &TypedBone::bone);
}

void AdditionalTypedBone::Describe(Engine::TypeBuilder<AdditionalTypedBone>& type) {
    type.Field("type", &AdditionalTypedBone::type);
    type.Field("bone", &AdditionalTypedBone::bone);
}

void TypedColorList::Describe(Engine::TypeBuilder<TypedColorList>& type) {
    // Capitalised here, while the other records in this file use a lower-case name for their type.
    type.Field("Type", &TypedColorList::Type);
    type.Field("ColorPalettes", &TypedColorList::ColorPalettes);
}

void BlendshapeValue::Describe(Engine::TypeBuilder<BlendshapeValue>& type) {
    // A value carries both an index and a name for its blend shape; nothing here checks that the
    // two agree.
    type.Field("index", &BlendshapeValue::index);
    type.Field("BlendShapeName", &BlendshapeValue::BlendShapeName);
    type.Field("value", &BlendshapeValue::value);
}

void BlendshapePreset::Describe(Engine::TypeBuilder<BlendshapePreset>& type) {
    type.Field("blendshapesValues", &BlendshapePreset::blendshapesValues);
    type.Field("mesh", &BlendshapePreset::mesh);
    type.Field("name", &BlendshapePreset::name);
    type.Field("icon", &BlendshapePreset::icon);
}

// Names just the field this struct adds; the four inherited ones are listed in
// BlendshapePreset::Describe.
void PersonalizationBlendshapePreset::Describe(Engine::TypeBuilder<PersonalizationBlendshapePreset>& type) {
    type.Field("type", &PersonalizationBlendshapePreset::type);
}

void BlendshapePossibilities::Describe(Engine::TypeBuilder<BlendshapePossibilities>& type) {
    type.Field("type", &BlendshapePossibilities::type);
    // The elements are shared pointers to the base preset, so a PersonalizationBlendshapePreset
    // can stand in the list too. Positions count here as well, so the order must stay stable.
    type.Field("blendshapesPresets", &BlendshapePossibilities::blendshapesPresets);
}

void PersonalizableAnimationTypedList::Describe(Engine::TypeBuilder<PersonalizableAnimationTypedList>& type) {
    type.Field("animations", &PersonalizableAnimationTypedList::animations);
    type.Field("type", &PersonalizableAnimationTypedList::type);
}

void PersonalizableTitleTypedList::Describe(Engine::TypeBuilder<PersonalizableTitleTypedList>& type) {
    type.Field("titles", &PersonalizableTitleTypedList::titles);
    type.Field("type", &PersonalizableTitleTypedList::type);
}

}  // namespace Quorvel::ZR2024
