/*
 * Turns calls such as Ingame, Idle or Winning into writes on a set of shared variables, and cues
 * into raised events. Each situation is a fixed sequence of flag writes that switches on its own
 * flag and clears those that contradict it; flags it does not mention keep their value. Plain
 * flags go through Write, while the on-change ones go through WriteAndAnnounce, so their listeners
 * also hear a repeated value. The asset's edition decides whether the leaderboard,
 * player-selection and some cue calls do anything.
 */
#include "avatar/animation/AvatarState.h"

#include "engine/core/reflection/TypeOf.h"
#include "game/binding/events/GameEvent.h"

namespace Quorvel {
namespace {

const Engine::Registered<AvatarState> c_AvatarStateType;

// The pointer is handed on without a check, so the result for an unset variable is whatever the
// variable class's static Read gives.
bool Read(const Engine::Ref<DataAssets::Variables::BooleanVariable>& variable) {
    return DataAssets::Variables::BooleanVariable::Read(variable.Get());
}

/// Situations expect their variables in the content; a missing one is passed over rather than stopping the rest.
template <class Variable, class T>
void Write(const Engine::Ref<Variable>& variable, T value) {
    if (variable) {
        variable->SetValue(std::move(value));
    }
}

/// Stores through the on-change variable, which announces a change, and then announces once more, so that
/// listeners hear every write.
template <class Variable, class T>
void WriteAndAnnounce(const Engine::Ref<Variable>& variable, T value) {
    if (!variable) {
        return;
    }
    // The value goes in before the extra Raise, so a listener woken by that second announcement
    // reads the new value and not the old one.
    variable->SetValue(std::move(value));
    variable->Raise();
}

void RaiseIfSet(const Engine::Ref<Event::GameEvent>& event) {
    if (event) {
        event->Raise();
    }
}

}  // namespace

// The quoted names are independent of the C++ identifiers: renaming a member leaves its registered
// name as it was, while changing a string changes the name that content has to use.
void AvatarState::Describe(Engine::TypeBuilder<AvatarState>& type) {
    type.Field("ActorState", &AvatarState::ActorState);
    type.Field("CustomizationType", &AvatarState::CustomizationType);
    type.Field("RandomTrigger", &AvatarState::RandomTrigger);
    type.Field("avatarAsset", &AvatarState::avatarAsset);
    type.Field("isSinging", &AvatarState::isSinging);
    type.Field("isIngame", &AvatarState::isIngame);
    type.Field("isIdle", &AvatarState::isIdle);
    type.Field("isLeaderboard", &AvatarState::isLeaderboard);
    type.Field("isPlayerSelection", &AvatarState::isPlayerSelection);
    type.Field("canBeat", &AvatarState::canBeat);
    type.Field("isLosing", &AvatarState::isLosing);
    type.Field("isWinning", &AvatarState::isWinning);
    type.Field("isLongNote", &AvatarState::isLongNote);
    type.Field("IngameBeat", &AvatarState::IngameBeat);
    type.Field("isRapNote", &AvatarState::isRapNote);
    type.Field("isActive", &AvatarState::isActive);
    type.Field("isCustomization", &AvatarState::isCustomization);
    type.Field("isBot", &AvatarState::isBot);
    type.Field("celebrationEvent", &AvatarState::celebrationEvent);
    type.Field("waitEvent", &AvatarState::waitEvent);
    type.Field("assignMic", &AvatarState::assignMic);
    type.Field("inIG", &AvatarState::inIG);
    type.Field("takePosePicture", &AvatarState::takePosePicture);
    type.Field("addAccessory", &AvatarState::addAccessory);
    type.Field("singOneShot", &AvatarState::singOneShot);
    type.Field("stateChanged", &AvatarState::stateChanged);
    type.Field("loadBase", &AvatarState::loadBase);
    type.Field("validGeneric", &AvatarState::validGeneric);
    type.Field("BeatOnCustomization", &AvatarState::BeatOnCustomization);
    type.Field("previewEvents", &AvatarState::previewEvents);

    // What content binds to: situations, flags and cues.
    type.Method("Ingame", &AvatarState::Ingame);
    type.Method("Idle", &AvatarState::Idle);
    type.Method("SetInLeaderboard", &AvatarState::SetInLeaderboard);
    // SetIsPlayerSelection has two overloads, the flag setter with a bool and the situation
    // without arguments. A bare member pointer would name both and leave the template nothing to
    // deduce from, so the lambda picks the situation.
    type.Method("SetIsPlayerSelection", [](AvatarState& state) { state.SetIsPlayerSelection(); });
    type.Method("StartCustomization", &AvatarState::StartCustomization);
    type.Method("Losing", &AvatarState::Losing);
    type.Method("Winning", &AvatarState::Winning);
    type.Method("Singing", &AvatarState::Singing);
    type.Method("DontSing", &AvatarState::DontSing);
    type.Method("SingingLongNote", &AvatarState::SingingLongNote);
    type.Method("StopLongNote", &AvatarState::StopLongNote);
    type.Method("SingingRap", &AvatarState::SingingRap);
    type.Method("StopRap", &AvatarState::StopRap);
    type.Method("AnimationBeat", &AvatarState::AnimationBeat);
    type.Method("StopBeat", &AvatarState::StopBeat);
    type.Method("IsWaiting", &AvatarState::IsWaiting);
    type.Method("Celebrate", &AvatarState::Celebrate);
    type.Method("TakePosePicture", &AvatarState::TakePosePicture);
    type.Method("AssignMic", &AvatarState::AssignMic);
    type.Method("In", &AvatarState::In);
    type.Method("StateChanged", &AvatarState::StateChanged);
    type.Method("LoadBase", &AvatarState::LoadBase);
    type.Method("ValidGeneric", &AvatarState::ValidGeneric);
    type.Method("SingingOnShot", &AvatarState::SingingOnShot);
    type.Method("AddAccessory", &AvatarState::AddAccessory);
    type.Method("addCustomizationWithType", &AvatarState::addCustomizationWithType);
    type.Method("setRandomTrigger", &AvatarState::setRandomTrigger);
    type.Method("SetActorState", &AvatarState::SetActorState);
    type.Method("SetActorAnimation", &AvatarState::SetActorAnimation);
    type.Method("AnimationPreview", &AvatarState::AnimationPreview);
}

// Asked anew on each call instead of being cached, so the answer follows the edition that the
// asset reports at that moment.
bool AvatarState::Is2025() const {
    return GetEdition() == Engine::Edition::ZR2025;
}

bool AvatarState::IsSinging() const {
    return Read(isSinging);
}
void AvatarState::SetIsSinging(bool value) {
    Write(isSinging, value);
}
bool AvatarState::IsIngame() const {
    return Read(isIngame);
}
void AvatarState::SetIsIngame(bool value) {
    Write(isIngame, value);
}
bool AvatarState::IsIdle() const {
    return Read(isIdle);
}
void AvatarState::SetIsIdle(bool value) {
    Write(isIdle, value);
}
bool AvatarState::IsCustomization() const {
    return Read(isCustomization);
}
void AvatarState::SetIsCustomization(bool value) {
    Write(isCustomization, value);
}
bool AvatarState::CanBeat() const {
    return Read(canBeat);
}
void AvatarState::SetCanBeat(bool value) {
    Write(canBeat, value);
}
bool AvatarState::IsLosing() const {
    return Read(isLosing);
}
void AvatarState::SetIsLosing(bool value) {
    Write(isLosing, value);
}
bool AvatarState::IsWinning() const {
    return Read(isWinning);
}
void AvatarState::SetIsWinning(bool value) {
    Write(isWinning, value);
}
bool AvatarState::IsLongNote() const {
    return Read(isLongNote);
}
void AvatarState::SetIsLongNote(bool value) {
    Write(isLongNote, value);
}
bool AvatarState::IsRapNote() const {
    return Read(isRapNote);
}
void AvatarState::SetIsRapNote(bool value) {
    Write(isRapNote, value);
}
bool AvatarState::IsBot() const {
    return Read(isBot);
}
void AvatarState::SetIsBot(bool value) {
    Write(isBot, value);
}

bool AvatarState::IsActive() const {
    return BoolOnChangeVariable::Read(isActive.Get());
}
void AvatarState::SetIsActive(bool value) {
    WriteAndAnnounce(isActive, value);
}
bool AvatarState::IsLeaderboard() const {
    return BoolOnChangeVariable::Read(isLeaderboard.Get());
}
void AvatarState::SetIsLeaderboard(bool value) {
    WriteAndAnnounce(isLeaderboard, value);
}
bool AvatarState::IsPlayerSelection() const {
    return BoolOnChangeVariable::Read(isPlayerSelection.Get());
}
// Writes the flag alone, in either edition. The overload without arguments is the full situation:
// it checks the edition and resets the other flags through IdleWith.
void AvatarState::SetIsPlayerSelection(bool value) {
    WriteAndAnnounce(isPlayerSelection, value);
}

Engine::Ref<Engine::Object> AvatarState::Asset() const {
    return avatarAsset ? avatarAsset->Value() : nullptr;
}

// Only an unset variable is passed over; a null asset is still written, as an empty reference,
// which clears the asset being shown.
void AvatarState::SetAsset(Engine::Object* asset) {
    Write(avatarAsset, Engine::Ref<Engine::Object>(asset));
}

// Situations.

void AvatarState::Ingame() {
    // The active flag is written first, so a listener that its announcement calls at once still
    // finds the other flags as the previous situation left them.
    SetIsActive(true);
    SetIsIngame(true);
    SetIsIdle(false);
    SetIsWinning(false);
    SetIsLosing(false);
    SetIsCustomization(false);
    if (Is2025()) {
        SetIsLeaderboard(false);
        SetIsPlayerSelection(false);
    }
    // Without IngameBeat the beat flag is not touched: after Losing has cleared it, it stays false
    // in the song until something such as AnimationBeat sets it. Singing and the note flags are
    // also left as they were.
    if (IngameBeat) {
        SetCanBeat(true);
    }
}

// Callers pass (false, false) for Idle, (true, false) for the leaderboard and (false, true) for
// player selection, so the two poses are never requested together. In the 2024 edition both
// arguments are ignored.
void AvatarState::IdleWith(bool leaderboard, bool playerSelection) {
    SetIsActive(true);
    SetIsIngame(false);
    SetIsIdle(true);
    SetIsWinning(false);
    SetIsLosing(false);
    if (Is2025()) {
        SetIsLeaderboard(leaderboard);
        SetIsPlayerSelection(playerSelection);
    }
    // Unlike Ingame, the idle poses end singing; the long-note and rap flags are not cleared and
    // need their own Stop calls.
    SetIsSinging(false);
    if (IngameBeat) {
        SetCanBeat(false);
    }
    SetIsCustomization(false);
}

void AvatarState::Idle() {
    IdleWith(false, false);
}

// Outside the 2025 edition this does nothing at all; the avatar is not even put into idle.
void AvatarState::SetInLeaderboard() {
    if (Is2025()) {
        IdleWith(true, false);
    }
}

void AvatarState::SetIsPlayerSelection() {
    if (Is2025()) {
        IdleWith(false, true);
    }
}

// Idle has to come first, since it ends by clearing the customisation flag that is set here. It
// clears the beat flag only when IngameBeat is on, hence the separate SetCanBeat(false). With
// BeatOnCustomization on, the beat flag is thus written false and then true.
void AvatarState::StartCustomization() {
    Idle();
    SetCanBeat(false);
    SetIsCustomization(true);
    if (BeatOnCustomization) {
        SetCanBeat(true);
    }
}

// Lies on top of the current situation: the in-game and idle flags stay as they are, and the next
// Ingame or Idle takes the losing flag off again. The beat stops whatever IngameBeat says.
void AvatarState::Losing() {
    SetIsActive(true);
    SetIsSinging(false);
    SetIsLosing(true);
    SetIsWinning(false);
    SetCanBeat(false);
}

// Mirror of Losing; each of the two clears the other's flag, so a change of lead needs just one
// call.
void AvatarState::Winning() {
    SetIsActive(true);
    SetIsSinging(false);
    SetIsWinning(true);
    SetIsLosing(false);
    SetCanBeat(false);
}

// Cues.

void AvatarState::IsWaiting() {
    RaiseIfSet(waitEvent);
}
void AvatarState::Celebrate() {
    RaiseIfSet(celebrationEvent);
}
void AvatarState::TakePosePicture() {
    RaiseIfSet(takePosePicture);
}
void AvatarState::AssignMic() {
    RaiseIfSet(assignMic);
}
void AvatarState::In() {
    RaiseIfSet(inIG);
}
void AvatarState::StateChanged() {
    RaiseIfSet(stateChanged);
}
void AvatarState::LoadBase() {
    RaiseIfSet(loadBase);
}
void AvatarState::SingingOnShot() {
    RaiseIfSet(singOneShot);
}

// The reverse of AddAccessory: this cue is raised in the 2025 edition and ignored in the other.
void AvatarState::ValidGeneric() {
    if (Is2025()) {
        RaiseIfSet(validGeneric);
    }
}

void AvatarState::AddAccessory() {
    // The 2025 edition keeps the event but never raises it.
    if (!Is2025()) {
        RaiseIfSet(addAccessory);
    }
}

// The text is wrapped in an optional, so an empty string is passed on as a value that is present,
// not as the absence of one.
void AvatarState::addCustomizationWithType(const std::string& customizationType) {
    if (Is2025()) {
        WriteAndAnnounce(CustomizationType, std::optional<std::string>(customizationType));
    }
}

// Relies on the extra announcement: if 3 is written and then 3 again, the second write changes
// nothing but is still heard, so the same trigger can fire twice in a row.
void AvatarState::setRandomTrigger(int i) {
    if (Is2025()) {
        WriteAndAnnounce(RandomTrigger, i);
    }
}

void AvatarState::SetActorState(const std::string& state) {
    WriteAndAnnounce(ActorState, std::optional<std::string>(state));
}

// Writes the same ActorState variable as SetActorState, so whichever of the two is called last
// decides its value.
void AvatarState::SetActorAnimation(const std::string& state) {
    WriteAndAnnounce(ActorState, std::optional<std::string>(state));
}

bool AvatarState::AnimationPreview(int previewIndex) {
    // With three previews, 0 to 2 pass while -1 and 3 are refused. Negative values must be turned
    // away before the cast below, which would make them huge indices. True means that the event
    // was raised, not that anything was bound to it.
    if (previewIndex < 0 || previewIndex >= PreviewCount()) {
        return false;
    }
    previewEvents[static_cast<std::size_t>(previewIndex)].Raise();
    return true;
}

}  // namespace Quorvel
