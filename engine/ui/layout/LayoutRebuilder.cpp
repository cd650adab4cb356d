/*
 * Collects the outermost rectangles whose layout is out of date and rebuilds them in rounds. A
 * mark climbs from the changed rectangle to its outermost group and waits there, once, until
 * `RebuildPending` or a forced rebuild takes it. Rebuilding finishes the widths of the whole tree
 * before it measures any height. Marks made meanwhile for other roots wait for the next round.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"
#include "engine/ui/canvas/Canvases.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace Engine::LayoutRebuilder {
namespace {

using LayoutUtility::ForEachRunning;
using LayoutUtility::HasRunning;

// Layouts that keep resizing one another are left as they are until the next frame.
constexpr int c_MaxRounds = 8;

// `Rebuilding` is a stack, since a rebuild may be forced while another runs. `SeenHierarchy` is
// the hierarchy version at which the groups were last checked for other children.
struct PendingLayouts {
    std::vector<Ref<RectTransform>> Roots;
    std::vector<RectTransform*> Rebuilding;
    uint64_t SeenHierarchy = 0;
};

int DepthOf(const Transform* transform) {
    int depth = 0;
    for (; transform; transform = transform->ParentOrNull()) {
        ++depth;
    }
    return depth;
}

template <class Visit>
void ForEachGroupedChild(const RectTransform& rect, Visit visit) {
    if (!HasRunning<ILayoutGroup>(rect)) {
        return;
    }
    for (size_t index = 0; index < rect.Children().size(); ++index) {
        RectTransform* child = RectTransform::Of(rect.Children()[index]);
        if (child && child->GetGameObject()->ActiveInHierarchy()) {
            visit(*child);
        }
    }
}

void Calculate(RectTransform& rect, int axis) {
    // Children are calculated before their parent, whose own sizes are made up from theirs.
    ForEachGroupedChild(rect, [axis](RectTransform& child) { Calculate(child, axis); });
    ForEachRunning<ILayoutElement>(rect, [axis](ILayoutElement& element) {
        axis == 0 ? element.CalculateLayoutInputHorizontal() : element.CalculateLayoutInputVertical();
    });
}

void Control(RectTransform& rect, int axis) {
    // Self controllers run in the first turn and the rest in the second, so a group arranges its
    // children within the final size of its own rectangle.
    for (const bool self : {true, false}) {
        ForEachRunning<ILayoutController>(rect, [=](ILayoutController& controller) {
            if (self == (dynamic_cast<ILayoutSelfController*>(&controller) != nullptr)) {
                axis == 0 ? controller.SetLayoutHorizontal() : controller.SetLayoutVertical();
            }
        });
    }
    ForEachGroupedChild(rect, [axis](RectTransform& child) { Control(child, axis); });
}

void Rebuild(RectTransform& root) {
    PendingLayouts& pending = ProcessState<PendingLayouts>();
    // Taken off the list first, so that this rebuild settles the earlier mark.
    std::erase(pending.Roots, &root);
    pending.Rebuilding.push_back(&root);
    Log::Guarded(
        [&root] {
            for (const int axis : {0, 1}) {
                Calculate(root, axis);
                Control(root, axis);
            }
        },
        &root);
    pending.Rebuilding.pop_back();
}

/// Rebuilds the waiting roots at and below `top`, or all without one. Outer ones go first, as they size the inner.
void RebuildWaiting(const Transform* top) {
    PendingLayouts& pending = ProcessState<PendingLayouts>();
    // Stores the present version and compares the former one with it. The search through all
    // enabled groups is thus skipped while the hierarchy stays the same.
    if (std::exchange(pending.SeenHierarchy, Transform::HierarchyVersion()) != Transform::HierarchyVersion()) {
        LayoutGroup::MarkThoseWithOtherChildren();
    }
    std::erase(pending.Roots, nullptr);
    for (int round = 0; round < c_MaxRounds && !pending.Roots.empty(); ++round) {
        // Works on a copy, because `Rebuild` erases from the waiting list and new marks append to
        // it.
        std::vector<Ref<RectTransform>> roots = pending.Roots;
        std::erase_if(roots, [top](RectTransform* root) { return !root || (top && !root->IsChildOf(top)); });
        std::ranges::stable_sort(roots, {}, [](RectTransform* root) { return DepthOf(root); });
        for (RectTransform* root : roots) {
            // Rebuilding an outer root can do away with a later one in the copy, so each is
            // checked again.
            if (root) {
                Rebuild(*root);
            }
        }
    }
}

const LayoutHooks c_LayoutHooks([](RectTransform& rect) { MarkLayoutForRebuild(&rect); }, &RebuildPending);

}  // namespace

void MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !rect->IsAlive()) {
        return;
    }
    RectTransform* root = rect;
    // Stops at the first parent without a running group: a label in a row in a column marks the
    // column, as its size may change both.
    while (root->ParentRect() && HasRunning<ILayoutGroup>(*root->ParentRect())) {
        root = root->ParentRect();
    }
    PendingLayouts& pending = ProcessState<PendingLayouts>();
    // A rebuild resizes its own rectangles, which is no reason for another.
    if (std::ranges::find(pending.Rebuilding, root) != pending.Rebuilding.end()) {
        return;
    }
    const bool isWaiting = std::ranges::find(pending.Roots, root, &Ref<RectTransform>::Get) != pending.Roots.end();
    // Without a running controller on the root there is nothing that would set a rectangle.
    if (!isWaiting && HasRunning<ILayoutController>(*root)) {
        pending.Roots.emplace_back(root);
    }
}

void ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect) {
        // Starts at the given rectangle even if it was not marked, and does not climb to the
        // groups around it.
        Rebuild(*rect);
        RebuildWaiting(rect);
    }
}

void RebuildPending() {
    RebuildWaiting(nullptr);
}

}  // namespace Engine::LayoutRebuilder
