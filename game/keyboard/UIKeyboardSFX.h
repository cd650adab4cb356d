#pragma once

#include "engine/audio/events/EventReference.h"
#include "game/sound/scene/BaseSceneSFX.h"

namespace Quorvel {

/// The on-screen keyboard's sounds, as one-shots. Moving between keys and rows are navigation sounds, so the first
/// after a key press stays silent. One instance per edition, the one made last. Main thread only.
class UIKeyboardSFX : public BaseSceneSFX<UIKeyboardSFX> {
public:
    static void Describe(Engine::TypeBuilder<UIKeyboardSFX>& type);

    void NavigateKey() { PlaySFX(navigateKey, true); }
    void NavigateRow() { PlaySFX(navigateVertical, true); }
    void NavigateEnter() { PlaySFX(navigateEnter, true); }
    void DeleteCharacter() { PlaySFX(deleteCharacter, false); }
    void ValidateKey() { PlaySFX(validateKey, false); }
    void ToUpperCase() { PlaySFX(toUpperCase, false); }
    void ToLowerCase() { PlaySFX(toLowerCase, false); }

    Engine::Audio::EventReference navigateKey;
    Engine::Audio::EventReference navigateVertical;
    Engine::Audio::EventReference navigateEnter;
    Engine::Audio::EventReference deleteCharacter;
    Engine::Audio::EventReference validateKey;
    Engine::Audio::EventReference toUpperCase;
    Engine::Audio::EventReference toLowerCase;
};

}  // namespace Quorvel
