#pragma once

#include <type_traits>

#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/skins/zr2024/Skin.h"

namespace Quorvel::ZR2024 {

/// The 2024 holder of a skin of kind `T`: it applies the skin at every enable and whenever one is assigned, the
/// same one included. Main thread only.
template <class T>
class Skinnable : public Engine::Behaviour {
    static_assert(std::is_base_of_v<ZR2024::Skin, T>, "A 2024 skinnable takes a kind of 2024 skin");

public:
    static void Describe(Engine::TypeBuilder<Skinnable>& type) { type.Field("skin", &Skinnable::skin); }

    T* Skin() const { return skin.Get(); }
    void SetSkin(T* next) {
        skin = next;
        UpdateSkin(skin.Get());
    }

    /// Must accept none.
    virtual void UpdateSkin(T* next) = 0;

protected:
    void OnEnable() override { UpdateSkin(skin.Get()); }

    Engine::Ref<T> skin;
};

}  // namespace Quorvel::ZR2024
