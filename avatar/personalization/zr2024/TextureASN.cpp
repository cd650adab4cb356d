/*
 * Registers the data asset type for texture sets and lists their three textures. The struct is the
 * one shared with the 2025 items, so a change to these fields reaches both.
 */
#include "avatar/personalization/zr2024/TextureASN.h"

#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/graphics/textures/Texture2D.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<TextureASNVariable> c_TextureASNVariableType("ZR2024.Quorvel.TextureASNVariable");

}  // namespace

void TextureASN::Describe(Engine::TypeBuilder<TextureASN>& type) {
    type.Field("Albedo", &TextureASN::Albedo);
    type.Field("Smoothness", &TextureASN::Smoothness);
    type.Field("Normal", &TextureASN::Normal);
}

}  // namespace Quorvel::ZR2024
