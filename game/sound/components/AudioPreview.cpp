/*
 * Plays the selected song's preview and repeats it by polling. StartPreview fetches the sound and
 * Play starts it and sets m_Enabled; from then on Update looks for the end of the sound and starts
 * it again. StopPreview clears the flag, which is what ends the repetition.
 */
#include "game/sound/components/AudioPreview.h"

#include "game/config/PreviewSettings.h"
#include "game/sound/files/SoundFile.h"

namespace Quorvel {
namespace {

// One class serves both names; Awake takes the volume from the settings of the component's
// edition.
const Engine::Registered<AudioPreview> c_AudioPreviewType("Quorvel.AudioPreview");
const Engine::Registered<AudioPreview> c_AudioPreview2024Type("ZR2024.Quorvel.AudioPreview");

constexpr float c_FadeInSeconds = 0.05f;

}  // namespace

void AudioPreview::Describe(Engine::TypeBuilder<AudioPreview>& type) {
    type.Field("SelectedSingable", &AudioPreview::m_SelectedSingable);
    type.Method("StartPreview", &AudioPreview::StartPreview);
    type.Method("ChangePreview", &AudioPreview::ChangePreview);
    type.Method("StopPreview", &AudioPreview::StopPreview);
}

void AudioPreview::Awake() {
    m_PreviewVolume = PreviewSettings::Of(GetEdition()).volume;
}

Engine::Ref<Singable> AudioPreview::SelectedSong() const {
    return DataAssets::Variables::SingableVariable::Read(m_SelectedSingable.Get());
}

void AudioPreview::StartPreview() {
    const Engine::Ref<Singable> song = SelectedSong();
    if (!song) {
        return;
    }
    song->InitPreview();
    // Without a preview the former sound and m_Enabled stay as they are.
    if (std::shared_ptr<SoundFile> preview = song->AudioPreview()) {
        m_Sound = std::move(preview);
        Play();
    }
}

void AudioPreview::Play() {
    if (!m_Sound) {
        return;
    }
    m_Sound->Play(false, nullptr, false);
    // Rises from 0 to the preview volume within 0.05 seconds, on every repeat as well as on the
    // first start. A volume set later is therefore heard from the next Play on.
    m_Sound->SetFade(c_FadeInSeconds, 0.0f, m_PreviewVolume);
    m_Enabled = true;
}

void AudioPreview::Update() {
    if (!m_Enabled || !m_Sound || m_Sound->IsPlaying()) {
        return;
    }
    const Engine::Ref<Singable> song = SelectedSong();
    if (!song) {
        return;
    }
    // The preview has ended: play it again.
    song->UpdatePreview();
    if (std::shared_ptr<SoundFile> preview = song->AudioPreview()) {
        // The song is asked again on each repeat, so a selection that has changed meanwhile takes
        // over here. It may also return the sound that has just ended, hence the Stop before Play.
        m_Sound = std::move(preview);
        m_Sound->Stop();
        Play();
    }
}

void AudioPreview::ChangePreview() {
    if (m_Sound) {
        // Stopped first because StartPreview replaces m_Sound, after which this object could no
        // longer reach the old sound.
        m_Sound->Stop();
    }
    StartPreview();
}

void AudioPreview::StopPreview() {
    if (!m_Sound) {
        return;
    }
    m_Sound->Stop();
    // Without this, Update would see a silent sound and start it again on the next frame.
    m_Enabled = false;
}

bool AudioPreview::IsPlaying() const {
    return m_Sound && m_Sound->IsPlaying();
}

void AudioPreview::Pause(bool pause) {
    if (m_Sound) {
        m_Sound->Pause(pause);
    }
}

}  // namespace Quorvel
