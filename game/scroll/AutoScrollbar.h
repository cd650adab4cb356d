#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Quorvel {

class AutoScrollRect;

/// Mirrors an auto-scroll view's position along one axis as a thumb inside its own rectangle, and shows itself only
/// while the content overflows the viewport on that axis. The view updates it on every position write. Main thread
/// only.
class AutoScrollbar : public Engine::Behaviour {
public:
    /// The sizes and the position along the bar's axis, read afresh at each update.
    class Data {
    public:
        Data(const AutoScrollRect& view, const Engine::RectTransform& bar, int axis);

        float ContentSize() const { return m_ContentSize; }
        float ViewportSize() const { return m_ViewportSize; }
        float BarSize() const { return m_BarSize; }
        float Delta() const { return m_ContentSize - m_ViewportSize; }
        float Ratio() const { return m_ContentSize / m_BarSize; }
        float ScrollPosition() const { return m_ScrollPosition; }
        Engine::Vector2 Pivot() const { return m_Pivot; }
        Engine::Vector2 AnchorMin() const { return m_AnchorMin; }
        Engine::Vector2 AnchorMax() const { return m_AnchorMax; }

    private:
        float m_ContentSize;
        float m_ViewportSize;
        float m_BarSize;
        float m_ScrollPosition;
        Engine::Vector2 m_Pivot;
        Engine::Vector2 m_AnchorMin;
        Engine::Vector2 m_AnchorMax;
    };

    static void Describe(Engine::TypeBuilder<AutoScrollbar>& type);

    void InitQv(AutoScrollRect* view, Engine::RectTransform::Axis axis);
    /// Nothing before `InitQv`.
    void UpdateQv();
    /// Switches the bar's whole object; answers its argument.
    bool Show(bool show);
    void SetSize(const Data& data);
    void SetPosition(const Data& data);

    bool Init() const { return m_Init; }
    bool IsShown() const { return m_IsShown; }

private:
    Engine::Ref<Engine::RectTransform> m_Handle;
    Engine::Ref<Engine::RectTransform> m_Bar;
    Engine::Ref<AutoScrollRect> m_AutoScroll;
    int m_Axis = 0;
    bool m_Init = false;
    bool m_IsShown = false;
};

}  // namespace Quorvel
