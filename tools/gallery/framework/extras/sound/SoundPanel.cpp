/*
 * Puts buttons in front of the sound and music managers and shows their state as text. Start
 * registers the clips and groups if they are not known yet, finds the labels and writes a first
 * status. The button methods act on the managers, and some leave a line about the outcome. Update
 * ticks both managers before it refreshes the status, so the text shows the state after the tick.
 * Volumes and blocked groups are read from the managers; the panel itself remembers the pad's
 * element and the preview flag.
 */
#include "tools/gallery/framework/extras/sound/SoundPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/sound/EAudioGroup.h"
#include "framework/sound/MusicManager.h"
#include "framework/sound/SoundManager.h"

namespace ZADidaz::Samples {
namespace {

const Engine::Registered<SoundPanel> c_SoundPanelType;

using Sound::Const::EAudioGroup;

// The instance is dereferenced without a test, so the manager has to exist whenever the panel
// runs; the same holds for Music.
Sound::SoundManager& Sounds() {
    return *Sound::SoundManager::Instance();
}

Sound::MusicManager& Music() {
    return *Sound::MusicManager::Instance();
}

// The chime and the pad both play in this group, so blocking it concerns both.
ReferenceKey Effects() {
    return ReferenceKey::From(EAudioGroup::SFX);
}

// A label that was not found is skipped, so the panel also works with only some of them.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

}  // namespace

void SoundPanel::Describe(Engine::TypeBuilder<SoundPanel>& type) {
    type.Method("PlayChime", &SoundPanel::PlayChime);
    type.Method("ToggleEffects", &SoundPanel::ToggleEffects);
    type.Method("StopAllSounds", &SoundPanel::StopAllSounds);
    type.Method("FadePadIn", &SoundPanel::FadePadIn);
    type.Method("RampPad", &SoundPanel::RampPad);
    type.Method("FadePadOut", &SoundPanel::FadePadOut);
    type.Method("PlayPlaylist", &SoundPanel::PlayPlaylist);
    type.Method("TogglePreview", &SoundPanel::TogglePreview);
    type.Method("StopMusic", &SoundPanel::StopMusic);
    type.Method("LowerMaster", &SoundPanel::LowerMaster);
    type.Method("RaiseMaster", &SoundPanel::RaiseMaster);
}

void SoundPanel::Start() {
    QBBehaviour::Start();
    Sound::SoundManager& sounds = Sounds();
    // The managers are shared, so the clips may be there from an earlier panel. The chime stands
    // for the whole set: if it is known, no clip or group is added again.
    if (!sounds.GetClipNoLog(ReferenceKey("Chime"))) {
        sounds.AddClipPath("Chime",
                           std::vector<std::string>{"Sounds/UI/Confirm", "Sounds/UI/Reward", "Sounds/UI/Notification"});
        // The pad and the lounge music use the same sound under two names, so one can play as an
        // effect and the other as music.
        sounds.AddClipPath("Pad", "Sounds/Music/Lounge");
        sounds.AddClipPath("Lounge", "Sounds/Music/Lounge");
        sounds.AddClipPath("Stage", "Sounds/Music/Stage");
        sounds.AddGroup(Effects());
        sounds.AddGroup(ReferenceKey::From(EAudioGroup::Music));
    }
    Music().SetLoopMusic(false);
    // The labels are looked up by path before ShowStatus writes to them.
    FindComponent(m_Volumes, "Volumes");
    FindComponent(m_Elements, "Elements");
    FindComponent(m_Music, "Playing");
    FindComponent(m_EffectsLabel, "Block/Label");
    FindComponent(m_PreviewLabel, "Preview/Label");
    FindComponent(m_Last, "Last");
    ShowStatus();
}

void SoundPanel::Update() {
    QBBehaviour::Update();
    // The sample title lists both managers among its managers; here the panel stands in for that list.
    Sounds().Update();
    Music().Update();
    ShowStatus();
}

void SoundPanel::PlayChime() {
    Sound::SoundManager& sounds = Sounds();
    sounds.Play(ReferenceKey("Chime"), Effects(), 0.0f, 0.0f, false, false, false);
    // The message depends on whether the group is allowed, not on a result of Play.
    Tell(sounds.IsGroupAllowed(Effects()) ? "A chime plays" : "No chime: the effects are blocked");
}

void SoundPanel::ToggleEffects() {
    Sound::SoundManager& sounds = Sounds();
    if (sounds.IsGroupAllowed(Effects())) {
        sounds.DontAllowGroup(Effects());
    } else {
        sounds.AllowGroup(Effects());
    }
}

void SoundPanel::StopAllSounds() {
    // Counted before the stop, since afterwards the elements would no longer report that they
    // play. The list may hold empty entries, hence the null test.
    const auto playing = std::ranges::count_if(Sounds().AudioElements(),
                                               [](const auto& element) { return element && element->IsPlaying(); });
    Sounds().StopAllSounds(false);
    Tell(fmt::format("Stopped {} sounds", playing));
}

void SoundPanel::FadePadIn() {
    Sound::SoundManager& sounds = Sounds();
    // A new element is made only when no pad plays. A second press during playback fades the same
    // element instead of laying another over it.
    if (!m_Pad || !m_Pad->IsPlaying()) {
        m_Pad = sounds.GetNewAudioElement(ReferenceKey("Pad"), Effects());
        sounds.Play(m_Pad, 0.0f, 0.0f, true, false, false);
    }
    sounds.FadeIn(m_Pad, 2.0f);
    Tell(sounds.IsGroupAllowed(Effects()) ? "The pad fades in over 2 s" : "No pad: the effects are blocked");
}

void SoundPanel::RampPad() {
    // The element stays referenced after its sound has ended, so the reference alone does not
    // prove that a pad plays.
    if (!m_Pad || !m_Pad->IsPlaying()) {
        Tell("No pad plays to ramp: bring it in first");
        return;
    }
    Sounds().ChangeVolume(m_Pad, 0.2f, 1.5f);
    Tell("The pad ramps to 0.2 over 1.5 s");
}

void SoundPanel::FadePadOut() {
    if (!m_Pad || !m_Pad->IsPlaying()) {
        Tell("No pad plays to fade out: bring it in first");
        return;
    }
    Sounds().FadeOut(m_Pad, 1.5f);
    Tell("The pad fades out over 1.5 s");
}

void SoundPanel::PlayPlaylist() {
    Music().SwitchMusics(std::vector<ReferenceKey>{ReferenceKey("Lounge"), ReferenceKey("Stage")},
                         std::vector<int>{2, 1}, 0.0f, 0.5f);
}

void SoundPanel::TogglePreview() {
    // The flag belongs to the panel and is not read from the manager. It flips on each press, and
    // ShowStatus picks the button's text by it.
    if (m_Preview) {
        Music().ResetVolume();
    } else {
        Music().SetLowVolume();
    }
    m_Preview = !m_Preview;
}

void SoundPanel::StopMusic() {
    Music().Stop(true);
}

void SoundPanel::LowerMaster() {
    Sound::SoundManager& sounds = Sounds();
    // Steps of a quarter, held at 0: from 1 it takes four presses to silence, and 0.1 goes to 0
    // rather than below.
    sounds.SetMasterVolume(std::max(0.0f, sounds.MasterVolume() - 0.25f));
}

void SoundPanel::RaiseMaster() {
    Sound::SoundManager& sounds = Sounds();
    // The upper end is held at 1, so 0.9 becomes 1.
    sounds.SetMasterVolume(std::min(1.0f, sounds.MasterVolume() + 0.25f));
}

void SoundPanel::Tell(const std::string& done) {
    // ShowStatus does not write this label, so the line stays until the next message in spite of
    // the refresh each frame.
    SetText(m_Last, done);
}

// Reads everything anew on each call, so a change made outside the panel shows up as well.
void SoundPanel::ShowStatus() {
    const Sound::SoundManager& sounds = Sounds();
    const auto& music = Music();
    const bool allowed = sounds.IsGroupAllowed(Effects());
    const auto playing = std::ranges::count_if(sounds.AudioElements(),
                                               [](const auto& element) { return element && element->IsPlaying(); });
    // IsPlaying is tested first, so the current element is used only while music plays. An element
    // without a clip also gives "none".
    const std::string current =
        music.IsPlaying() && music.CurrentElement()->GetClip() ? music.CurrentElement()->GetClip()->Name() : "none";
    SetText(m_Volumes, fmt::format("Master volume {:.2f}", sounds.MasterVolume()));
    // The number of elements is the size of the whole list, idle and empty entries included, so it
    // can exceed the number playing.
    SetText(m_Elements, fmt::format("Effects {}, {} elements, {} playing", allowed ? "allowed" : "blocked",
                                    sounds.AudioElements().size(), playing));
    SetText(m_Music, fmt::format("Music: {}, volume {:.2f}", current, music.Volume()));
    // The button names what the next press will do, not the present state: while the effects are
    // allowed it offers to block them.
    SetText(m_EffectsLabel, allowed ? "Block effects" : "Allow effects");
    SetText(m_PreviewLabel, m_Preview ? "Music back up" : "Music preview");
}

}  // namespace ZADidaz::Samples
