#pragma once

#include <list>
#include <unordered_map>
#include <vector>

#include "engine/core/object/Object.h"
#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeOf.h"
#include "game/binding/links/LinkTargets.h"
#include "game/binding/variables/IValue.h"

namespace Quorvel::Link {

/// A value that a component carries and pushes, at every assignment and changed or not, into the targets that
/// content linked to it: each in the way of its kind, from the table of the holder's class. Empty and destroyed
/// links, and links of kinds the class does not drive, are passed over. Main thread only.
template <class T>
class Linkable : public IValue<T> {
public:
    using ValueType = T;
    using Targets = std::list<typename LinkTargets<T>::Target>;

    static void Describe(Engine::TypeBuilder<Linkable>& type) {
        type.Field("value", &Linkable::value);
        type.Field("links", &Linkable::links);
    }

    Linkable(const Linkable&) = default;
    Linkable& operator=(const Linkable&) = default;

    T Value() const override { return value; }
    void SetValue(T next) override {
        value = std::move(next);
        UpdateValue();
    }

    /// Pushes the current value again.
    void UpdateValue() { Push(T(value)); }

    /// Empty and destroyed entries included.
    int Count() const { return static_cast<int>(links.size()); }

    static T Read(const Linkable* holder) { return holder != nullptr ? holder->Value() : T(); }

    const std::vector<Engine::Ref<Engine::Object>>& Links() const { return links; }
    void SetLinks(std::vector<Engine::Ref<Engine::Object>> targets) { links = std::move(targets); }

protected:
    explicit Linkable(Targets& (*supportedType)(), T initial = T())
        : value(std::move(initial)), m_SupportedType(supportedType) {}

    const Targets& SupportedType() const { return m_SupportedType(); }

    T value{};
    std::vector<Engine::Ref<Engine::Object>> links;

private:
    using Target = typename LinkTargets<T>::Target;

    /// `pushed` is this push's own copy, so that pushes nested in an update leave it alone.
    void Push(const T pushed) {
        for (std::size_t i = 0; i < links.size(); ++i) {
            const Engine::Ref<Engine::Object> link = links[i];
            Engine::Object* object = link.Get();
            if (object == nullptr) {
                continue;
            }
            const Target* target = GetMethod(link, *object);
            if (target != nullptr) {
                target->update(*this, pushed, *object);
            }
        }
    }

    /// Resolved once for each link and remembered, also when there is no update for it.
    const Target* GetMethod(const Engine::Ref<Engine::Object>& link, Engine::Object& object) {
        const auto cached = m_MethodByLink.find(link);
        if (cached != m_MethodByLink.end()) {
            return cached->second;
        }
        const Target* found = nullptr;
        for (const Target& target : SupportedType()) {
            if (target.matches(object)) {
                found = &target;
                break;
            }
        }
        m_MethodByLink.emplace(link, found);
        return found;
    }

    Targets& (*m_SupportedType)();
    std::unordered_map<Engine::Ref<Engine::Object>, const Target*> m_MethodByLink;
};

}  // namespace Quorvel::Link
