#pragma once

#include <string>
#include <string_view>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"

/// Immediate-mode controls on a grid that covers the screen, for developer panels. Call them from `OnGUI`. A cell is
/// column `i` and row `j`; a single `idx` is that row of column 1, the middle one of three.
namespace ZADidaz::GUIHelper {

/// Columns and rows.
enum class EItemCount { W03_H05, W05_H24, W06_H15, W06_H24, W07_H12, W07_H24, W15_H12, W15_H24 };

/// The grid lasts across frames and callers, so a panel reverts it when it is done.
void SetItemCount(EItemCount itemCount);
/// Goes to the preset before the current one; twice comes back.
void RevertItemCount();
Engine::Vector2 ItemCount();
/// Any other grid; the presets do not notice.
void SetItemCount(Engine::Vector2 itemCount);

/// These give the value as the user left it; a number's field gives the old value while its text is none.
std::string TextField(int idx, std::string_view text);
std::string TextField(int i, int j, std::string_view text);
float FloatField(int i, int j, float value);
int IntField(int i, int j, int value);
/// These also store it.
float Slider(int i, int j, float& value, float leftValue, float rightValue);
int Slider(int i, int j, int& value, int leftValue, int rightValue);
/// These answer whether the flag changed.
bool Toggle(float i, float j, std::string_view text, bool& flag);
bool Toggle(float i, float j, Engine::Vector2 scale, std::string_view text, bool& flag);

/// `id` is not used. After the first form the background colour is white; after the second it stays.
bool Button(int idx, std::string_view text, int id = 0, Engine::Color color = Engine::Color::White());
bool Button(int i, int j, std::string_view text, int id = 0, Engine::Color color = Engine::Color::White());
bool Button(const Engine::Rect& rect, std::string_view text);
bool TranslatedButton(int idx, const std::string& textId);
bool TranslatedButton(int i, int j, const std::string& textId);
bool TranslatedButton(const Engine::Rect& rect, const std::string& textId);

void Label(int idx, std::string_view text);
void Label(int i, int j, std::string_view text);
void TranslatedLabel(int idx, const std::string& textId);
void Box(int idx, std::string_view text);
void Box(int i, int j, std::string_view text);
/// On a lighter plate, which shows the colour. The background colour is white afterwards.
void Box(int idx, std::string_view text, Engine::Color color);
void Box(int i, int j, std::string_view text, Engine::Color color);

}  // namespace ZADidaz::GUIHelper
