#include <algorithm>

#include <fmt/format.h>

#include "engine/core/device/Device.h"
#include "engine/core/reflection/TypeBuilder.h"
#include "engine/ui/debug/Gui.h"
#include "framework/debug/GUIHelper.h"
#include "framework/object/QBBehaviour.h"

namespace Gallery {

/// A developer panel on the grid of GUIHelper, with a coarse and a fine page that show the same values. The grid
/// spans the whole screen, so both pages leave its top rows to the scene's heading.
class DebugPanelSample : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<DebugPanelSample>& type) {
        type.Field("accent", &DebugPanelSample::m_Accent);
    }

protected:
    void OnGUI() override {
        // The skin's text follows the screen at a fortieth of its width; the panel's few words take a larger share.
        Engine::GuiSkin& skin = Engine::Gui::Skin();
        const Engine::GuiSkin kept = skin;
        const Engine::Vector2Int screen = Engine::Device::Profile().ScreenSize;
        const int size = std::max(1, std::min(screen.x, screen.y) / 26);
        for (Engine::GuiStyle* style : {&skin.Label, &skin.Box, &skin.Button, &skin.TextField, &skin.Toggle}) {
            style->FontSize = size;
        }
        if (m_Fine) {
            DrawFinePage();
        } else {
            DrawCoarsePage();
        }
        ZADidaz::GUIHelper::RevertItemCount();
        skin = kept;
    }

private:
    void DrawCoarsePage() {
        using namespace ZADidaz::GUIHelper;
        SetItemCount(EItemCount::W03_H05);
        Box(0, 1, fmt::format("Encores\n{}", m_Encores));
        if (Button(1, "One more", 0, m_Accent)) {
            ++m_Encores;
        }
        if (Button(2, 1, "Reset")) {
            m_Encores = 0;
        }
        Box(0, 2, fmt::format("Volume\n{:.2f}", m_Volume));
        Slider(1, 2, m_Volume, 0.0f, 1.0f);
        if (Button(2, 2, "Mute")) {
            m_Volume = 0.0f;
        }
        Box(0, 3, m_Echo ? "Echo\non" : "Echo\noff");
        Toggle(1, 3, "Echo", m_Echo);
        Box(2, 3, "3 × 5", m_Accent);
        Box(0, 4, "Singer\n" + m_Singer);
        m_Singer = TextField(4, m_Singer);
        m_Fine = Button(2, 4, "Finer grid");
    }

    void DrawFinePage() {
        using namespace ZADidaz::GUIHelper;
        SetItemCount(EItemCount::W07_H12);
        Box(0, 3, "7 × 12", m_Accent);
        m_Fine = !Button(1, 3, "Back");

        Label(0, 4, "More");
        for (int count = 1; count <= 6; ++count) {
            if (Button(count, 4, fmt::format("+{}", count))) {
                m_Encores += count;
            }
        }
        Label(0, 5, "Count");
        m_Encores = IntField(1, 5, m_Encores);
        Slider(2, 5, m_Encores, 0, 99);
        Label(0, 6, "Level");
        m_Volume = FloatField(1, 6, m_Volume);
        Toggle(0, 7, {3.0f, 1.0f}, "Echo", m_Echo);
    }

    Engine::Color m_Accent{1.0f, 0.3f, 0.7f};  // the edition's, from the scene
    bool m_Fine = false;
    int m_Encores = 0;
    float m_Volume = 0.5f;
    bool m_Echo = false;
    std::string m_Singer = "Zoé";
};

const Engine::Registered<DebugPanelSample> c_DebugPanelSampleType;

}  // namespace Gallery
