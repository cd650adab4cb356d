#pragma once

#include "game/sound/scene/StudioSound.h"

namespace Quorvel {

/// A switch for animations to key: each time it turns on while the component runs, the event plays once. Main
/// thread only.
class StudioSoundAnimation : public StudioSound {
public:
    static void Describe(Engine::TypeBuilder<StudioSoundAnimation>& type);

    bool Play() const { return m_IsPlaying; }
    void SetPlay(bool play);

protected:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool m_IsPlaying = false;
    bool m_IsPlayingRender = false;
};

}  // namespace Quorvel
