/*
 * Copies the cover of the selected singable into a texture link, on enable and on request. Update
 * repeats the request while the link is empty and the active screen's name contains "Players"; the
 * two editions keep that screen in different managers.
 */
#include "game/songs/linkers/SingableModeCoverLinker.h"

#include "game/screens/layers/GameScreen.h"
#include "game/screens/layers/zr2024/GameScreen.h"
#include "game/screens/stack/GameManager.h"
#include "game/screens/stack/zr2024/GameManager.h"

namespace Quorvel {
namespace {

const Engine::Registered<SingableModeCoverLinker> c_SingableModeCoverLinkerType("Quorvel.SingableModeCoverLinker");

std::string ActiveScreenName(Engine::Edition edition) {
    Engine::Object* screen = nullptr;
    if (edition == Engine::Edition::ZR2024) {
        if (const Engine::Ref<ZR2024::GameManager> manager = ZR2024::GameManager::Instance()) {
            screen = manager->ActiveGameScreen().Get();
        }
    } else if (const Engine::Ref<GameManager> manager = GameManager::Instance()) {
        screen = manager->ActiveGameScreen().Get();
    }
    // Without a manager or an active screen the name is empty, which matches no search text, so
    // Update does not ask again.
    return screen ? screen->Name() : std::string();
}

}  // namespace

void SingableModeCoverLinker::Describe(Engine::TypeBuilder<SingableModeCoverLinker>& type) {
    type.Field("Singable", &SingableModeCoverLinker::m_Singable);
    type.Field("texture", &SingableModeCoverLinker::texture);
    type.Field("gameMode", &SingableModeCoverLinker::gameMode);
    type.Method("UpdateVariables", &SingableModeCoverLinker::UpdateVariables);
}

void SingableModeCoverLinker::UpdateVariables() {
    const Engine::Ref<Singable> singable = DataAssets::Variables::SingableVariable::Read(m_Singable.Get());
    texture.SetValue(singable ? Engine::Ref<Engine::Texture>(singable->GetTexture({})) : nullptr);
}

void SingableModeCoverLinker::Update() {
    // A picture already shown ends the retries, which also spares the screen lookup on later
    // frames.
    if (texture.Value()) {
        return;
    }
    // The match is case-sensitive and accepts the word anywhere in the name.
    if (ActiveScreenName(GetEdition()).find("Players") != std::string::npos) {
        UpdateVariables();
    }
}

}  // namespace Quorvel
