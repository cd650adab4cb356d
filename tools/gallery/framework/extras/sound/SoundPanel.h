#pragma once

#include <memory>
#include <string>

#include "engine/core/reflection/TypeBuilder.h"
#include "engine/ui/graphics/Text.h"
#include "framework/object/QBBehaviour.h"
#include "framework/sound/AudioElement.h"

namespace ZADidaz::Samples {

/// The sample title's sound: it updates the sound and music managers every frame, as a title's manager list would,
/// shows their volumes, groups and music on the scene's labels, and plays, fades, ramps, blocks and queues sounds
/// when the scene's buttons call it. Main thread only.
class SoundPanel : public QBBehaviour {
public:
    static void Describe(Engine::TypeBuilder<SoundPanel>& type);

    void PlayChime();
    void ToggleEffects();
    void StopAllSounds();
    void FadePadIn();
    void RampPad();
    void FadePadOut();
    void PlayPlaylist();
    void TogglePreview();
    void StopMusic();
    void LowerMaster();
    void RaiseMaster();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowStatus();
    void Tell(const std::string& done);

    Engine::Ref<Engine::Text> m_Volumes;
    Engine::Ref<Engine::Text> m_Elements;
    Engine::Ref<Engine::Text> m_Music;
    Engine::Ref<Engine::Text> m_EffectsLabel;
    Engine::Ref<Engine::Text> m_PreviewLabel;
    Engine::Ref<Engine::Text> m_Last;  // what the last press did, since a sound may be too short or quiet to notice
    std::shared_ptr<Sound::AudioElement> m_Pad;
    bool m_Preview = false;
};

}  // namespace ZADidaz::Samples
