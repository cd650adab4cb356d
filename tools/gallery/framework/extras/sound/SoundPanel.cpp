#include "tools/gallery/framework/extras/sound/SoundPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/debug/GUIHelper.h"
#include "framework/sound/EAudioGroup.h"
#include "framework/sound/MusicManager.h"
#include "framework/sound/SoundManager.h"

namespace ZADidaz::Samples {
namespace {

const Engine::Registered<SoundPanel> c_SoundPanelType;

using Sound::Const::EAudioGroup;

Sound::SoundManager& Sounds() {
    return *Sound::SoundManager::Instance();
}

Sound::MusicManager& Music() {
    return *Sound::MusicManager::Instance();
}

ReferenceKey Effects() {
    return ReferenceKey::From(EAudioGroup::SFX);
}

}  // namespace

void SoundPanel::Describe(Engine::TypeBuilder<SoundPanel>& type) {
    type.Field("accent", &SoundPanel::m_Accent);
}

void SoundPanel::Start() {
    QBBehaviour::Start();
    Sound::SoundManager& sounds = Sounds();
    if (!sounds.GetClipNoLog(ReferenceKey("Chime"))) {
        sounds.AddClipPath("Chime",
                           std::vector<std::string>{"Sounds/UI/Confirm", "Sounds/UI/Reward", "Sounds/UI/Notification"});
        sounds.AddClipPath("Pad", "Sounds/Music/Lounge");
        sounds.AddClipPath("Lounge", "Sounds/Music/Lounge");
        sounds.AddClipPath("Stage", "Sounds/Music/Stage");
        sounds.AddGroup(Effects());
        sounds.AddGroup(ReferenceKey::From(EAudioGroup::Music));
    }
    Music().SetLoopMusic(false);
}

void SoundPanel::Update() {
    QBBehaviour::Update();
    // The sample title lists both managers among its managers; here the panel stands in for that list.
    Sounds().Update();
    Music().Update();
}

void SoundPanel::OnGUI() {
    using namespace GUIHelper;
    SetItemCount(Engine::Vector2(1.0f, 5.0f));
    Box(0, 0, StatusText(), m_Accent);
    SetItemCount(EItemCount::W03_H05);
    DrawActions();
    RevertItemCount();
}

void SoundPanel::DrawActions() {
    using namespace GUIHelper;
    Sound::SoundManager& sounds = Sounds();
    if (Button(0, 1, "Chime", 0, m_Accent)) {
        sounds.Play(ReferenceKey("Chime"), Effects(), 0.0f, 0.0f, false, false, false);
    }
    const bool allowed = sounds.IsGroupAllowed(Effects());
    if (Button(1, 1, allowed ? "Block effects" : "Allow effects", 1)) {
        allowed ? sounds.DontAllowGroup(Effects()) : sounds.AllowGroup(Effects());
    }
    if (Button(0, 4, "Master -", 2)) {
        sounds.SetMasterVolume(std::max(0.0f, sounds.MasterVolume() - 0.25f));
    }
    if (Button(2, 1, "Stop all sounds", 10)) {
        sounds.StopAllSounds(false);
    }
    if (Button(0, 2, "Pad: fade in", 3)) {
        if (!m_Pad || !m_Pad->IsPlaying()) {
            m_Pad = sounds.GetNewAudioElement(ReferenceKey("Pad"), Effects());
            sounds.Play(m_Pad, 0.0f, 0.0f, true, false, false);
        }
        sounds.FadeIn(m_Pad, 2.0f);
    }
    if (Button(1, 2, "Pad: ramp to 0.2", 4) && m_Pad) {
        sounds.ChangeVolume(m_Pad, 0.2f, 1.5f);
    }
    if (Button(2, 2, "Pad: fade out", 5) && m_Pad) {
        sounds.FadeOut(m_Pad, 1.5f);
    }
    if (Button(0, 3, "Playlist", 6)) {
        Music().SwitchMusics(std::vector<ReferenceKey>{ReferenceKey("Lounge"), ReferenceKey("Stage")},
                             std::vector<int>{2, 1}, 0.0f, 0.5f);
    }
    if (Button(1, 3, m_Preview ? "Music: back up" : "Music: preview", 7)) {
        m_Preview ? Music().ResetVolume() : Music().SetLowVolume();
        m_Preview = !m_Preview;
    }
    if (Button(2, 3, "Stop music", 8)) {
        Music().Stop(true);
    }
    if (Button(1, 4, "Master +", 9)) {
        sounds.SetMasterVolume(std::min(1.0f, sounds.MasterVolume() + 0.25f));
    }
}

std::string SoundPanel::StatusText() const {
    const Sound::SoundManager& sounds = Sounds();
    const auto& music = Music();
    const auto playing = std::ranges::count_if(sounds.AudioElements(),
                                               [](const auto& element) { return element && element->IsPlaying(); });
    const std::string current =
        music.IsPlaying() && music.CurrentElement()->GetClip() ? music.CurrentElement()->GetClip()->Name() : "none";
    return fmt::format("Sound\nMaster volume {:.2f}   Effects {}\nElements {} ({} playing)\nMusic: {}   volume {:.2f}",
                       sounds.MasterVolume(), sounds.IsGroupAllowed(Effects()) ? "allowed" : "blocked",
                       sounds.AudioElements().size(), playing, current, music.Volume());
}

}  // namespace ZADidaz::Samples
