#pragma once

#include "framework/managers/SingletonSlot.h"
#include "framework/object/QBBehaviour.h"

namespace ZADidaz {

/// Developer settings on the "CoreSystems" root. The edition matters only to a class with `c_PerEdition`.
template <class T>
class DebugComponent : public QBBehaviour {
public:
    /// A missing one is added with its defaults and a warning.
    static Engine::Ref<T> Inst(Engine::Edition edition = Engine::CreationEdition()) {
        SingletonSlot& slot = SingletonSlot::Of<T>(edition);
        if (!slot.Instance) {
            slot.AddMissingDebugComponent(Engine::TypeOf<T>(),
                                          IsPerEdition<T>() ? std::optional(edition) : std::nullopt);
        }
        return static_cast<T*>(slot.Instance.Get());
    }

protected:
    void Awake() override {
        QBBehaviour::Awake();
        SingletonSlot::Of<T>(GetEdition()).Instance = dynamic_cast<T*>(this);
    }
};

}  // namespace ZADidaz
