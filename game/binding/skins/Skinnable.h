#pragma once

#include "engine/core/object/Ref.h"
#include "engine/core/reflection/TypeOf.h"
#include "engine/scene/Behaviour.h"
#include "game/binding/skins/ISkinnable.h"

namespace Quorvel::SkinBinding {

/// Applies a skin of kind `T` to its own targets, at every enable and whenever a skin is assigned, the same one
/// included. Main thread only.
template <class T>
class Skinnable : public Engine::Behaviour, public ISkinnable {
    static_assert(std::is_base_of_v<Quorvel::Skin, T>, "A skinnable takes a kind of skin");

public:
    static void Describe(Engine::TypeBuilder<Skinnable>& type) { type.Field("skin", &Skinnable::skin); }

    T* Skin() const { return skin.Get(); }
    void SetSkin(T* next) {
        skin = next;
        UpdateSkin(skin.Get());
    }

    Quorvel::Skin* GetSkin() const override { return skin.Get(); }
    /// A skin of another kind becomes none.
    void SetSkin(Quorvel::Skin* next) override { SetSkin(dynamic_cast<T*>(next)); }

    /// Must accept none.
    virtual void UpdateSkin(T* next) = 0;

protected:
    void OnEnable() override { UpdateSkin(skin.Get()); }

    Engine::Ref<T> skin;
};

}  // namespace Quorvel::SkinBinding
