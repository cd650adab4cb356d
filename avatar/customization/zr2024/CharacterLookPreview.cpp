/*
 * Registers the look preview type and describes its two fields by name, so that the strings, not
 * the member names, identify them to the type system.
 */
#include "avatar/customization/zr2024/CharacterLookPreview.h"

#include "engine/graphics/textures/Sprite.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<CharacterLookPreview> c_CharacterLookPreviewType("ZR2024.Quorvel.CharacterLookPreview");

}  // namespace

void CharacterLookPreview::Describe(Engine::TypeBuilder<CharacterLookPreview>& type) {
    type.Field("LookID", &CharacterLookPreview::LookID);
    type.Field("LookPreview", &CharacterLookPreview::LookPreview);
}

}  // namespace Quorvel::ZR2024
