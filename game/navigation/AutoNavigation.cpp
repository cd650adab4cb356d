/*
 * Turns the positions of a list of controls into explicit links between them. A wiring call takes
 * a copy of the control's navigation record, passes it through one search per direction and writes
 * it back at the end. Each search drops unfit candidates, measures the rest from origin point to
 * origin point in world space, and keeps the one with the highest score. Settings are looked up
 * per control on every search, so nothing is cached between calls and a changed layout only shows
 * after another call.
 */
#include "game/navigation/AutoNavigation.h"

#include <glm/geometric.hpp>
#include <limits>
#include <optional>

#include "engine/ui/canvas/RectTransform.h"
#include "game/helpers/RectTransformUtils.h"
#include "game/navigation/AutoNavigationElement.h"
#include "game/navigation/NavigationSetter.h"

namespace Quorvel {
namespace {

const Engine::Registered<AutoNavigation> c_AutoNavigationType("Quorvel.AutoNavigation");

using Direction = AutoNavigation::Direction;

// Null when the control's transform is not a `RectTransform`; such a control finds no neighbours
// and is never picked as one.
Engine::RectTransform* RectOf(const Engine::Selectable& control) {
    return dynamic_cast<Engine::RectTransform*>(control.GetTransform());
}

/// The origin of a control for a direction, as a world point.
Engine::Vector3 WorldOrigin(const AutoNavigation::NavigationSettings& settings, Direction direction,
                            const Engine::RectTransform& rect, Engine::Vector2& directionVector) {
    // The local point goes through the control's own transform, because points of controls under
    // different parents can only be compared in world space.
    const Engine::Vector2 local = AutoNavigation::GetOrigin(settings, direction, rect, directionVector);
    return rect.TransformPoint(Engine::Vector3(local, 0.0f));
}

}  // namespace

void AutoNavigation::OriginData::Describe(Engine::TypeBuilder<OriginData>& type) {
    type.Field("originType", &OriginData::originType);
    type.Field("customPoint", &OriginData::customPoint);
}

void AutoNavigation::NavigationSettings::Describe(Engine::TypeBuilder<NavigationSettings>& type) {
    type.Field("originPoints", &NavigationSettings::originPoints);
    type.Field("maxDistance", &NavigationSettings::maxDistance);
    type.Field("overrideWeights", &NavigationSettings::overrideWeights);
    type.Field("distanceWeight", &NavigationSettings::distanceWeight);
    type.Field("directionWeight", &NavigationSettings::directionWeight);
}

void AutoNavigation::Describe(Engine::TypeBuilder<AutoNavigation>& type) {
    type.Field("selectables", &AutoNavigation::selectables);
    type.Field("navigationSettings", &AutoNavigation::navigationSettings);
    type.Field("zeroDistanceThreshold", &AutoNavigation::zeroDistanceThreshold);
    type.Field("resetNavigation", &AutoNavigation::resetNavigation);
    // The cast picks the overload without parameters; the bare name is ambiguous among the three
    // overloads.
    type.Method("SetAutoNavigation", static_cast<void (AutoNavigation::*)()>(&AutoNavigation::SetAutoNavigation));
}

void AutoNavigation::SetAutoNavigation() {
    // A copy, since wiring never changes the list but a caller's handler might.
    const std::vector<Engine::Ref<Engine::Selectable>> controls = selectables;
    SetAutoNavigation(controls);
}

void AutoNavigation::SetAutoNavigation(const std::vector<Engine::Ref<Engine::Selectable>>& controls) {
    // The order can matter: wiring switches a control to Explicit, and candidates in mode None are
    // skipped. If A and B both start at None and A comes first, A cannot link to B, but B can link
    // to A.
    for (const Engine::Ref<Engine::Selectable>& control : controls) {
        // A destroyed entry has no record to write.
        if (control) {
            SetAutoNavigation(control.Get());
        }
    }
}

void AutoNavigation::SetAutoNavigation(Engine::Selectable* selectable) {
    if (!selectable) {
        return;
    }
    // The reset has to come before the record is read. A copy taken earlier would carry the old
    // links and write them back below.
    if (resetNavigation) {
        NavigationSetter::ResetNavigation(selectable);
    }
    Engine::Navigation navigation = selectable->GetNavigation();
    navigation.mode = Engine::Navigation::Mode::Explicit;
    // Each step returns the record with at most one link changed, and the control receives it
    // once, after the last step. The searches skip the control itself, so they do not depend on
    // this half-filled record.
    navigation = SetLeftNavigation_Internal(selectable, navigation);
    navigation = SetRightNavigation_Internal(selectable, navigation);
    navigation = SetUpNavigation_Internal(selectable, navigation);
    navigation = SetDownNavigation_Internal(selectable, navigation);
    selectable->SetNavigation(navigation);
}

void AutoNavigation::SetLeftNavigation(Engine::Selectable* selectable) {
    SetOneDirection(selectable, Direction::Left);
}

void AutoNavigation::SetRightNavigation(Engine::Selectable* selectable) {
    SetOneDirection(selectable, Direction::Right);
}

void AutoNavigation::SetUpNavigation(Engine::Selectable* selectable) {
    SetOneDirection(selectable, Direction::Up);
}

void AutoNavigation::SetDownNavigation(Engine::Selectable* selectable) {
    SetOneDirection(selectable, Direction::Down);
}

void AutoNavigation::SetOneDirection(Engine::Selectable* selectable, Direction direction) {
    if (!selectable) {
        return;
    }
    // The links of the other three directions are carried over. The mode becomes Explicit even
    // when the search finds nothing.
    Engine::Navigation navigation = selectable->GetNavigation();
    navigation.mode = Engine::Navigation::Mode::Explicit;
    selectable->SetNavigation(Search(selectable, navigation, direction));
}

Engine::Navigation AutoNavigation::SetLeftNavigation_Internal(Engine::Selectable* selectable,
                                                              Engine::Navigation navigation) const {
    return Search(selectable, navigation, Direction::Left);
}

Engine::Navigation AutoNavigation::SetRightNavigation_Internal(Engine::Selectable* selectable,
                                                               Engine::Navigation navigation) const {
    return Search(selectable, navigation, Direction::Right);
}

Engine::Navigation AutoNavigation::SetUpNavigation_Internal(Engine::Selectable* selectable,
                                                            Engine::Navigation navigation) const {
    return Search(selectable, navigation, Direction::Up);
}

Engine::Navigation AutoNavigation::SetDownNavigation_Internal(Engine::Selectable* selectable,
                                                              Engine::Navigation navigation) const {
    return Search(selectable, navigation, Direction::Down);
}

Engine::Navigation AutoNavigation::Search(Engine::Selectable* selectable, Engine::Navigation navigation,
                                          Direction direction) const {
    const Engine::Ref<Engine::Selectable> found = FindSelectable(selectable, direction);
    // Without a match the record comes back unchanged, so a link that was there before survives
    // unless it was reset first.
    if (!found) {
        return navigation;
    }
    switch (direction) {
        case Direction::Left:
            navigation.left = found;
            break;
        case Direction::Right:
            navigation.right = found;
            break;
        case Direction::Up:
            navigation.up = found;
            break;
        case Direction::Down:
            navigation.down = found;
            break;
    }
    return navigation;
}

Engine::Ref<Engine::Selectable> AutoNavigation::FindSelectable(Engine::Selectable* selected,
                                                               Direction direction) const {
    if (!selected) {
        return {};
    }
    const Engine::RectTransform* rect = RectOf(*selected);
    if (!rect) {
        return {};
    }
    const NavigationSettings& settings = SettingsOf(*selected);
    Engine::Vector2 vector{0.0f, 0.0f};
    const Engine::Vector3 origin = WorldOrigin(settings, direction, *rect, vector);

    // An empty optional means no limit, which differs from a limit of 0: that one lets through
    // only candidates exactly at the origin.
    std::optional<float> limitSquared;
    const int limitIndex = settings.maxDistance.GetIndex(direction);
    if (limitIndex >= 0) {
        const float distance = settings.maxDistance.GetAtIndex(limitIndex);
        // The distance is carried into world space along the search direction, to match the world
        // offsets below. If 100 local units to the right become (50, 0) in world space, the limit
        // is 2500, compared with squared lengths to avoid a square root.
        const Engine::Vector3 world = rect->TransformVector(Engine::Vector3(vector * distance, 0.0f));
        limitSquared = world.x * world.x + world.y * world.y;
    }

    // The control's own settings win if they override weights, then the component's if they do,
    // and otherwise both weights are 1. A candidate's weights are never used.
    float directionWeight = 1.0f;
    float distanceWeight = 1.0f;
    if (settings.overrideWeights) {
        directionWeight = settings.directionWeight;
        distanceWeight = settings.distanceWeight;
    } else if (navigationSettings.overrideWeights) {
        directionWeight = navigationSettings.directionWeight;
        distanceWeight = navigationSettings.distanceWeight;
    }

    Engine::Ref<Engine::Selectable> best;
    // Scores are often negative, so starting from 0 would lose valid candidates.
    float bestScore = -std::numeric_limits<float>::infinity();
    const Direction opposite = GetOpposite(direction);
    for (const Engine::Ref<Engine::Selectable>& entry : selectables) {
        Engine::Selectable* candidate = entry.Get();
        // Interactability and mode are read at this moment; a control enabled later gets no links
        // to it until the wiring runs again.
        if (!candidate || candidate == selected || !candidate->IsInteractable() ||
            candidate->GetNavigation().mode == Engine::Navigation::Mode::None) {
            continue;
        }
        const Engine::RectTransform* candidateRect = RectOf(*candidate);
        // The handler runs after the checks above, so it gets a live control with a
        // `RectTransform`. It runs before the distance limit, so accepting a candidate does not
        // mean it will be chosen.
        if (!candidateRect || !FindPredicate.Accepts(candidate, direction)) {
            continue;
        }
        // `WorldOrigin` writes the opposite direction's vector here. Passing `vector` instead
        // would turn the search round for the scoring below.
        Engine::Vector2 unused{0.0f, 0.0f};
        // The candidate is measured at the side facing the search: going right with edge origins,
        // from this control's right edge to the candidate's left edge. Large controls are thus
        // judged by the gap between them, not by their centres.
        const Engine::Vector3 point = WorldOrigin(SettingsOf(*candidate), opposite, *candidateRect, unused);
        const Engine::Vector3 offset = point - origin;
        if (limitSquared && glm::dot(offset, offset) > *limitSquared) {
            continue;
        }
        float score = 0.0f;
        // Strictly better only, so that the earlier of two equal candidates stays.
        if (TryGetScore(origin, point, vector, directionWeight, distanceWeight, score) &&
            (!best || score > bestScore)) {
            best = entry;
            bestScore = score;
        }
    }
    return best;
}

Engine::Vector2 AutoNavigation::GetVector(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return {-1.0f, 0.0f};
        case Direction::Right:
            return {1.0f, 0.0f};
        case Direction::Up:
            return {0.0f, 1.0f};
        case Direction::Down:
            return {0.0f, -1.0f};
    }
    // Reached only by a value outside the enum.
    return {0.0f, 0.0f};
}

AutoNavigation::Direction AutoNavigation::GetOpposite(Direction direction) {
    switch (direction) {
        case Direction::Left:
            return Direction::Right;
        case Direction::Right:
            return Direction::Left;
        case Direction::Up:
            return Direction::Down;
        case Direction::Down:
            return Direction::Up;
    }
    return Direction::Left;
}

Engine::Vector2 AutoNavigation::GetOrigin(const NavigationSettings& settings, Direction direction,
                                          const Engine::RectTransform& rectTransform,
                                          Engine::Vector2& directionVector) {
    // Set before the origin type is looked at, since the edge case below needs it and callers rely
    // on it for every type.
    directionVector = GetVector(direction);
    const int index = settings.originPoints.GetIndex(direction);
    // A negative index means the direction has no entry, and the default then measures from the
    // edge.
    const OriginData origin = index >= 0 ? settings.originPoints.GetAtIndex(index) : OriginData::Default();
    switch (origin.originType) {
        case OriginType::Edge:
            return RectTransformUtils::GetPointOnEdge(&rectTransform, directionVector);
        case OriginType::Center:
            return rectTransform.GetRect().Center();
        case OriginType::Pivot:
            // The pivot's normalised pair, read as a local point as the stored layouts expect.
            return rectTransform.Pivot();
        case OriginType::Custom:
            return origin.customPoint;
    }
    return {0.0f, 0.0f};
}

bool AutoNavigation::TryGetScore(Engine::Vector3 pos1, Engine::Vector3 pos2, Engine::Vector2 direction,
                                 float directionWeight, float distanceWeight, float& score) const {
    // Depth is ignored in the score; only x and y count.
    const Engine::Vector2 offset{pos2.x - pos1.x, pos2.y - pos1.y};
    const float squared = glm::dot(offset, offset);
    // Controls that touch can have an offset of zero, which the direction test below would refuse.
    // Within the threshold they qualify whatever the direction, with a score of 0 or slightly less
    // for a positive distance weight.
    if (squared <= zeroDistanceThreshold * zeroDistanceThreshold) {
        score = -squared * distanceWeight;
        return true;
    }
    // The direction is a plain x or y axis and does not turn with the control. Candidates behind
    // the origin or exactly sideways give 0 or less and are refused.
    const float along = glm::dot(offset, direction);
    if (along <= 0.0f) {
        return false;
    }
    // Progress counts linearly and distance squared, so distance soon dominates. Going right with
    // both weights 1, an offset of (3, 0) scores 3 - 9 = -6 and beats (3, 1) with 3 - 10 = -7, but
    // ties with (2, 2) at 2 - 8 = -6.
    score = along * directionWeight - squared * distanceWeight;
    return true;
}

int AutoNavigation::PredicateEvent::Add(Predicate predicate) {
    // Ids are not handed out again after a removal, so a stale id cannot remove a newer handler.
    const int id = m_NextId++;
    m_Entries.push_back({id, std::move(predicate)});
    return id;
}

void AutoNavigation::PredicateEvent::Remove(int id) {
    // An unknown id changes nothing. Removing the newest handler gives the decision back to the
    // one added before it.
    std::erase_if(m_Entries, [id](const Entry& entry) { return entry.id == id; });
}

bool AutoNavigation::PredicateEvent::Accepts(Engine::Selectable* candidate, Direction direction) const {
    // An empty function in last place accepts everything and hides the handlers before it; calling
    // it would throw.
    if (m_Entries.empty() || !m_Entries.back().predicate) {
        return true;
    }
    return m_Entries.back().predicate(candidate, direction);
}

const AutoNavigation::NavigationSettings& AutoNavigation::SettingsOf(const Engine::Selectable& control) const {
    const Engine::Ref<AutoNavigationElement> element = control.GetComponent<AutoNavigationElement>();
    // An element replaces the settings as a whole: a direction missing there falls back to the
    // defaults, not to this component's entry. The result refers into the element or this
    // component, so it must not outlive either.
    return element ? element->navigationSettings : navigationSettings;
}

}  // namespace Quorvel
