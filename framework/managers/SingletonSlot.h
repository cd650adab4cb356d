#pragma once

#include <optional>

#include "engine/core/object/Edition.h"
#include "engine/core/object/ProcessState.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz {

/// A singleton behaviour that declares `static constexpr bool c_PerEdition = true;` has one instance in each edition.
template <class T>
constexpr bool IsPerEdition() {
    return requires {
        requires T::c_PerEdition;
    };
}

/// The registration of one singleton behaviour, and the steps that do not depend on its class.
struct SingletonSlot {
    template <class T>
    static SingletonSlot& Of(Engine::Edition edition) {
        struct Slots : Engine::PerEdition<SingletonSlot> {};
        return Engine::ProcessState<Slots>()[IsPerEdition<T>() ? edition : Engine::Edition::ZR2025];
    }

    /// Destroys a second instance, and its object unless that carries other behaviours. Throws instead when the first
    /// was made on demand.
    void RefuseDuplicate(QBBehaviour& duplicate, const Engine::TypeInfo& type) const;
    /// Throws when `candidate` is not of the singleton's class.
    void Register(QBBehaviour* candidate, const Engine::TypeInfo& type);
    /// `edition` is given for a class with one instance in each.
    void CreateOnDemand(const Engine::TypeInfo& type, std::optional<Engine::Edition> edition);
    void AddMissingDebugComponent(const Engine::TypeInfo& type, std::optional<Engine::Edition> edition);

    Engine::Ref<QBBehaviour> Instance;
    bool SceneObjectCreated = false;
    bool IsInstanciated = false;
};

}  // namespace ZADidaz
