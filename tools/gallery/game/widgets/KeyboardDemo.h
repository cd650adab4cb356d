#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/ui/graphics/Text.h"
#include "game/keyboard/UIKeyboard.h"

namespace Gallery {

/// Owns an on-screen keyboard the way a profile screen does: builds its keys with a name's length limit, drives it
/// every frame, and shows each validated name.
class KeyboardDemo : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<KeyboardDemo>& type);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Engine::Ref<Quorvel::UIKeyboard> m_Keyboard;
    Engine::Ref<Engine::Text> m_Result;
    std::int32_t m_MaxLength = 13;
    bool m_Started = false;
};

}  // namespace Gallery
