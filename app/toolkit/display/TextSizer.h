#pragma once

#include <string>

#include "engine/core/math/Vector.h"
#include "framework/object/QBBehaviour.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace QBGame {

/// Resizes its rectangle, and if asked the text's own, to the preferred size of a text within a minimum and a
/// maximum. It fits only in a frame where the text, its own size or the axes changed, or after `Refresh`.
class TextSizer : public ZADidaz::QBBehaviour {
public:
    enum class Mode { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

    static void Describe(Engine::TypeBuilder<TextSizer>& type);

    /// Reads the components again and fits on the next pass, or now.
    virtual void Refresh(bool immediate = false);

    virtual float MinX() const;
    virtual float MinY() const;
    virtual float MaxX() const;
    virtual float MaxY() const;

    Engine::Ref<Engine::Text> Text;
    bool ResizeTextObject = true;
    Engine::Vector2 Padding{0.0f, 0.0f};
    Engine::Vector2 MaxSize{1000.0f, std::numeric_limits<float>::infinity()};
    Engine::Vector2 MinSize{0.0f, 0.0f};
    Mode ControlAxes = Mode::Both;

protected:
    void Update() override;

private:
    bool Controls(Mode axis) const;
    void Fit();

    bool m_ForceRefresh = false;
    std::string m_LastText;
    Mode m_LastControlAxes = Mode::None;
    Engine::Vector2 m_LastSize{0.0f, 0.0f};
    bool m_IsTextNull = true;
    Engine::Ref<Engine::RectTransform> m_TextRectTransform;
    Engine::Ref<Engine::RectTransform> m_SelfRectTransform;
};

}  // namespace QBGame
