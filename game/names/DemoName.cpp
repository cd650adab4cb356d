/*
 * Draws a column of buttons beside a grid of generated names. Start launches a routine that waits
 * for the NameGenerator import, and until it sets m_Ready, OnGUI shows just a notice. A button
 * press rebuilds the cells in m_Areas and the texts in m_Names together, and the drawing loop then
 * pairs them by index.
 */
#include "game/names/DemoName.h"

#include <algorithm>
#include <array>

#include "engine/core/device/Device.h"
#include "engine/ui/debug/Gui.h"
#include "game/names/NameGenerator.h"

namespace Quorvel {
namespace {

const Engine::Registered<DemoName> c_DemoNameType;

constexpr int c_Columns = 5;
constexpr int c_Rows = 20;
// Full names join two generated names, so they get fewer and wider cells: 45 against 100.
constexpr int c_FullColumns = 3;
constexpr int c_FullRows = 15;

struct ListButton {
    const char* label;
    int templateIndex;
};

// The number is a position in NameGenerator's import order, so a label is right only while the
// lists are imported in this order.
constexpr std::array<ListButton, 6> c_ListButtons{{
    {"Male Medieval", 0},
    {"Female Medieval", 1},
    {"Male Japan", 2},
    {"Female Japan", 3},
    {"Male Elf", 4},
    {"Female Elf", 5},
}};

Engine::Vector2 ScreenSize() {
    const Engine::Vector2Int size = Engine::Device::Profile().ScreenSize;
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace

void DemoName::Describe(Engine::TypeBuilder<DemoName>&) {}

void DemoName::Start() {
    StartRoutine(LayOutWhenImported());
}

Engine::Routine DemoName::LayOutWhenImported() {
    // Generating from a list that is not yet imported would throw, so the buttons stay hidden
    // until the last one is in.
    co_await Engine::Until([this] { return NameGenerator::IsAllNameImported(); });
    LayOutGrid(c_Columns, c_Rows);
    m_Ready = true;
}

void DemoName::LayOutGrid(int columns, int rows) {
    // The right four fifths of the screen, row by row.
    const Engine::Vector2 screen = ScreenSize();
    // On a 1000 by 600 screen with 5 columns and 20 rows, left is 200 and a cell is 160 by 30, so
    // row 1, column 2 starts at (520, 30).
    const float left = screen.x * 0.2f;
    const float width = (screen.x - left) / static_cast<float>(columns);
    const float height = screen.y / static_cast<float>(rows);
    m_Areas.clear();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            m_Areas.push_back(
                {left + width * static_cast<float>(column), height * static_cast<float>(row), width, height});
        }
    }
}

void DemoName::Fill(int templateIndex, int looseliness) {
    LayOutGrid(c_Columns, c_Rows);
    m_Names.clear();
    for (int i = 0; i < c_Columns * c_Rows; ++i) {
        m_Names.push_back(NameGenerator::GenerateName(templateIndex, looseliness));
    }
    // Cells are stored row by row, so the sorted names read from left to right and then down.
    std::sort(m_Names.begin(), m_Names.end());
}

void DemoName::FillFullNames() {
    LayOutGrid(c_FullColumns, c_FullRows);
    m_Names.clear();
    for (int i = 0; i < c_FullColumns * c_FullRows; ++i) {
        // Takes lists 2 and 6. The second has no button of its own, so at least seven lists must
        // be imported or GenerateName throws.
        m_Names.push_back(NameGenerator::GenerateName(2, 2) + " " + NameGenerator::GenerateName(6, 3));
    }
}

void DemoName::OnGUI() {
    const Engine::Vector2 screen = ScreenSize();
    if (!m_Ready) {
        Engine::Gui::Label({48.0f, 48.0f, screen.x - 96.0f, 130.0f}, "Importing name templates");
        return;
    }
    const float width = screen.x * 0.2f;
    // The extra share is for the full name button below the list buttons: seven buttons on a
    // screen 700 high are 100 each.
    const float height = screen.y / static_cast<float>(c_ListButtons.size() + 1);
    for (std::size_t i = 0; i < c_ListButtons.size(); ++i) {
        if (Engine::Gui::Button({0.0f, height * static_cast<float>(i), width, height}, c_ListButtons[i].label)) {
            Fill(c_ListButtons[i].templateIndex, 2);
        }
    }
    if (Engine::Gui::Button({0.0f, height * static_cast<float>(c_ListButtons.size()), width, height}, "Full Japan")) {
        FillFullNames();
    }
    // Before the first press m_Names is empty and no label is drawn.
    for (std::size_t i = 0; i < m_Names.size() && i < m_Areas.size(); ++i) {
        Engine::Gui::Label(m_Areas[i], m_Names[i]);
    }
}

}  // namespace Quorvel
