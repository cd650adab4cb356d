/*
 * Draws debug controls by turning a column and row into a screen rectangle and handing it to the
 * immediate-mode Gui. The grid size lives in one shared GuiGrid, which CellRect reads anew for
 * each control, so a change affects the controls drawn after it. The short forms fill in column 1
 * and pass on to the forms with column and row. The background colour is shared Gui state too, so
 * the order of coloured calls matters.
 */
#include "framework/debug/GUIHelper.h"

#include <iterator>

#include "engine/core/object/ProcessState.h"
#include "engine/core/reflection/Enum.h"
#include "engine/core/text/Culture.h"
#include "engine/ui/debug/Gui.h"
#include "framework/debug/ScreenDevice.h"
#include "framework/localization/Localization.h"
#include "framework/log/QBLog.h"

namespace ZADidaz::GUIHelper {
namespace {

// Indexed by the value of EItemCount, so the order must match the enum: W05_H24 is 1 and picks {5,
// 24}.
constexpr Engine::Vector2 c_GridPresets[] = {{3, 5}, {5, 24}, {6, 15}, {6, 24}, {7, 12}, {7, 24}, {15, 12}, {15, 24}};
constexpr Engine::Vector2 c_GuiAreaOffset{0.0f, 0.0f};
constexpr Engine::Vector2 c_GuiAreaSize{1.0f, 1.0f};
constexpr Engine::Vector2 c_GuiSpaceBetweenButtons{0.0035f, 0.0035f};
constexpr int c_MiddleColumn = 1;

// Both presets start equal, so a revert before any set keeps 3 by 5.
struct GuiGrid {
    EItemCount itemCount = EItemCount::W03_H05;
    EItemCount previousItemCount = EItemCount::W03_H05;
    Engine::Vector2 guiItemCount = c_GridPresets[0];
};

// The cell may be fractional: column 0.5 starts half a cell and half a gap to the right of column
// 0. A cell past the grid's end gives an empty rectangle, and the control is still called with it.
Engine::Rect CellRect(Engine::Vector2 cell, Engine::Vector2 scale = {1.0f, 1.0f}) {
    return EngineGUI::ScreenDevice::CreateRect(cell, ItemCount(), c_GuiAreaOffset, c_GuiAreaSize,
                                               c_GuiSpaceBetweenButtons, scale);
}

}  // namespace

void SetItemCount(EItemCount itemCount) {
    auto& grid = Engine::ProcessState<GuiGrid>();
    // The presets are recorded before the range check, so an unhandled value leaves the grid size
    // alone and a revert returns to the preset before it.
    grid.previousItemCount = grid.itemCount;
    grid.itemCount = itemCount;

    // A negative value turns into a huge index here, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(itemCount);
    if (index >= std::size(c_GridPresets)) {
        QBLog::Log("Error", "SetItemCount - Unhandled parameter " + Engine::EnumName(itemCount));
        return;
    }
    grid.guiItemCount = c_GridPresets[index];
}

// The history is one step deep. After W05_H24, W06_H15 and W07_H12 a revert gives W06_H15, and the
// next gives W07_H12 again, not W05_H24.
void RevertItemCount() {
    SetItemCount(Engine::ProcessState<GuiGrid>().previousItemCount);
}

Engine::Vector2 ItemCount() {
    return Engine::ProcessState<GuiGrid>().guiItemCount;
}

void SetItemCount(Engine::Vector2 itemCount) {
    Engine::ProcessState<GuiGrid>().guiItemCount = itemCount;
}

std::string TextField(int idx, std::string_view text) {
    return TextField(c_MiddleColumn, idx, text);
}

std::string TextField(int i, int j, std::string_view text) {
    return Engine::Gui::TextField(CellRect({i, j}), text);
}

// Formatting and parsing share one culture, so a decimal comma written here is also read back.
float FloatField(int i, int j, float value) {
    const Engine::Culture& culture = Engine::Culture::Current();
    return culture.ParseFloat(TextField(i, j, culture.Format(value))).value_or(value);
}

int IntField(int i, int j, int value) {
    const Engine::Culture& culture = Engine::Culture::Current();
    return culture.ParseInt(TextField(i, j, culture.Format(value))).value_or(value);
}

float Slider(int i, int j, float& value, float leftValue, float rightValue) {
    value = Engine::Gui::HorizontalSlider(CellRect({i, j}), value, leftValue, rightValue);
    return value;
}

int Slider(int i, int j, int& value, int leftValue, int rightValue) {
    // The float overload writes into this local, and only the converted result reaches the
    // caller's int.
    auto position = static_cast<float>(value);
    value = Engine::Mathf::SaturateToInt(
        Slider(i, j, position, static_cast<float>(leftValue), static_cast<float>(rightValue)));
    return value;
}

bool Toggle(float i, float j, std::string_view text, bool& flag) {
    return Toggle(i, j, {1.0f, 1.0f}, text, flag);
}

bool Toggle(float i, float j, Engine::Vector2 scale, std::string_view text, bool& flag) {
    const bool before = flag;
    flag = Engine::Gui::Toggle(CellRect({i, j}, scale), flag, text);
    return flag != before;
}

bool Button(int idx, std::string_view text, int id, Engine::Color color) {
    const bool pressed = Button(c_MiddleColumn, idx, text, id, color);
    Engine::Gui::SetBackgroundColor(Engine::Color::White());
    return pressed;
}

bool Button(int i, int j, std::string_view text, int /*id*/, Engine::Color color) {
    Engine::Gui::SetBackgroundColor(color);
    return Button(CellRect({i, j}), text);
}

// Sets no colour, so the translated buttons, which end here, take whatever background is current.
bool Button(const Engine::Rect& rect, std::string_view text) {
    return Engine::Gui::Button(rect, text);
}

bool TranslatedButton(int idx, const std::string& textId) {
    return TranslatedButton(c_MiddleColumn, idx, textId);
}

bool TranslatedButton(int i, int j, const std::string& textId) {
    return TranslatedButton(CellRect({i, j}), textId);
}

bool TranslatedButton(const Engine::Rect& rect, const std::string& textId) {
    return Button(rect, Localization::GetLocalizedText(textId));
}

void Label(int idx, std::string_view text) {
    Label(c_MiddleColumn, idx, text);
}

void Label(int i, int j, std::string_view text) {
    Engine::Gui::Label(CellRect({i, j}), text);
}

void TranslatedLabel(int idx, const std::string& textId) {
    Label(idx, Localization::GetLocalizedText(textId));
}

void Box(int idx, std::string_view text) {
    Box(c_MiddleColumn, idx, text);
}

void Box(int i, int j, std::string_view text) {
    Engine::Gui::Box(CellRect({i, j}), text);
}

void Box(int idx, std::string_view text, Engine::Color color) {
    Box(c_MiddleColumn, idx, text, color);
}

void Box(int i, int j, std::string_view text, Engine::Color color) {
    Engine::GuiStyle style = Engine::Gui::Skin().Box;
    // Only the normal state's background is replaced; the rest of the style is the skin's Box.
    style.Normal.Background = Engine::Gui::Skin().Button.OnActive.Background;
    Engine::Gui::SetBackgroundColor(color);
    Engine::Gui::Box(CellRect({i, j}), text, style);
    Engine::Gui::SetBackgroundColor(Engine::Color::White());
}

}  // namespace ZADidaz::GUIHelper
