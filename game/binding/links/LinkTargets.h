#pragma once

#include <functional>
#include <list>

#include "engine/core/object/Object.h"
#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::Link {

template <class T>
class Linkable;

/// The kinds of target that a holder class drives, each with its update, ordered so that every kind comes before its
/// bases: the first kind that a target is an instance of is then the most derived one. A holder class builds its
/// table once, in a function of its own, as in
///
///     static auto table = LinkTargets<float>::Of<LinkableFloat>().Add<Image>(&LinkableFloat::UpdateComponent);
///
/// A subsystem that owns a kind of target may add it to a class's table later, through `Insert`, while types are
/// registered and before the first push. A table is a list, so that the updates that holders remember stay valid.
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
            Insert<TObject>(m_Targets, [update](Linkable<TValue>& holder, const TValue& value, TObject& object) {
                (static_cast<Holder&>(holder).*update)(value, object);
            });
            return *this;
        }

        operator std::list<Target>() const { return m_Targets; }

    private:
        std::list<Target> m_Targets;
    };

    /// Adds the kind `TObject` to `table`, before the first kind that it derives from, so that descendants precede
    /// their ancestors.
    template <class TObject>
    static void Insert(std::list<Target>& table,
                       std::function<void(Linkable<TValue>& holder, const TValue& value, TObject& target)> update) {
        Target target{
            &Engine::TypeOf<TObject>(),
            [](Engine::Object& object) { return dynamic_cast<TObject*>(&object) != nullptr; },
            [update = std::move(update)](Linkable<TValue>& holder, const TValue& value, Engine::Object& object) {
                update(holder, value, dynamic_cast<TObject&>(object));
            }};
        auto place = table.begin();
        while (place != table.end() && !target.kind->IsA(*place->kind)) {
            ++place;
        }
        table.insert(place, std::move(target));
    }

    template <class Holder>
    static Builder<Holder> Of() {
        return {};
    }
};

}  // namespace Quorvel::Link
