#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/BoundEvent.h"
#include "game/binding/variables/Families.h"

namespace Quorvel {

namespace Event {
class GameEvent;
}

/// The flags and cues that an avatar's animator controllers react to, as shared variables and events that content
/// binds to animator parameters: code anywhere changes an avatar's animation by setting a situation or raising a
/// cue. Several avatars may share one. The 2024 edition's asset holds the avatar asset in place of the customisation
/// type and random trigger, and has no leaderboard or player-selection pose. Main thread only.
class AvatarState : public Engine::DataAsset {
public:
    using BoolVariable = DataAssets::Variables::BooleanVariable;
    using BoolOnChangeVariable = DataAssets::Variables::BooleanOnChangeVariable;

    static void Describe(Engine::TypeBuilder<AvatarState>& type);

    // Flags read and written through their variable.
    bool IsSinging() const;
    void SetIsSinging(bool value);
    bool IsIngame() const;
    void SetIsIngame(bool value);
    bool IsIdle() const;
    void SetIsIdle(bool value);
    bool IsCustomization() const;
    void SetIsCustomization(bool value);
    bool CanBeat() const;
    void SetCanBeat(bool value);
    bool IsLosing() const;
    void SetIsLosing(bool value);
    bool IsWinning() const;
    void SetIsWinning(bool value);
    bool IsLongNote() const;
    void SetIsLongNote(bool value);
    bool IsRapNote() const;
    void SetIsRapNote(bool value);
    bool IsBot() const;
    void SetIsBot(bool value);

    // Writing one of these always announces it: twice when the value changed, once when it did not.
    bool IsActive() const;
    void SetIsActive(bool value);
    bool IsLeaderboard() const;
    void SetIsLeaderboard(bool value);
    bool IsPlayerSelection() const;
    void SetIsPlayerSelection(bool value);

    /// 2024: the avatar asset being shown.
    Engine::Ref<Engine::Object> Asset() const;
    void SetAsset(Engine::Object* asset);

    // Situations.
    void Ingame();
    void Idle();
    void SetInLeaderboard();
    void SetIsPlayerSelection();
    void StartCustomization();
    void Losing();
    void Winning();

    // Single flags.
    void Singing() { SetIsSinging(true); }
    void DontSing() { SetIsSinging(false); }
    void SingingLongNote() { SetIsLongNote(true); }
    void StopLongNote() { SetIsLongNote(false); }
    void SingingRap() { SetIsRapNote(true); }
    void StopRap() { SetIsRapNote(false); }
    void AnimationBeat() { SetCanBeat(true); }
    void StopBeat() { SetCanBeat(false); }

    // Cues; an event that is not set does nothing.
    void IsWaiting();
    void Celebrate();
    void TakePosePicture();
    void AssignMic();
    void In();
    void StateChanged();
    void LoadBase();
    void ValidGeneric();
    void SingingOnShot();
    /// 2024 only.
    void AddAccessory();

    // Values with a cue, announced like the flags above.
    void addCustomizationWithType(const std::string& customizationType);
    void setRandomTrigger(int i);
    void SetActorState(const std::string& state);
    void SetActorAnimation(const std::string& state);

    int PreviewCount() const { return static_cast<int>(previewEvents.size()); }
    /// False, and nothing invoked, for an index outside the previews.
    bool AnimationPreview(int previewIndex);

    Engine::Ref<DataAssets::Variables::StringOnChangeVariable> ActorState;
    Engine::Ref<DataAssets::Variables::StringOnChangeVariable> CustomizationType;
    Engine::Ref<DataAssets::Variables::IntOnChangeVariable> RandomTrigger;
    Engine::Ref<DataAssets::Variables::EngineObjectOnChangeVariable> avatarAsset;  // 2024
    Engine::Ref<BoolVariable> isSinging;
    Engine::Ref<BoolVariable> isIngame;
    Engine::Ref<BoolVariable> isIdle;
    Engine::Ref<BoolOnChangeVariable> isLeaderboard;
    Engine::Ref<BoolOnChangeVariable> isPlayerSelection;
    Engine::Ref<BoolVariable> canBeat;
    Engine::Ref<BoolVariable> isLosing;
    Engine::Ref<BoolVariable> isWinning;
    Engine::Ref<BoolVariable> isLongNote;
    bool IngameBeat = false;
    Engine::Ref<BoolVariable> isRapNote;
    Engine::Ref<BoolOnChangeVariable> isActive;
    Engine::Ref<BoolVariable> isCustomization;
    Engine::Ref<BoolVariable> isBot;
    Engine::Ref<Event::GameEvent> celebrationEvent;
    Engine::Ref<Event::GameEvent> waitEvent;
    Engine::Ref<Event::GameEvent> assignMic;
    Engine::Ref<Event::GameEvent> inIG;
    Engine::Ref<Event::GameEvent> takePosePicture;
    Engine::Ref<Event::GameEvent> addAccessory;
    Engine::Ref<Event::GameEvent> singOneShot;
    Engine::Ref<Event::GameEvent> stateChanged;
    Engine::Ref<Event::GameEvent> loadBase;
    Engine::Ref<Event::GameEvent> validGeneric;
    bool BeatOnCustomization = false;
    std::vector<Engine::BoundEvent<>> previewEvents;

private:
    bool Is2025() const;
    /// The common part of `Idle` and the poses built on it; the poses set their own flag in place of false.
    void IdleWith(bool leaderboard, bool playerSelection);
};

}  // namespace Quorvel
