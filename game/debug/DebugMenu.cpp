/*
 * Registers one menu as the shared instance and draws it in two parts: a polyline frame within the
 * UI area and an immediate-mode panel of text. `RefreshFrame` decides on enabling and on
 * validation whether the frame shows; when it does, `ShowFrame` also stores the area's size, which
 * `OnGUI` later scales to screen pixels for the panel. Lines come in through the static `Log`,
 * wait in `m_Logs` while `OnGUI` draws them, and are dropped by the menu's next `Update`.
 */
#include "game/debug/DebugMenu.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/device/Device.h"
#include "engine/core/object/ProcessState.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/debug/Gui.h"
#include "engine/ui/graphics/Polyline.h"

namespace Quorvel {
namespace {

const Engine::Registered<DebugMenu> c_DebugMenuType;

struct DebugMenuStatics {
    Engine::Ref<DebugMenu> instance;
};

constexpr float c_PanelAlpha = 0.3f;
constexpr float c_FrameShare = 0.45f;  // of the size, on each side of the centre
// Goes with `c_FrameShare`, since 0.5 - 0.05 = 0.45: at a width of 200 the frame runs from -90 to
// 90 about the centre and the panel from 10 to 190, both 180 wide. Change the two together.
constexpr float c_Margin = 0.05f;
constexpr float c_LabelIndent = 80.0f;
constexpr float c_FirstLine = 40.0f;
constexpr float c_LineHeight = 20.0f;

}  // namespace

void DebugMenu::Describe(Engine::TypeBuilder<DebugMenu>& type) {
    type.Field("Color", &DebugMenu::m_Color);
    type.Field("FontSize", &DebugMenu::m_FontSize);
    type.Field("mode", &DebugMenu::m_Mode);
    type.Requires<Engine::Polyline>();
}

Engine::Ref<DebugMenu> DebugMenu::Instance() {
    return Engine::ProcessState<DebugMenuStatics>().instance;
}

void DebugMenu::Log(const std::string& sLog) {
    if (const Engine::Ref<DebugMenu> menu = Instance()) {
        menu->m_Logs.push_back(sLog);
    }
}

void DebugMenu::Awake() {
    Engine::Ref<DebugMenu>& instance = Engine::ProcessState<DebugMenuStatics>().instance;
    // Comparing with `this` keeps the registered menu from destroying itself if `Awake` runs on it
    // again.
    if (instance && instance.Get() != this) {
        Engine::Destroy(this);
        return;
    }
    instance = this;
}

void DebugMenu::RefreshFrame() {
    const Engine::Ref<Engine::Polyline> frame = GetComponent<Engine::Polyline>();
    if (!Engine::Device::Profile().IsPlaying || m_Mode == 1 || m_Mode == 2) {
        ShowFrame();
        return;
    }
    frame->SetEnabled(false);
}

void DebugMenu::ShowFrame() {
    const Engine::Ref<Engine::Polyline> frame = GetComponent<Engine::Polyline>();
    frame->SetEnabled(true);
    const Engine::Vector2 size = GetComponent<Engine::RectTransform>()->Size();
    m_Width = size.x;
    m_Height = size.y;
    const float x = c_FrameShare * m_Width;
    const float y = c_FrameShare * m_Height;
    frame->SetRelative(false);
    // The first corner comes again at the end to close the outline.
    frame->SetPoints({{-x, -y}, {-x, y}, {x, y}, {x, -y}, {-x, -y}});
    frame->SetColor(m_Color);
}

float DebugMenu::PixelsPerUnit() const {
    const Engine::Ref<Engine::RectTransform> rect = GetComponent<Engine::RectTransform>();
    // Guards the division below; without a usable width, units count as pixels. A rectangle 1920
    // units wide that covers 960 pixels gives 0.5.
    if (!rect || rect->Size().x <= 0.0f) {
        return 1.0f;
    }
    return Engine::RectTransformUtility::ScreenRect(*rect).width / rect->Size().x;
}

void DebugMenu::OnGUI() {
    if (m_Mode != 2) {
        return;
    }
    if (!m_Texbg) {
        m_Texbg = Engine::Texture2D::Create(1, 1);
        m_Texbg->SetPixel(0, 0, m_Color.WithAlpha(c_PanelAlpha));
        m_Texbg->Apply();
    }
    // The layout rectangle is measured in canvas units and the panel is drawn in screen pixels: in a window of
    // another size than the reference one, the panel follows the canvas's scale.
    const float scale = PixelsPerUnit();
    // Size 24 at scale 0.5 becomes 12; at 0.01 it would round to 0, so 1 is the floor.
    const int fontSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_FontSize) * scale)));
    m_Style = Engine::Gui::Skin().Box;
    m_Style.Normal.Background.Image = m_Texbg;
    m_Style.FontSize = fontSize;
    const float width = m_Width * scale;
    const float height = m_Height * scale;
    const Engine::Rect box{c_Margin * width, c_Margin * height, (1.0f - 2.0f * c_Margin) * width,
                           (1.0f - 2.0f * c_Margin) * height};
    Engine::Gui::Box(box, "", m_Style);

    m_TextStyle = Engine::Gui::Skin().Label;
    m_TextStyle.Normal.TextColor = m_Color;
    m_TextStyle.FontSize = fontSize;
    const Engine::DeviceProfile& device = Engine::Device::Profile();
    const float left = box.x + c_LabelIndent * scale;
    const float lineHeight = c_LineHeight * scale;
    // With scale 1 and a height of 400 the box starts at 20, so the two memory lines sit at 60 and
    // 80 and the first logged line at 100.
    float top = box.y + c_FirstLine * scale;
    Engine::Gui::Label({left, top, box.width, box.height},
                       fmt::format("graphicsMemorySize : {} MB", device.GraphicsMemoryMegabytes), m_TextStyle);
    top += lineHeight;
    Engine::Gui::Label({left, top, box.width, box.height},
                       fmt::format("systemMemorySize : {} MB", device.MemoryMegabytes), m_TextStyle);
    for (const std::string& line : m_Logs) {
        top += lineHeight;
        Engine::Gui::Label({left, top, box.width, box.height}, line, m_TextStyle);
    }
}

}  // namespace Quorvel
