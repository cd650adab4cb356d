/*
 * Keeps the tab state of the progress screen and the "IsOn" flags of the tab animators in step.
 * The first PreAwake picks the player recap as the current page, StartSceneImpl raises the flag of
 * that tab, and ChangeSubScreen moves it from then on. StopScene ends by dropping cached
 * identities.
 */
#include "game/progressscreens/PlayerProgress.h"

#include "engine/audio/events/SoundEvents.h"
#include "engine/core/object/ProcessState.h"
#include "game/boards/HighScoreManager.h"
#include "game/screens/stack/GameManager.h"
#include "online/identity/PlayfabIdentityRetriever.h"

namespace Quorvel {
namespace {

const Engine::Registered<PlayerProgress> c_PlayerProgressType("Quorvel.PlayerProgress");

// One holder per process, shared by all instances of the screen. The function is empty until
// SetClearIdentityCache fills it, and setting an empty one brings the default clearing back.
struct PlayerProgressStatics {
    std::function<void()> clearIdentityCache;
};

constexpr const char* c_IsOn = "IsOn";

}  // namespace

void PlayerProgress::Describe(Engine::TypeBuilder<PlayerProgress>& type) {
    type.Field("animators", &PlayerProgress::animators);
    type.Field("NavigateSoundEvent", &PlayerProgress::NavigateSoundEvent);
    type.Field("BackSoundEvent", &PlayerProgress::BackSoundEvent);
    type.Field("canSwitchTabs", &PlayerProgress::canSwitchTabs);
    type.Method("ChangeSubScreen", &PlayerProgress::ChangeSubScreen);
    type.Method("Back", &PlayerProgress::Back);
}

void PlayerProgress::SetClearIdentityCache(std::function<void()> clear) {
    Engine::ProcessState<PlayerProgressStatics>().clearIdentityCache = std::move(clear);
}

void PlayerProgress::PreAwake(int callCount) {
    GameScreenState::PreAwake(callCount);
    if (callCount != 0) {
        return;
    }
    if (const Engine::Ref<HighScoreManager> highScores = HighScoreManager::Instance(GetEdition())) {
        highScores->TryRetrieveHighScore();
    }
    CurrentPageState = State::PlayerRecapScreen;
}

void PlayerProgress::StartSceneImpl() {
    SetTabOn(State::PlayerRecapScreen, true);
    GameScreenState::StartSceneImpl();
}

void PlayerProgress::StopScene() {
    GameScreenState::StopScene();
    if (const auto& clear = Engine::ProcessState<PlayerProgressStatics>().clearIdentityCache) {
        clear();
    } else {
        PlayfabIdentityRetriever::ClearCache();
    }
}

void PlayerProgress::ChangeSubScreen(State state) {
    PlaySound(NavigateSoundEvent);
    // CurrentPageState still names the old tab here and is read again after OnChangeState, so this
    // order matters. Going from the first tab to the third clears the flag of animators[0] and
    // sets that of animators[2].
    SetTabOn(CurrentPageState, false);
    OnChangeState(state);
    SetTabOn(CurrentPageState, true);
}

void PlayerProgress::Back() {
    PlaySound(BackSoundEvent);
    // Without a game manager only the sound plays.
    if (const Engine::Ref<GameManager> game = GameManager::Instance()) {
        game->GoTo("MainMenu", false);
    }
}

void PlayerProgress::PlaySound(const Engine::Audio::EventReference& event) const {
    if (event.IsNull()) {
        return;
    }
    Engine::Audio::SoundEvents::Instance().PlayOneShot(event);
}

void PlayerProgress::SetTabOn(State state, bool on) const {
    // The enum value is the index, so a short list or an empty slot just skips the flag: with two
    // animators the leaderboard tab, index 2, sets nothing.
    const auto index = static_cast<std::size_t>(state);
    if (index >= animators.size() || !animators[index]) {
        return;
    }
    animators[index]->SetBool(c_IsOn, on);
}

}  // namespace Quorvel
