/*
 * Owns the running of an auto-scroll view: it starts the view, steps it every frame and stops it
 * when disabled. `Next` and `Previous` work out a row index, and `Select` highlights that row and
 * scrolls to it. The name scroller and the marquee are optional, the view is not.
 */
#include "tools/gallery/game/layouts/ScrollViewDemo.h"

#include "engine/ui/graphics/Image.h"

namespace Gallery {
namespace {

const Engine::Registered<ScrollViewDemo> c_ScrollViewDemoType("Gallery.ScrollViewDemo");

}  // namespace

void ScrollViewDemo::Describe(Engine::TypeBuilder<ScrollViewDemo>& type) {
    type.Field("view", &ScrollViewDemo::m_View);
    type.Field("rows", &ScrollViewDemo::m_Rows);
    type.Field("names", &ScrollViewDemo::m_Names);
    type.Field("marquee", &ScrollViewDemo::m_Marquee);
    type.Method("Next", &ScrollViewDemo::Next);
    type.Method("Previous", &ScrollViewDemo::Previous);
}

void ScrollViewDemo::Start() {
    m_View->StartQv();
    m_View->ResetScrollPosition();
    if (m_Names) {
        m_Names->StartQv(-1);
    }
    if (m_Marquee) {
        m_Marquee->ResetScroll();
    }
    // Comes after the view has been started and reset, so that the reset cannot undo this scroll.
    Select(0);
}

void ScrollViewDemo::Update() {
    m_View->UpdateQv();
}

void ScrollViewDemo::OnDisable() {
    m_View->StopQv();
    if (m_Names) {
        m_Names->StopQv();
    }
}

void ScrollViewDemo::Next() {
    Select((m_Selected + 1) % static_cast<int>(m_Rows.size()));
}

void ScrollViewDemo::Previous() {
    const int count = static_cast<int>(m_Rows.size());
    // `count` is added first because the remainder of a negative number is negative in C++. With 4
    // rows, going back from row 0 gives (0 + 4 - 1) % 4 = 3.
    Select((m_Selected + count - 1) % count);
}

void ScrollViewDemo::Select(int index) {
    if (m_Rows.empty()) {
        return;
    }
    // The selected row is lit; the others go back to a plain card.
    for (int row = 0; row < static_cast<int>(m_Rows.size()); ++row) {
        // A row without an image is passed over but can still be selected.
        if (const Engine::Ref<Engine::Image> image = m_Rows[row]->GetComponent<Engine::Image>()) {
            image->SetOutlineWidth(row == index ? 6.0f : 2.0f);
        }
    }
    m_Selected = index;
    m_View->AutoScrollTo(m_Rows[index].Get(), Quorvel::AutoScrollRect::Align::Auto, false, true);
}

}  // namespace Gallery
