#pragma once

#include <functional>
#include <vector>

#include "engine/core/object/Object.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::Link {

template <class T>
class Linkable;

/// The kinds of target that a holder class drives, each with its update, ordered so that every kind comes before its
/// bases: the first kind that a target is an instance of is then the most derived one. A holder class builds its
/// table once, in a function of its own, as in
///
///     static const auto table = LinkTargets<float>::Of<LinkableFloat>().Add<Image>(&LinkableFloat::UpdateComponent);
template <class TValue>
class LinkTargets {
public:
    using Update = std::function<void(Linkable<TValue>& holder, const TValue& value, Engine::Object& target)>;

    struct Target {
        const Engine::TypeInfo* kind;
        std::function<bool(Engine::Object&)> matches;
        Update update;
    };

    template <class Holder>
    class Builder {
    public:
        /// `update` is a member of the holder class that writes the value into one kind of target.
        template <class TObject>
        Builder& Add(void (Holder::*update)(const TValue&, TObject&)) {
            Target target{&Engine::TypeOf<TObject>(),
                          [](Engine::Object& object) { return dynamic_cast<TObject*>(&object) != nullptr; },
                          [update](Linkable<TValue>& holder, const TValue& value, Engine::Object& object) {
                              (static_cast<Holder&>(holder).*update)(value, dynamic_cast<TObject&>(object));
                          }};
            // Before the first kind that it derives from, so that descendants precede their ancestors.
            auto place = m_Targets.begin();
            while (place != m_Targets.end() && !target.kind->IsA(*place->kind)) {
                ++place;
            }
            m_Targets.insert(place, std::move(target));
            return *this;
        }

        operator std::vector<Target>() const { return m_Targets; }

    private:
        std::vector<Target> m_Targets;
    };

    template <class Holder>
    static Builder<Holder> Of() {
        return {};
    }
};

}  // namespace Quorvel::Link
