#pragma once

#include <type_traits>

#include "engine/scene/Scenes.h"
#include "framework/managers/SingletonSlot.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz {

/// A behaviour of which only the first survives. It comes with a scene, or is made on demand and then outlives the
/// scenes. The editions matter only to a class with `c_PerEdition` (see SingletonSlot).
template <class T>
class QBBehaviourPersistantSingleton : public QBBehaviour {
public:
    /// Null only for an abstract class without an instance.
    static Engine::Ref<T> Instance(Engine::Edition edition = Engine::CreationEdition()) {
        if constexpr (!std::is_abstract_v<T>) {
            if (!Slot(edition).Instance) {
                Slot(edition).CreateOnDemand(Engine::TypeOf<T>(),
                                             IsPerEdition<T>() ? std::optional(edition) : std::nullopt);
            }
        }
        return InstanceIfAny(edition);
    }

    static void GetInstance(Engine::Ref<T>& instance) { instance = Instance(); }

    /// Never makes one.
    static Engine::Ref<T> InstanceIfAny(Engine::Edition edition = Engine::CreationEdition()) {
        return static_cast<T*>(Slot(edition).Instance.Get());
    }

    static bool IsInstanciated(Engine::Edition edition = Engine::CreationEdition()) {
        return Slot(edition).IsInstanciated;
    }

    static void SetIsInstanciated(bool isInstanciated, Engine::Edition edition = Engine::CreationEdition()) {
        Slot(edition).IsInstanciated = isInstanciated;
    }

    virtual bool IsPersitantAcrossScene() const { return true; }

protected:
    /// A duplicate is destroyed in here: an override asks IsAlive() before it goes on.
    void Awake() override {
        SingletonSlot& slot = Slot(GetEdition());
        if (!slot.Instance) {
            QBBehaviour::Awake();
            slot.Register(dynamic_cast<T*>(this), Engine::TypeOf<T>());
        } else if (slot.Instance->GetGameObject() != GetGameObject()) {
            slot.RefuseDuplicate(*this, Engine::TypeOf<T>());
            return;
        }
        if (slot.SceneObjectCreated && IsPersitantAcrossScene()) {
            Engine::DontDestroyOnLoad(GetGameObject());
        }
    }

    void OnDestroy() override {
        QBBehaviour::OnDestroy();
        if (SingletonSlot& slot = Slot(GetEdition()); slot.Instance.Get() == this) {
            slot = {};
        }
    }

private:
    static SingletonSlot& Slot(Engine::Edition edition) { return SingletonSlot::Of<T>(edition); }
};

}  // namespace ZADidaz
