#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/math/Color.h"

/// A colour in floats may be given wherever one in bytes is asked for. Packed colours are 0xRRGGBBAA.
namespace ZADidaz::EngineExtensions {

Engine::Color ToColor(int packed);
Engine::Color32 ToColor32(int packed);
int ToInt(Engine::Color32 color);
std::array<int, 4> ToIntArray(Engine::Color32 color);

/// "^CRRGGBBAA"
std::string ToInlineColorCode(Engine::Color32 color);
/// "#RRGGBBAA"
std::string ToRichTextColor(Engine::Color32 color);
/// Puts the text between colour tags.
std::string FormatToRichTextColor(std::string_view text, Engine::Color color);
std::string EnsureTwoDigits(std::string_view text);

std::uint8_t Grayscale(Engine::Color32 color);
/// Caps at 255; a negative number keeps its low eight bits.
std::uint8_t ApplyByte(int v);
int FastMultiplyBy255(int v);
int FastDivideBy255(int v);

/// 1 or 0.
float OverHalf(float v);
float SubHalf(float v);
std::uint8_t OverHalf(std::uint8_t v);
std::uint8_t SubHalf(std::uint8_t v);

bool Equals(Engine::Color32 color, Engine::Color32 other, bool considerAlpha);
/// Brings the length of (r, g, b) between the two limits, of which one next to 0 counts as 1. Black stays black.
Engine::Color AdjustLit(Engine::Color color, float minBright, float maxBright);

}  // namespace ZADidaz::EngineExtensions
