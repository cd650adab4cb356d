#pragma once

#include <cstdint>

#include "engine/ui/canvas/ILayoutElement.h"
#include "engine/ui/layout/LayoutBehaviour.h"

namespace Quorvel {

/// Tells the layout system a size bound to the other axis by a ratio: with `WidthControlsHeight` its height is its
/// width times `aspectRatio`, with `HeightControlsWidth` its width is its height times the ratio. Minimum and
/// preferred sizes are the same; the one flexible value is the last pass's.
class AspectRatioLayoutElement : public Engine::LayoutBehaviour, public Engine::ILayoutElement {
public:
    enum class AspectMode : std::uint8_t { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2 };

    static void Describe(Engine::TypeBuilder<AspectRatioLayoutElement>& type);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

    float MinWidth() const override { return m_Width; }
    float PreferredWidth() const override { return m_Width; }
    float FlexibleWidth() const override { return m_Flexible; }
    float MinHeight() const override { return m_Height; }
    float PreferredHeight() const override { return m_Height; }
    float FlexibleHeight() const override { return m_Flexible; }
    int LayoutPriority() const override { return m_Priority; }

protected:
    void Awake() override;

private:
    AspectMode m_AspectMode = AspectMode::None;
    float m_AspectRatio = 0.0f;
    int m_Priority = 1;
    float m_Width = 0.0f;
    float m_Height = 0.0f;
    float m_Flexible = 0.0f;
    Engine::Ref<Engine::RectTransform> m_RectTransform;
};

}  // namespace Quorvel
