#include "tools/gallery/app/toolkit/CheatModeOff.h"

#include "engine/scene/GameObject.h"
#include "framework/cheat/CheatActivator.h"

namespace Gallery {
namespace {

const Engine::Registered<CheatModeOff> c_CheatModeOffType;

using ZADidaz::GameGeneric::Cheat::CheatActivator;

}  // namespace

void CheatModeOff::Describe(Engine::TypeBuilder<CheatModeOff>&) {}

void CheatModeOff::Awake() {
    // Hiding the object does not unsubscribe, so that the object comes back when the mode goes off again.
    CheatActivator::OnCheatActivated().Subscribe(this, &CheatModeOff::Apply);
    CheatActivator::OnCheatDeactivated().Subscribe(this, &CheatModeOff::Apply);
    Apply();
}

void CheatModeOff::OnDestroy() {
    CheatActivator::OnCheatActivated().Unsubscribe(this, &CheatModeOff::Apply);
    CheatActivator::OnCheatDeactivated().Unsubscribe(this, &CheatModeOff::Apply);
}

void CheatModeOff::Apply() {
    GetGameObject()->SetActive(!CheatActivator::CheatEnabled());
}

}  // namespace Gallery
