/*
 * Resizes its own rect, and optionally that of the text, to fit the text's preferred size within
 * limits. Refresh caches the rects and forces a fit; Update then calls Fit every frame, which
 * returns early while nothing it watches has changed. ControlAxes selects the axes that are
 * resized, and the limits of the other axis come from the rect's present size.
 */
#include "app/toolkit/display/TextSizer.h"

#include <algorithm>

#include "engine/core/reflection/Enum.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Text.h"

namespace QBGame {
namespace {

const Engine::Registered<TextSizer> c_TextSizerType;
const Engine::Registered<TextSizer::Mode> c_TextSizerModeType;

using Axis = Engine::RectTransform::Axis;

}  // namespace

void TextSizer::Describe(Engine::TypeBuilder<TextSizer>& type) {
    type.Field("Text", &TextSizer::Text);
    type.Field("ResizeTextObject", &TextSizer::ResizeTextObject);
    type.Field("Padding", &TextSizer::Padding);
    type.Field("MaxSize", &TextSizer::MaxSize);
    type.Field("MinSize", &TextSizer::MinSize);
    type.Field("ControlAxes", &TextSizer::ControlAxes);
    type.Method("Refresh", [](TextSizer& sizer) { sizer.Refresh(); });
}

void TextSizer::Refresh(bool immediate) {
    // Without immediate, the flag stays set until the next Update does the fit.
    m_ForceRefresh = true;
    m_IsTextNull = !Text;
    // The text's rect is cached, so assigning another Text calls for a new Refresh.
    m_TextRectTransform = Text ? Engine::RectTransform::Of(Text.Get()) : nullptr;
    m_SelfRectTransform = Engine::RectTransform::Of(this);
    if (immediate) {
        Fit();
    }
}

bool TextSizer::Controls(Mode axis) const {
    // Modes are bit flags, so one value can select both axes.
    return (static_cast<int>(ControlAxes) & static_cast<int>(axis)) != 0;
}

float TextSizer::MinX() const {
    // On an axis that is not controlled, minimum and maximum are both the present size less the
    // padding: a width of 300 with Padding.x 20 gives 280 for each, and the text is measured
    // against that fixed width.
    return Controls(Mode::Horizontal) || !m_SelfRectTransform ? MinSize.x : m_SelfRectTransform->Size().x - Padding.x;
}

float TextSizer::MaxX() const {
    return Controls(Mode::Horizontal) || !m_SelfRectTransform ? MaxSize.x : m_SelfRectTransform->Size().x - Padding.x;
}

float TextSizer::MinY() const {
    return Controls(Mode::Vertical) || !m_SelfRectTransform ? MinSize.y : m_SelfRectTransform->Size().y - Padding.y;
}

float TextSizer::MaxY() const {
    return Controls(Mode::Vertical) || !m_SelfRectTransform ? MaxSize.y : m_SelfRectTransform->Size().y - Padding.y;
}

void TextSizer::Update() {
    QBBehaviour::Update();
    Fit();
}

void TextSizer::Fit() {
    if (m_IsTextNull || !Text || !m_SelfRectTransform) {
        return;
    }
    const Engine::Vector2 size = m_SelfRectTransform->Size();
    const Engine::Vector2 change = size - m_LastSize;
    // Compares the squared length of the change, so differences below about 0.00001 units count as
    // none.
    const bool sameSize = change.x * change.x + change.y * change.y < 1e-10f;
    // Padding, MinSize and MaxSize are not compared here, so a change to them shows after a
    // Refresh or the next watched change.
    if (Text->GetText() == m_LastText && sameSize && !m_ForceRefresh && ControlAxes == m_LastControlAxes) {
        return;
    }
    const Engine::Vector2 preferred = Text->PreferredValues(MaxX(), MaxY());
    if (Controls(Mode::Horizontal)) {
        // Limits apply before the padding. With limits 100 to 400 and padding 20, a preferred
        // width of 500 gives 420 and one of 50 gives 120.
        const float width = std::clamp(preferred.x, MinX(), MaxX()) + Padding.x;
        m_SelfRectTransform->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
        if (ResizeTextObject && m_TextRectTransform) {
            m_TextRectTransform->SetSizeWithCurrentAnchors(Axis::Horizontal, width);
        }
    }
    if (Controls(Mode::Vertical)) {
        const float height = std::clamp(preferred.y, MinY(), MaxY()) + Padding.y;
        m_SelfRectTransform->SetSizeWithCurrentAnchors(Axis::Vertical, height);
        if (ResizeTextObject && m_TextRectTransform) {
            m_TextRectTransform->SetSizeWithCurrentAnchors(Axis::Vertical, height);
        }
    }
    m_LastText = Text->GetText();
    // Read after the resize, so that this method's own change does not count as a new size in the
    // next frame.
    m_LastSize = m_SelfRectTransform->Size();
    m_ForceRefresh = false;
    m_LastControlAxes = ControlAxes;
}

}  // namespace QBGame
