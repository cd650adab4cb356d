#pragma once

#include "engine/core/math/Color.h"

// The shader inputs that the 2024 avatar's content materials and compositors are written with.
namespace Quorvel::ZR2024::AvatarShaderProperties {

inline constexpr const char* BaseColor = "_BaseColor";
inline constexpr const char* SecondaryColor = "_SecondaryColor";
inline constexpr const char* BaseMap = "_BaseMap";
inline constexpr const char* MetallicGlossMap = "_MetallicGlossMap";
inline constexpr const char* BumpMap = "_BumpMap";
inline constexpr const char* IsFeat = "_IsFeat";
inline constexpr const char* IsChromas = "_IsChromas";
inline constexpr const char* MetallicKeyword = "_METALLICSPECGLOSSMAP";

inline constexpr Engine::Color White(1.0f, 1.0f, 1.0f, 1.0f);
inline constexpr Engine::Color Clear(0.0f, 0.0f, 0.0f, 0.0f);

}  // namespace Quorvel::ZR2024::AvatarShaderProperties
