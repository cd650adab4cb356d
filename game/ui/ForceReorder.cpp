/*
 * Walks the list from the front and moves each object whose sibling index differs from its place
 * in the list.
 */
#include "game/ui/ForceReorder.h"

#include <fmt/format.h>

#include "engine/core/log/Log.h"

namespace Quorvel {
namespace {

const Engine::Registered<ForceReorder> c_ForceReorderType;

}  // namespace

void ForceReorder::Describe(Engine::TypeBuilder<ForceReorder>& type) {
    type.Field("transformOrder", &ForceReorder::m_TransformOrder);
}

void ForceReorder::Reorder() {
    // Under one parent, going upwards leaves the places already filled untouched. For the list A,
    // B, C and siblings C, A, B, moving A gives A, C, B, moving B gives A, B, C, and C then needs
    // no move.
    for (std::size_t i = 0; i < m_TransformOrder.size(); ++i) {
        Engine::Transform* entry = m_TransformOrder[i].Get();
        const int index = static_cast<int>(i);
        // An empty place still uses up its index: in the list A, null, B, B belongs at 2.
        if (entry == nullptr || entry->SiblingIndex() == index) {
            continue;
        }
        // Logged before the move, while the old index can still be read.
        Engine::Log::Warning(
            fmt::format("{} is at sibling index {} and must be at {}", entry->Name(), entry->SiblingIndex(), index),
            this);
        entry->SetSiblingIndex(index);
    }
}

}  // namespace Quorvel
