#include "link/microphone/MicrophoneTestStarter.h"

#include <functional>
#include <optional>

#include "engine/core/text/Culture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "link/microphone/FModMicrophone.h"
#include "link/microphone/MicrophoneSmartphoneManager.h"

namespace QBGame {
namespace {

const Engine::Registered<MicrophoneTestStarter> c_MicrophoneTestStarterType;

void ShowEnergyIfBeyond(Engine::Text& text, float energy, const std::function<bool(float, float)>& isBeyond) {
    const Engine::Culture& culture = Engine::Culture::Invariant();
    const std::optional<float> shown = culture.ParseFloat(text.GetText());
    if (!shown || isBeyond(energy, *shown)) {
        text.SetText(culture.Format(energy));
    }
}

}  // namespace

void MicrophoneTestStarter::Describe(Engine::TypeBuilder<MicrophoneTestStarter>& type) {
    type.Field("m_UseFmod", &MicrophoneTestStarter::m_UseFmod);
}

void MicrophoneTestStarter::Start() {
    FindComponent(m_SoundIndicatorFill, "SoundIndicatorFill");
    FindComponent(m_MaxVolume, "MaxVolume");
    FindComponent(m_MinVolume, "MinVolume");

    const auto keepEnergy = [energy = m_Energy](const AudioData& block) { *energy = block.Energy(); };
    if (m_UseFmod) {
        FModMicrophone::OnAudioData().Subscribe(this, keepEnergy);
        FModMicrophone::OnAudioDataVolume().Subscribe(this, [energy = m_Energy](float volume) { *energy = volume; });
        FModMicrophone::StartRecording();
    } else {
        const auto recorder = MicrophoneSmartphoneManager::Instance(GetEdition());
        recorder->OnNewAudioData.Subscribe(this, keepEnergy);
        recorder->StartRecording();
    }
}

void MicrophoneTestStarter::Update() {
    QBBehaviour::Update();
    const float energy = *m_Energy;
    m_SoundIndicatorFill->SetFillAmount(energy);
    ShowEnergyIfBeyond(*m_MaxVolume, energy, std::greater());
    ShowEnergyIfBeyond(*m_MinVolume, energy, std::less());
}

}  // namespace QBGame
