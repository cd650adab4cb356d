#include "engine/graphics/rendering/Drawable.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/log/Log.h"

namespace Engine {

namespace {

// Not process state: it empties by itself, and must outlast every drawable.
std::vector<Drawable*>& DrawnThings() {
    static std::vector<Drawable*> drawables;
    return drawables;
}

}  // namespace

Drawable::~Drawable() {
    SetDrawn(false);
}

void Drawable::SetDrawn(bool drawn) {
    if (drawn == m_Drawn) {
        return;
    }
    m_Drawn = drawn;
    if (drawn) {
        DrawnThings().push_back(this);
    } else {
        std::erase(DrawnThings(), this);
    }
}

void DrawQueue::Add(Drawable& drawable, const DrawOrder& order, int part) {
    m_Items.push_back({&drawable, order, part, m_Items.size()});
    if (std::isnan(order.Distance)) {
        m_Items.back().Order.Distance = 0.0f;
    }
}

bool DrawQueue::IsDrawnBefore(const Item& first, const Item& second) {
    const auto key = [](const Item& item) {
        const DrawOrder& order = item.Order;
        const bool transparent = order.Queue > c_LastOpaqueQueue;
        // Near opaque things go first, so that what they hide is not shaded.
        return std::tuple(transparent, order.SortingLayer, order.SortingOrder, order.Queue,
                          transparent ? -order.Distance : order.Distance, item.Sequence);
    };
    return key(first) < key(second);
}

void DrawQueue::DrawAll(const RenderView& view) {
    m_Items.clear();
    // By index, because collecting may enable or disable something.
    for (size_t index = 0; index < DrawnThings().size(); ++index) {
        Log::Guarded([&] { DrawnThings()[index]->Collect(view, *this); });
    }
    std::sort(m_Items.begin(), m_Items.end(), &IsDrawnBefore);
    for (const Item& item : m_Items) {
        Log::Guarded([&] { item.Source->Draw(view, item.Part); });
    }
}

}  // namespace Engine
