#include <fmt/format.h>

#include "engine/core/reflection/TypeBuilder.h"
#include "framework/debug/GUIHelper.h"
#include "framework/object/QBBehaviour.h"

namespace Gallery {

/// A developer panel on the grid of GUIHelper, with a coarse and a fine page that show the same values.
class DebugPanelSample : public ZADidaz::QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<DebugPanelSample>& type) {
        type.Field("accent", &DebugPanelSample::m_Accent);
    }

protected:
    void OnGUI() override {
        if (m_Fine) {
            DrawFinePage();
        } else {
            DrawCoarsePage();
        }
        ZADidaz::GUIHelper::RevertItemCount();
    }

private:
    void DrawCoarsePage() {
        using namespace ZADidaz::GUIHelper;
        SetItemCount(EItemCount::W03_H05);
        Box(0, 0, "Grid of\n3 × 5", m_Accent);
        m_Fine = Button(0, "Finer grid");

        Box(0, 1, fmt::format("Encores: {}", m_Encores));
        if (Button(1, "One more", 0, m_Accent)) {
            ++m_Encores;
        }
        Box(0, 2, fmt::format("Volume: {:.2f}", m_Volume));
        Slider(1, 2, m_Volume, 0.0f, 1.0f);
        Box(0, 3, m_Echo ? "Echo: on" : "Echo: off");
        Toggle(1, 3, "Echo", m_Echo);
        Box(0, 4, "Singer:\n" + m_Singer);
        m_Singer = TextField(4, m_Singer);
    }

    void DrawFinePage() {
        using namespace ZADidaz::GUIHelper;
        SetItemCount(EItemCount::W07_H12);
        Box(0, 0, "7 × 12", m_Accent);
        m_Fine = !Button(1, 0, "Back");

        Label(0, 1, "More");
        for (int count = 1; count <= 6; ++count) {
            if (Button(count, 1, fmt::format("+{}", count))) {
                m_Encores += count;
            }
        }
        Label(0, 2, "Count");
        m_Encores = IntField(1, 2, m_Encores);
        Slider(2, 2, m_Encores, 0, 99);
        Label(0, 3, "Level");
        m_Volume = FloatField(1, 3, m_Volume);
        Toggle(0, 4, {3.0f, 1.0f}, "Echo", m_Echo);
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
