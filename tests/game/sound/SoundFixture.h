#pragma once

#include <memory>

#include "engine/audio/events/SoundEvents.h"
#include "engine/content/ContentFiles.h"
#include "engine/scene/GameObject.h"
#include "game/sound/manager/FmodManager.h"
#include "tests/engine/audio/AudioFixture.h"

namespace Testing {

/// A stepped mixer with a small bank, two files and an initialised sound manager. The bank's tone is 440 Hz, the
/// looping one 660 Hz; "Tone.wav" is a second at 880 Hz, "Short.wav" a tenth of a second at 1000 Hz.
class SoundFixture : public AudioFixture {
public:
    SoundFixture() {
        WriteFile("Sounds/Banks/Game.yaml", R"(
type: SoundBank
loadAtStart: false
parameters: [{name: Global_MusicMute}, {name: Global_Music, max: 4}]
events:
  - path: event:/UI/Beep
    layers: [{sound: Beep}]
  - path: event:/Music/Loop
    loop: true
    fadeOut: 0.1
    parameters: [{name: Intensity, max: 10}]
    layers: [{sound: Hum, parameter: Global_MusicMute, curve: [[0, 1], [1, 0]]}]
)");
        Signals::WriteSound(TempFolder() / "Beep.wav", Signals::Sine(440, 0.4f, 4800));
        Signals::WriteSound(TempFolder() / "Hum.wav", Signals::Sine(660, 0.4f, 48000));
        TonePath = Signals::WriteSound(TempFolder() / "files/Tone.wav", Signals::Sine(880, 0.5f, 48000)).string();
        ShortPath = Signals::WriteSound(TempFolder() / "files/Short.wav", Signals::Sine(1000, 0.5f, 4800)).string();
        Engine::ContentFiles::AddRoot(TempFolder());
        Engine::Audio::SoundEvents::Instance().LoadBank("Game");
        Manager = Engine::GameObject::Create("QvGameManager")->AddComponent<Quorvel::FmodManager>();
        Manager->InitQv();
    }

    std::string TonePath;
    std::string ShortPath;
    Engine::Ref<Quorvel::FmodManager> Manager;
};

}  // namespace Testing
