/*
 * Registers a ConfirmPopUp subclass that adds no behaviour, only a type name and a cached lookup
 * of its own.
 */
#include "game/popups/PopUpTestCharacter.h"

#include "game/popups/PopUpInstance.h"

namespace Quorvel {
namespace {

const Engine::Registered<PopUpTestCharacter> c_PopUpTestCharacterType("Quorvel.PopUpTestCharacter");

}  // namespace

Engine::Ref<PopUpTestCharacter> PopUpTestCharacter::Instance() {
    return PopUpInstance<PopUpTestCharacter>();
}

}  // namespace Quorvel
