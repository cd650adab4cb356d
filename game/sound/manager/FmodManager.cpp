/*
 * Gives the sound classes access to the mixer and the event system, and keeps the state around
 * them: the current manager, the in-game channel groups and the name of the career bank. System
 * and StudioSystem are static and need no manager, but the groups are made in InitQv. A career
 * bank is picked by searching the listed names for the language's short name.
 */
#include "game/sound/manager/FmodManager.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/devices/AudioSystem.h"
#include "engine/audio/events/SoundEvents.h"
#include "engine/audio/mixer/ChannelGroup.h"
#include "engine/audio/mixer/Mixer.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/ProcessState.h"

namespace Quorvel {
namespace {

const Engine::Registered<FmodManager> c_FmodManagerType("Quorvel.FmodManager");

struct FmodManagerStatics {
    Engine::Ref<FmodManager> instance;
};

// Takes each character as unsigned char because tolower is undefined for most negative values,
// which a plain char can hold.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string LanguageName(Language language) {
    switch (language) {
        case Language::None:
            return "None";
        case Language::En:
            return "En";
        case Language::Fr:
            return "Fr";
        case Language::It:
            return "It";
        case Language::De:
            return "De";
        case Language::Es:
            return "Es";
        case Language::Pl:
            return "Pl";
        case Language::Ja:
            return "Ja";
        case Language::Count:
            return "Count";
    }
    // Reached by a value not listed above, which then appears as its number.
    return std::to_string(static_cast<int>(language));
}

}  // namespace

void FmodManager::Describe(Engine::TypeBuilder<FmodManager>& type) {
    type.Field("CareerVOBanks", &FmodManager::CareerVOBanks);
    type.Method("InitQv", &FmodManager::InitQv);
    type.Method("UnloadCareerVoBank", &FmodManager::UnloadCareerVoBank);
}

FmodManager* FmodManager::Instance() {
    return Engine::ProcessState<FmodManagerStatics>().instance.Get();
}

Engine::Audio::Mixer& FmodManager::System() {
    return Engine::Audio::MainMixer();
}

Engine::Audio::SoundEvents& FmodManager::StudioSystem() {
    return Engine::Audio::SoundEvents::Instance();
}

void FmodManager::InitQv() {
    Engine::ProcessState<FmodManagerStatics>().instance = this;
    Engine::Log::Info("FMOD StudioSystem CoreSystem ver " + std::to_string(Engine::Audio::AudioSystem::c_Version));
    m_Ingame.Create();
}

void FmodManager::UpdateQv() {
    StudioSystem().Update();
}

void FmodManager::PauseIngameSound(bool pause) {
    m_Ingame.SetPaused(pause);
}

void FmodManager::PlaySound(const Engine::Audio::EventReference& event) {
    if (event.IsNull()) {
        return;
    }
    StudioSystem().PlayOneShot(event);
}

void FmodManager::PlaySound(const std::string& eventPath) {
    if (eventPath.empty()) {
        return;
    }
    StudioSystem().PlayOneShot(eventPath);
}

void FmodManager::LoadCareerVoBank(Language language) {
    // Both tests are needed: the name stays set after an unload, so the bank's actual state
    // decides whether another may be loaded.
    if (m_CurrentCareerLoadedBank && StudioSystem().HasBankLoaded(*m_CurrentCareerLoadedBank)) {
        return;
    }
    if (CareerVOBanks.empty()) {
        Engine::Log::Error("[Fmod] No career voice-over bank is listed", this);
        return;
    }
    // Language::Fr becomes "fr" and would match a bank named "Career_FR", as both sides are
    // lower-cased. The text may stand anywhere in the name, so among several matches the order of
    // CareerVOBanks decides.
    const std::string wanted = LowerCase(LanguageName(language));
    const auto found = std::find_if(CareerVOBanks.begin(), CareerVOBanks.end(), [&](const std::string& name) {
        return LowerCase(name).find(wanted) != std::string::npos;
    });
    // Without a match the first listed bank is used, so a language without its own bank still gets
    // a voice-over.
    const std::string bank = found != CareerVOBanks.end() ? *found : CareerVOBanks.front();
    m_CurrentCareerLoadedBank = bank;
    Engine::Log::Info("[Fmod] LoadCareerBank : " + bank);
    Engine::Log::Guarded([&] { StudioSystem().LoadBank(bank, true); }, this);
}

void FmodManager::UnloadCareerVoBank() {
    // Falls back to an empty name when no bank was ever chosen, so that the log line below can
    // still be written.
    const std::string bank = m_CurrentCareerLoadedBank.value_or(std::string());
    if (m_CurrentCareerLoadedBank) {
        StudioSystem().UnloadBank(bank);
    }
    Engine::Log::Info("[Fmod] UnloadCareerBank : " + bank);
}

}  // namespace Quorvel
