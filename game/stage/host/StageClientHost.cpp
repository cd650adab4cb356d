/*
 * Answers the stage client's questions from the app's managers, each looked up afresh at every
 * call. A missing manager, main profile or picture gives a null or empty result rather than an
 * error. InstallIfMissing picks the registered host, keeping one per edition in the process state,
 * so switching back to an edition reuses its earlier host.
 */
#include "game/stage/host/StageClientHost.h"

#include "avatar/manager/AvatarManagerBase.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/textures/Texture2D.h"
#include "game/boards/LeaderboardManager.h"

namespace Quorvel {
namespace {

struct InstalledHosts {
    std::shared_ptr<StageClientHost> hosts[2];
};

// Points at the manager's own shared pointer, so callers dereference twice and use it at once
// instead of keeping it. Null covers both a missing manager and a missing main profile.
const std::shared_ptr<ZR2024::Profile>* MainProfile() {
    const ZR2024::ProfileManager* profiles = ZR2024::ProfileManager::Instance();
    if (profiles == nullptr || !profiles->MainProfile()) {
        return nullptr;
    }
    return &profiles->MainProfile();
}

}  // namespace

void StageClientHost::InstallIfMissing(Engine::Edition edition) {
    // Another host stays; one of ours for the other edition gives way, as the edition has changed.
    const std::shared_ptr<IStageClientHost> current = IStageClientHost::Instance();
    const auto* installed = dynamic_cast<const StageClientHost*>(current.get());
    // The cast gives null both for no host and for a foreign one, so `current` is tested too: only
    // a foreign host or one of this edition stops the install.
    if (current && (installed == nullptr || installed->m_Edition == edition)) {
        return;
    }
    // The edition's numeric value is the index, so it must be 0 or 1.
    auto& host = Engine::ProcessState<InstalledHosts>().hosts[static_cast<int>(edition)];
    if (!host) {
        host = std::make_shared<StageClientHost>(edition);
    }
    IStageClientHost::SetInstance(host);
}

std::shared_ptr<AvatarSavedData> StageClientHost::OwnLook() {
    AvatarManagerBase* avatars = AvatarManagerBase::Instance();
    return avatars != nullptr ? avatars->GetASDForPlayer(0) : nullptr;
}

std::shared_ptr<ZR2024::AvatarSavedData> StageClientHost::OwnLook2024() {
    const std::shared_ptr<ZR2024::Profile>* main = MainProfile();
    return main != nullptr ? (*main)->SelectedLook() : nullptr;
}

std::optional<std::vector<std::uint8_t>> StageClientHost::OwnPreview2024() {
    const std::shared_ptr<ZR2024::Profile>* main = MainProfile();
    if (main == nullptr) {
        return std::nullopt;
    }
    const Engine::Ref<Engine::Texture2D> picture = (*main)->AvatarTexture();
    if (!picture) {
        return std::nullopt;
    }
    return picture->GetRawTextureData();
}

void StageClientHost::RefreshLeaderboards() {
    if (const Engine::Ref<LeaderboardManager> boards = LeaderboardManager::Instance(m_Edition)) {
        boards->RefreshLeaderboards();
    }
}

}  // namespace Quorvel
