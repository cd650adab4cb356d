#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/timelines/TimelineAsset.h"
#include "engine/core/object/Event.h"
#include "game/screens/layers/IPreAwake.h"
#include "game/screens/layers/zr2024/ErrorHandlerScreen.h"
#include "game/sound/components/MusicManager.h"

namespace Quorvel::ZR2024 {

/// A full screen of the 2024 line. It plays named timelines on its own director, falling back on "In" or "Out", and
/// its "In" timeline waits, through the load scheduler, for the next screen to be active. Main thread only.
class GameScreen : public ErrorHandlerScreen, public IPreAwake {
public:
    enum class QuorSceneState : std::int32_t { None = 0, Loaded = 1, Active = 2 };

    static void Describe(Engine::TypeBuilder<GameScreen>& type);

    static Engine::Event<GameScreen&>& OnGameScreenStartedEvent();
    static Engine::Event<GameScreen&>& OnPlayTimelineInSentEvent();

    void PreAwake(int callCount) override;
    virtual bool CheckTutorial() { return false; }
    virtual void EnableAvatarGuides(bool enable);
    virtual void ModifyBinding() {}
    void StartTutorial() {}
    void StartTutorialWithoutCheck() {}

    void StartScene() override;
    void StopScene() override;

    /// The asset of that name, else "In" or "Out" for a name that starts so; none, with an error logged, otherwise.
    Engine::Ref<Engine::TimelineAsset> GetTimeline(const std::string& timelineName) const;
    void PlayTimeline(const std::string& timelineName);
    void PlayTimeline(Engine::TimelineAsset* playableAsset);
    /// Called from content when the screen's in-timeline has been sent.
    void OnPlayTimelineIn();

    QuorSceneState CurrentState = QuorSceneState::None;
    Engine::Ref<Engine::PlayableDirector> director;
    std::vector<Engine::Ref<Engine::TimelineAsset>> Timelines;
    Quorvel::MusicManager::FmodParameter FmodMusicParams;
    bool isTuto = false;

protected:
    void Awake() override;

private:
    void OnPlayableDirectorStopped(Engine::PlayableDirector& aDirector);
    Engine::Routine WaitForNextScreen(std::string ownName);
};

}  // namespace Quorvel::ZR2024
