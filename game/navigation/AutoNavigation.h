#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math/Vector.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/controls/Selectable.h"
#include "game/containers/EnumArray.h"

namespace Engine {
class RectTransform;
}

namespace Quorvel {

/// Computes explicit up, down, left and right links for a list of controls from where they lie on the screen, so that
/// pad and key navigation follows the layout shown. For each control and direction it picks the candidate of the list
/// that lies furthest along the direction and closest, measured between per-direction origin points; a control can
/// override the settings with an `AutoNavigationElement`. It computes only when asked: callers run it again whenever
/// the controls or their layout change. UI thread only.
class AutoNavigation : public Engine::Behaviour {
public:
    enum class Direction : std::int32_t { Left = 0, Right = 1, Up = 2, Down = 3 };
    enum class OriginType : std::int32_t { Edge = 0, Center = 1, Pivot = 2, Custom = 3 };

    /// Where on a control a search starts, or a candidate is measured.
    struct OriginData {
        static void Describe(Engine::TypeBuilder<OriginData>& type);
        static OriginData Default() { return {}; }

        OriginType originType = OriginType::Edge;
        Engine::Vector2 customPoint{0.0f, 0.0f};  // in the control's local space
    };

    struct NavigationSettings {
        static void Describe(Engine::TypeBuilder<NavigationSettings>& type);
        static NavigationSettings Default() { return {}; }

        /// A direction without an entry measures from `OriginData::Default`.
        EnumArray<Direction, OriginData> originPoints;
        /// In the control's local units; a direction without an entry has no limit.
        EnumArray<Direction, float> maxDistance;
        bool overrideWeights = true;
        float distanceWeight = 1.0f;
        float directionWeight = 1.0f;
    };

    /// Whether a candidate may be chosen in a direction.
    using Predicate = std::function<bool(Engine::Selectable* candidate, Direction direction)>;

    static void Describe(Engine::TypeBuilder<AutoNavigation>& type);

    /// Wires every control of `selectables`.
    void SetAutoNavigation();
    /// Wires the given controls in order; candidates still come from `selectables`.
    void SetAutoNavigation(const std::vector<Engine::Ref<Engine::Selectable>>& controls);
    /// Wires one control in all four directions, after clearing its links when `resetNavigation` is set.
    void SetAutoNavigation(Engine::Selectable* selectable);
    /// These switch the control to explicit links and search one direction, without any reset.
    void SetLeftNavigation(Engine::Selectable* selectable);
    void SetRightNavigation(Engine::Selectable* selectable);
    void SetUpNavigation(Engine::Selectable* selectable);
    void SetDownNavigation(Engine::Selectable* selectable);

    /// The best candidate in the direction, or null.
    Engine::Ref<Engine::Selectable> FindSelectable(Engine::Selectable* selected, Direction direction) const;

    static Engine::Vector2 GetVector(Direction direction);
    static Direction GetOpposite(Direction direction);
    /// The control's origin for the direction, in its local space; `directionVector` receives `GetVector(direction)`.
    static Engine::Vector2 GetOrigin(const NavigationSettings& settings, Direction direction,
                                     const Engine::RectTransform& rectTransform, Engine::Vector2& directionVector);
    /// The score of a candidate at `pos2` seen from `pos1` along `direction`; false when it does not qualify.
    bool TryGetScore(Engine::Vector3 pos1, Engine::Vector3 pos2, Engine::Vector2 direction, float directionWeight,
                     float distanceWeight, float& score) const;

    /// Handlers that may refuse candidates. The last one added decides; with none, every candidate is accepted.
    class PredicateEvent {
    public:
        /// The id removes the handler again.
        int Add(Predicate predicate);
        void Remove(int id);
        bool Accepts(Engine::Selectable* candidate, Direction direction) const;

    private:
        struct Entry {
            int id;
            Predicate predicate;
        };
        std::vector<Entry> m_Entries;
        int m_NextId = 1;
    };

    std::vector<Engine::Ref<Engine::Selectable>> selectables;
    NavigationSettings navigationSettings = NavigationSettings::Default();
    /// A candidate this close to the origin, or closer, counts as lying on it.
    float zeroDistanceThreshold = 0.01f;
    bool resetNavigation = true;
    PredicateEvent FindPredicate;

protected:
    Engine::Navigation SetLeftNavigation_Internal(Engine::Selectable* selectable, Engine::Navigation navigation) const;
    Engine::Navigation SetRightNavigation_Internal(Engine::Selectable* selectable, Engine::Navigation navigation) const;
    Engine::Navigation SetUpNavigation_Internal(Engine::Selectable* selectable, Engine::Navigation navigation) const;
    Engine::Navigation SetDownNavigation_Internal(Engine::Selectable* selectable, Engine::Navigation navigation) const;

private:
    /// The settings of the control's own element, else the component's.
    const NavigationSettings& SettingsOf(const Engine::Selectable& control) const;
    /// Switches the control to explicit links and searches one direction.
    void SetOneDirection(Engine::Selectable* selectable, Direction direction);
    Engine::Navigation Search(Engine::Selectable* selectable, Engine::Navigation navigation, Direction direction) const;
};

}  // namespace Quorvel
