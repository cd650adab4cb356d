/*
 * Registers two component types by name while the program's static objects are built, and
 * describes for each a pair of methods without arguments that forward to one call with two flags.
 */
#include "game/statemachine/Focusable.h"
#include "game/statemachine/Showable.h"

namespace Quorvel::StateMachine {
namespace {

const Engine::Registered<Focusable> c_FocusableType("Quorvel.StateMachine.Focusable");
const Engine::Registered<Showable> c_ShowableType("Quorvel.StateMachine.Showable");

}  // namespace

void Focusable::Describe(Engine::TypeBuilder<Focusable>& type) {
    // Focus and Unfocus differ only in the first flag; the second is false for both, as it is for
    // Show and Hide below.
    type.Method("Focus", [](Focusable& focusable) { focusable.Focus(true, false); });
    type.Method("Unfocus", [](Focusable& focusable) { focusable.Focus(false, false); });
}

void Showable::Describe(Engine::TypeBuilder<Showable>& type) {
    type.Method("Show", [](Showable& showable) { showable.Show(true, false); });
    type.Method("Hide", [](Showable& showable) { showable.Show(false, false); });
}

}  // namespace Quorvel::StateMachine
