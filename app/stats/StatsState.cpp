/*
 * Shows the player's statistics, folds their panels and exports them as a picture for sharing.
 * Enter shows the layout and prepares a separate exporter; a click on a share button opens the
 * sharing pop-up, whose answer arrives in ReceiveData and leads through ShareStats to the system's
 * share sheet. In the ZR2024 edition Enter also swaps the main profile in as the customised one,
 * and Exit swaps the former one back. Other editions use recap pages and an avatar guide that
 * outlives the screen.
 */
#include "app/stats/StatsState.h"

#include <fmt/format.h>

#include <array>

#include "app/backstack/RegisteredState.h"
#include "app/game/StateRegistry.h"
#include "app/toolkit/tweens/UI_SizeDeltaAnimator.h"
#include "app/ui/RTTExporter.h"
#include "avatar/guide/AvatarGuide.h"
#include "avatar/profiles/zr2024/ProfileManager.h"
#include "engine/core/log/Log.h"
#include "engine/core/object/Edition.h"
#include "engine/core/object/ProcessState.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/RawImage.h"
#include "game/masteries/MasteriesList.h"
#include "game/masteries/RewardManager.h"
#include "game/recap/PlayerRecapScreen.h"

namespace QBGame {
namespace {

const StateRegistration c_StatsStateRegistration(EAppState::Stats, [] { return ZADidaz::MakeQBObject<StatsState>(); });

// Pairs a target name with the pixel size of its picture. The names are the ones that the sharing
// pop-up sends, so a new target needs an entry in both tables.
struct ShareTarget {
    std::string_view Name;
    StatsState::ImageSize Size;
};

const std::array<ShareTarget, 4> c_ShareTargets = {{
    {"FB", {2048, 3072}},
    {"INSTA", {1080, 1350}},
    {"X", {1080, 1350}},
    {"TIKTOK", {1080, 1920}},
}};

// The favourite-mode banner folds by this much, whatever its animator is set to.
constexpr float c_FavModeSizeDelta = -250.0f;

/// The statistics screen's guide outlives the screen, which is built anew each time the edition is chosen: the next
/// screen takes it over instead of loading one more.
Engine::Ref<Engine::GameObject>& KeptAvatarGuide(Engine::Edition edition) {
    // Returns a reference to the edition's slot, so that OnPrefabLoaded can both read the kept
    // guide and store a new one.
    return Engine::ProcessState<Engine::PerEdition<Engine::Ref<Engine::GameObject>>>()[edition];
}

bool Contains(const std::string& name, std::string_view part) {
    return name.find(part) != std::string::npos;
}

void InitRecap(const Engine::Ref<Quorvel::PlayerRecapScreen>& recap) {
    if (recap) {
        recap->InitQv(true, nullptr);
    }
}

}  // namespace

StatsState::StatsState() : MenuState(EAppState::Stats) {}

// The whole name has to match, case included: "FB" gives 2048 by 3072, while "fb" gives no size.
std::optional<StatsState::ImageSize> StatsState::SizeFor(const std::string& target) {
    for (const ShareTarget& entry : c_ShareTargets) {
        if (entry.Name == target) {
            return entry.Size;
        }
    }
    return std::nullopt;
}

void StatsState::Enter() {
    if (GetEdition() == Engine::Edition::ZR2024) {
        m_LockFoldAnimations = false;
        auto* manager = Quorvel::ZR2024::ProfileManager::Instance();
        if (manager == nullptr) {
            Engine::Log::Error("Profile Manager null");
            return;
        }
        if (!manager->MainProfile() || !manager->MainProfile()->Data) {
            return;
        }
        // The statistics are the main profile's; the profile that was being customised comes back on leaving.
        m_SelectedProfile = manager->CustomizingProfileData();
        // Records that a swap took place. Exit relies on this flag and not on the kept profile,
        // which may itself be null and is then put back as null.
        m_KeptCustomizedProfile = true;
        // The swap comes before ShowPrefab, so the layout is shown with the main profile already
        // in place.
        manager->SetCustomizingProfileData(manager->MainProfile()->Data);
    }
    ShowPrefab();
    if (GetEdition() == Engine::Edition::ZR2024) {
        // The layout stays loaded while hidden, and the main profile may wear another look by now.
        SetMainAvatarIcon(true);
    }
    MenuState::Enter();
    InitRTTExporter();
}

void StatsState::Exit() {
    // The flag is cleared with the restore, so a second Exit without a new Enter does not write an
    // outdated profile over the current one.
    if (GetEdition() == Engine::Edition::ZR2024 && m_KeptCustomizedProfile) {
        m_KeptCustomizedProfile = false;
        if (auto* manager = Quorvel::ZR2024::ProfileManager::Instance()) {
            manager->SetCustomizingProfileData(m_SelectedProfile);
        }
        m_SelectedProfile = nullptr;
    }
    MenuState::Exit();
    HidePrefab();
}

void StatsState::InitRTTExporter() {
    // Runs on each completed Enter, so the exporter of the former visit is destroyed first;
    // otherwise one more would pile up per visit. After a failed load the member stays null, and
    // ShareStats then does nothing.
    if (m_RTTExporter) {
        Engine::Destroy(m_RTTExporter->GetGameObject());
        m_RTTExporter = nullptr;
    }
    const Engine::Ref<Engine::GameObject> made = LoadPrefab(EBundle::UI, "", "RTTExporter", nullptr);
    if (!made) {
        Engine::Log::Error("[StatsState] RTTExporter could not be loaded");
        return;
    }
    m_RTTExporter = made->GetComponentInChildren<RTTExporter>(true);
    if (!m_RTTExporter) {
        Engine::Log::Error("[StatsState] RTTExporter has no exporter");
        return;
    }
    if (GetEdition() == Engine::Edition::ZR2024) {
        Engine::Ref<Engine::RawImage> icon;
        if (FindComponent(icon, "AvatarIconSharing", {}, made.Get())) {
            auto* manager = Quorvel::ZR2024::ProfileManager::Instance();
            const auto& main = manager ? manager->MainProfile() : nullptr;
            const auto picture = main ? main->AvatarTexture() : nullptr;
            // Without a picture yet the image keeps the one that the layout gives it.
            if (picture) {
                icon->SetTexture(picture);
            }
        }
        return;
    }
    // These recap pages belong to the exporter's own layout and are filled separately from the one
    // on screen. A page that is not found is skipped.
    for (const char* page : {"PlayerRecap", "PlayerRecap2"}) {
        Engine::Ref<Quorvel::PlayerRecapScreen> recap;
        FindComponent(recap, page, {}, made.Get());
        InitRecap(recap);
    }
}

void StatsState::OnPrefabLoaded(const std::string& name) {
    MenuState::OnPrefabLoaded(name);
    // A newly loaded layout is taken to have its panels open, so the fold flags start over with
    // it.
    m_FavSongClosed = false;
    m_FavModeClosed = false;
    m_BestSongsClosed = false;
    FindComponent(m_FavSong, "FavouriteSong");
    FindComponent(m_FavMode, "FavouriteMode");
    if (GetEdition() == Engine::Edition::ZR2024) {
        SetMainAvatarIcon(true);
        return;
    }
    // The guide is sought in three places in turn: this screen's member, the slot kept for the
    // edition, and finally the bundle. Only a guide taken from the slot is told to reload.
    if (!m_AvatarGuide) {
        m_AvatarGuide = KeptAvatarGuide(GetEdition());
        // The avatar manager may be a new one as well: the kept guide tells it again, as a guide of its own would.
        const Engine::Ref<Quorvel::AvatarGuide> kept =
            m_AvatarGuide ? m_AvatarGuide->GetComponent<Quorvel::AvatarGuide>() : nullptr;
        if (kept) {
            kept->Reload();
        }
    }
    if (!m_AvatarGuide) {
        m_AvatarGuide = LoadPrefab(EBundle::Common, "", "AvatarGuide", nullptr);
        if (m_AvatarGuide) {
            // The guide must survive scene changes for the kept slot to be of use to a later
            // screen.
            Engine::DontDestroyOnLoad(m_AvatarGuide.Get());
            KeptAvatarGuide(GetEdition()) = m_AvatarGuide;
        } else {
            Engine::Log::Error("[StatsState] AvatarGuide could not be loaded");
        }
    }
    FindComponent(m_PlayerRecapScreen, "PlayerRecap");
    InitRecap(m_PlayerRecapScreen);

    const bool empty = IsStatsEmpty();
    Engine::Ref<Engine::GameObject> noStats;
    if (FindSceneObject(noStats, "NoStats")) {
        noStats->SetActive(empty);
    }
    // Without statistics the panels give way to the notice, and the share button is disabled
    // because there would be nothing to show in the picture.
    if (empty) {
        for (const char* hidden : {"GenreApp", "FavouriteSong", "FavouriteMode"}) {
            Engine::Ref<Engine::GameObject> object;
            if (FindSceneObject(object, hidden)) {
                object->SetActive(false);
            }
        }
        Engine::Ref<Engine::Button> share;
        if (FindComponent(share, "ShareBtn")) {
            share->SetInteractable(false);
        }
    }
}

// Counts as empty when the masteries are not available, when no game-mode mastery is chosen, or
// when the chosen one names no mode. Any one of these is enough.
bool StatsState::IsStatsEmpty() const {
    const Engine::Ref<Quorvel::RewardManager> rewards = Quorvel::RewardManager::Instance();
    if (!rewards || !rewards->Masteries) {
        return true;
    }
    const Quorvel::PlayerRecapScreen::MasteryChoice best =
        Quorvel::PlayerRecapScreen::ChooseMastery(Quorvel::Mastery::Category::Mode);
    Quorvel::GameModes mode = Quorvel::GameModes::Any;
    return best.chosen == nullptr || !best.chosen->TryGetMode(mode);
}

bool StatsState::OnUIButton(Engine::Button& button) {
    if (MenuState::OnUIButton(button)) {
        return true;
    }
    const std::string& name = button.GetGameObject()->Name();
    if (Contains(name, "Share")) {
        // Registration is switched off before the pop-up is requested; BackToFront switches it on
        // again when this screen returns to the front.
        SetShouldRegister(false);
        RequestState(EAppState::StatsSharingPopup);
        return true;
    }
    // The ZR2024 edition shares one lock among its fold animations and accepts the shorter
    // "SecondMenu" as a name, which also covers "SecondMenuBtn".
    const bool locked = GetEdition() == Engine::Edition::ZR2024;
    const bool favSong = Contains(name, "FavouriteSongLabel");
    const bool favMode = Contains(name, "FavouriteModeLabel");
    const bool bestSongs = Contains(name, locked ? "SecondMenu" : "SecondMenuBtn");
    if (locked && (favSong || favMode || bestSongs)) {
        // The favourite-mode and best-songs labels both act on the favourite-mode panel. A click
        // on a missing panel, or during a running fold, is reported as handled and has no other
        // effect.
        UI_SizeDeltaAnimator* panel = favSong ? m_FavSong.Get() : m_FavMode.Get();
        if (panel == nullptr || m_LockFoldAnimations) {
            return true;
        }
    }
    if (favSong && m_FavSong) {
        Fold(m_FavSong.Get(), m_FavSongClosed, 0.0f, "FavSongIconAnim");
    }
    if (favMode && m_FavMode) {
        Fold(m_FavMode.Get(), m_FavModeClosed, c_FavModeSizeDelta, "FavouriteModeBanner");
    }
    if (bestSongs && m_FavMode) {
        Fold(m_FavMode.Get(), m_BestSongsClosed, 0.0f, "BestSongsIconAnim");
    }
    // A fold click is reported as handled in ZR2024 only; in other editions the panel folds and
    // the caller still gets false.
    return locked && (favSong || favMode || bestSongs);
}

void StatsState::Fold(UI_SizeDeltaAnimator* panel, bool& closed, float sizeDelta, const char* iconAnimation) {
    // A click during the panel's own animation is dropped, so one run of the animation cannot flip
    // the flag twice.
    if (panel->IsAnimationRunning()) {
        return;
    }
    // The flag changes only in the panel's callback, so its value is read once here and given to
    // both the panel and the icon animation. They then run in the same direction even if the
    // callback comes early.
    const bool wasClosed = closed;
    const bool locked = GetEdition() == Engine::Edition::ZR2024;
    if (locked) {
        // Set before either animation starts, and released by the icon animation's callback. Until
        // then OnUIButton swallows further fold clicks, on the other panel too.
        m_LockFoldAnimations = true;
    }
    const Engine::Ref<UI_SizeDeltaAnimator> held(panel);
    panel->Play(
        wasClosed,
        [held, &closed] {
            if (held) {
                closed = !closed;
            }
        },
        sizeDelta);
    PlayLockedAnimations(
        panel->GetGameObject(), iconAnimation, wasClosed,
        [this, locked] {
            if (locked) {
                m_LockFoldAnimations = false;
            }
        },
        false);
}

void StatsState::BackToFront() {
    MenuState::BackToFront();
    SetShouldRegister(true);
}

void StatsState::ReceiveData(const ZADidaz::ReferenceKey& reference, const ZADidaz::ArrayList& arguments) {
    MenuState::ReceiveData(reference, arguments);
    // Other messages end here after the base class has seen them. For "Share" the first argument
    // alone is read, as the target name.
    if (reference.ToString() != "Share" || arguments.empty()) {
        return;
    }
    const std::string target = arguments.front().ToString();
    if (!target.empty()) {
        ShareStats(target);
    }
}

void StatsState::ShareStats(const std::string& target) {
    // The target is checked before the exporter is touched, so an unknown name costs no rendering.
    const std::optional<ImageSize> size = SizeFor(target);
    if (!size) {
        Engine::Log::Error("Try to share on unknown plateform: " + target);
        return;
    }
    if (!m_RTTExporter) {
        return;
    }
    // The size must be set before the export, as it decides the picture: "TIKTOK" gives 1080 by
    // 1920.
    m_RTTExporter->Setup(size->Width, size->Height);
    Engine::Ref<Engine::Texture2D> image;
    if (!m_RTTExporter->ExportTexture(image) || !image) {
        return;
    }
    // The sheet reports back through a callback, so the screen is held in a reference that is
    // tested before use.
    const Engine::Ref<StatsState> self(this);
    Engine::ShareRequest()
        .AddFile(image.Get(), "Image.png")
        .SetCallback([self](Engine::ShareResult result, const std::string& chosen) {
            if (self) {
                self->OnStatsShared(result, chosen);
            }
        })
        .Share();
    // The shared file holds the picture now; the texture would otherwise stay for the rest of the run.
    Engine::Destroy(image.Get());
}

void StatsState::OnStatsShared(Engine::ShareResult result, const std::string& shareTarget) {
    // The names are indexed by the numeric value of the result, so their order has to follow the
    // enumeration. A value of 3 or more would make at() throw.
    static constexpr std::array<std::string_view, 3> c_Results = {"Unknown", "Shared", "NotShared"};
    Engine::Log::Info(fmt::format("Share ended with result \"{0}\" : {1}",
                                  c_Results.at(static_cast<std::size_t>(result)), shareTarget));
}

}  // namespace QBGame
