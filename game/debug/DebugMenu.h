#pragma once

#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/debug/GuiStyle.h"

namespace Quorvel {

/// A developer panel that frames its UI area with the polyline beside it and, in full mode, lists the device's
/// graphics and system memory and the lines logged to it in the frame. Mode 0 shows nothing in play, 1 the frame,
/// 2 the frame and the panel; outside play the frame always shows. The first menu of a scene serves `Log`; a second
/// one destroys itself. Main thread only.
class DebugMenu : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<DebugMenu>& type);

    /// Adds a line to the registered menu for this frame; nothing without one.
    static void Log(const std::string& sLog);
    static Engine::Ref<DebugMenu> Instance();

    const std::vector<std::string>& Logs() const { return m_Logs; }

protected:
    void Awake() override;
    void OnEnable() override { RefreshFrame(); }
    void OnValidate() override { RefreshFrame(); }
    void Update() override { m_Logs.clear(); }
    void OnGUI() override;

private:
    void RefreshFrame();
    void ShowFrame();
    /// Screen pixels to one unit of the layout rectangle.
    float PixelsPerUnit() const;

    Engine::Color m_Color = Engine::Color::White();
    int m_FontSize = 24;
    int m_Mode = 0;
    Engine::GuiStyle m_Style;
    Engine::GuiStyle m_TextStyle;
    Engine::Ref<Engine::Texture2D> m_Texbg;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    std::vector<std::string> m_Logs;
};

}  // namespace Quorvel
