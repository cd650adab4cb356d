/*
 * Fills one leaderboard row and tells the owning screen when the row has finished loading. The
 * texts handed in are written at once, while a stage entry's avatar goes through the identity
 * retriever and is applied by SetAvatarIdentity, either during the fill or later from a callback.
 * The `update` flag on that path says whether the answer is one to count, and UpdateLoading does
 * the counting. An owner that waits for its rows relies on that count, so each way a fill can end
 * has to reach it.
 */
#include "game/boardscreens/zr2024/PlayerProgressLeaderboardEntry.h"

#include <cmath>
#include <string>

#include "avatar/guide/zr2024/AvatarGuide.h"
#include "avatar/manager/zr2024/AvatarManagerBase.h"
#include "avatar/model/zr2024/AvatarSavedData.h"
#include "avatar/personalization/zr2024/PersonalizableTitle.h"
#include "avatar/personalization/zr2024/PersonalizationVariables.h"
#include "engine/content/terms/Terms.h"
#include "engine/core/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/boardscreens/HighScoreRows.h"
#include "game/boardscreens/LeaderboardLoadingOwner.h"
#include "game/scroll/TextAutoScroller.h"
#include "game/songs/GameSong.h"
#include "game/stage/podium/zr2024/PodiumAvatar.h"

namespace Quorvel::ZR2024 {
namespace {

const Engine::Registered<PlayerProgressLeaderboardEntry> c_PlayerProgressLeaderboardEntryType(
    "ZR2024.Quorvel.PlayerProgressLeaderboardEntry");

constexpr const char* c_NoEntry = "FestStageSelection/Leaderboard/NoEntry";

// Accepts a null text, so rows laid out without some of the fields can share the same fill code.
void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

void PlayerProgressLeaderboardEntry::Describe(Engine::TypeBuilder<PlayerProgressLeaderboardEntry>& type) {
    type.Field("avatarModel", &PlayerProgressLeaderboardEntry::avatarModel);
    type.Field("screenParent", &PlayerProgressLeaderboardEntry::screenParent);
    type.Field("leaderboardParent", &PlayerProgressLeaderboardEntry::leaderboardParent);
    type.Field("rankText", &PlayerProgressLeaderboardEntry::rankText);
    type.Field("nameText", &PlayerProgressLeaderboardEntry::nameText);
    type.Field("titleText", &PlayerProgressLeaderboardEntry::titleText);
    type.Field("scoreText", &PlayerProgressLeaderboardEntry::scoreText);
    type.Field("nameTextScroller", &PlayerProgressLeaderboardEntry::nameTextScroller);
    type.Field("defaultTexture", &PlayerProgressLeaderboardEntry::defaultTexture);
    type.Field("avatarPreview", &PlayerProgressLeaderboardEntry::avatarPreview);
    type.Field("avatarCanvasGroup", &PlayerProgressLeaderboardEntry::avatarCanvasGroup);
    type.Field("coverImage", &PlayerProgressLeaderboardEntry::coverImage);
    type.Field("percentText", &PlayerProgressLeaderboardEntry::percentText);
    type.Field("songText", &PlayerProgressLeaderboardEntry::songText);
    type.Field("artistText", &PlayerProgressLeaderboardEntry::artistText);
    type.Field("selectedColor", &PlayerProgressLeaderboardEntry::selectedColor);
    type.Field("unselectedColor", &PlayerProgressLeaderboardEntry::unselectedColor);
    type.Field("bkgImage", &PlayerProgressLeaderboardEntry::bkgImage);
    type.Field("isMinorEntry", &PlayerProgressLeaderboardEntry::isMinorEntry);
    type.Field("isPlayerProgress", &PlayerProgressLeaderboardEntry::isPlayerProgress);
    type.Field("avatarGuide", &PlayerProgressLeaderboardEntry::avatarGuide);
}

// Defined here, where the included headers complete the types that the class header only
// forward-declares.
PlayerProgressLeaderboardEntry::PlayerProgressLeaderboardEntry() = default;
PlayerProgressLeaderboardEntry::~PlayerProgressLeaderboardEntry() = default;

void PlayerProgressLeaderboardEntry::Awake() {
    MakeRetriever();
}

// Called from Awake and from both overloads that take data, so a row filled before it starts
// already has its retriever. The early return keeps the first retriever and its callbacks for the
// life of the row.
void PlayerProgressLeaderboardEntry::MakeRetriever() {
    if (retriever) {
        return;
    }
    retriever = std::make_unique<PlayfabIdentityRetriever>(false);
    // A row shows one player at a time: an answer for an earlier player must not land on it.
    retriever->SetAnswerLastAskedOnly(true);
    // The callbacks capture a reference to the row and test it before use, not a bare `this`. They
    // pass true for `update`, because an answer delivered this way has not been counted yet.
    const Engine::Ref<PlayerProgressLeaderboardEntry> self(this);
    _onPreviewIdentityRetrieved = [self](const PlayfabIdentityRetriever::PreviewIdentity& identity) {
        if (self) {
            self->SetPreviewIdentity(identity, true);
        }
    };
    _onAvatarIdentityRetrieved = [self](const PlayfabIdentityRetriever::AvatarIdentity& identity) {
        if (self) {
            self->SetAvatarIdentity(identity, true);
        }
    };
}

void PlayerProgressLeaderboardEntry::RenderData() {
    SetDefault();
}

// Asks for no identity, so no answer will follow and the row counts itself as loaded at the end.
// The rank text is left as it was.
void PlayerProgressLeaderboardEntry::SetDefault() {
    if (isMinorEntry) {
        ChangeColor(false);
        if (avatarPreview) {
            avatarPreview->GetGameObject()->SetActive(false);
        }
    } else {
        // Hides the avatar through its alpha alone; SetAvatarIdentity raises it again, to 1 for a
        // valid identity or 0.5 for an invalid one.
        if (avatarCanvasGroup) {
            avatarCanvasGroup->SetAlpha(0.0f);
        }
        Write(titleText, Engine::Terms::Translate(c_NoEntry));
    }
    if (nameText) {
        nameText->SetText(Engine::Terms::Translate(c_NoEntry));
        RestartNameScroller();
    }
    Write(scoreText, "0");
    UpdateLoading();
}

void PlayerProgressLeaderboardEntry::RenderData(const Engine::Ref<GameSong>& song, const std::string& playerId,
                                                int rank, const std::string& name, int score, float percent) {
    // IsUnchanged compares a later song against these three values; the stage overload does not
    // touch them.
    _song = song;
    _playerId = playerId;
    _score = score;
    MakeRetriever();
    // A row with neither picture nor model has no avatar to wait for, so it counts as loaded right
    // away.
    if (!avatarPreview && !avatarModel) {
        UpdateLoading();
    }
    Write(rankText, std::to_string(rank));
    Write(nameText, name);
    ShowScore(score);
    // The fraction is cut, not rounded: 0.987 gives 98.7 and shows "98 %", so a nearly full result
    // never reads as 100 %.
    Write(percentText, std::to_string(static_cast<int>(std::trunc(percent * 100.0f))) + " %");
    // A null song still leaves rank, name, score and percentage filled in; just the song's own
    // part is skipped.
    if (!song) {
        return;
    }
    HighScoreRows::ShowSong(*this, *song);
}

void PlayerProgressLeaderboardEntry::RenderData(const std::string& playerId, int rank, const std::string& name,
                                                const std::string& /*title*/, int score) {
    MakeRetriever();
    if (!avatarPreview && !avatarModel) {
        UpdateLoading();
    }
    // The result is applied at once whether or not it came from the cache. `fromCache` doubles as
    // `update`: when true, a valid identity is counted here; when false, the counting is left to
    // the callback, so that one load is not counted twice.
    if (avatarModel) {
        bool fromCache = false;
        const PlayfabIdentityRetriever::AvatarIdentity identity =
            retriever->GetPlayerAvatarIdentity(playerId, _onAvatarIdentityRetrieved, fromCache);
        SetAvatarIdentity(identity, fromCache);
    }
    // Other rows keep the rank text they already have.
    if (isMinorEntry) {
        Write(rankText, std::to_string(rank));
    }
    // Runs after the identity step, so the name passed in replaces a display name that step may
    // have set. An answer arriving later puts the display name back.
    if (nameText) {
        nameText->SetText(name);
        RestartNameScroller();
    }
    ShowScore(score);
}

void PlayerProgressLeaderboardEntry::ChangeColor(bool selected) {
    if (bkgImage) {
        bkgImage->SetColor(selected ? selectedColor : unselectedColor);
    }
}

// Tells one owner at most, and hands it the new total, not a step: with the counter at 4 it passes
// 5. A row with no owner reports nothing.
void PlayerProgressLeaderboardEntry::UpdateLoading() {
    if (screenParent) {
        screenParent->UpdateLoadingMask(screenParent->GetLoadingCounter() + 1);
    } else if (leaderboardParent) {
        leaderboardParent->UpdateLoadingMask(leaderboardParent->GetLoadingCounter() + 1);
    }
}

void PlayerProgressLeaderboardEntry::SetAvatarIdentity(const PlayfabIdentityRetriever::AvatarIdentity& identity,
                                                       bool update) {
    // An invalid identity is counted even when `update` is false, since a failed load must not
    // keep the owner waiting. The row stays visible at half alpha, without a title, and its guide
    // is switched off and on again.
    if (identity.Invalid) {
        if (avatarGuide) {
            avatarGuide->Disable();
            avatarGuide->Enable();
        }
        if (avatarCanvasGroup) {
            avatarCanvasGroup->SetAlpha(0.5f);
        }
        Write(titleText, "");
        UpdateLoading();
        return;
    }
    if (avatarCanvasGroup) {
        avatarCanvasGroup->SetAlpha(1.0f);
    }
    // Name, model and title change together or not at all, so the row does not mix two players'
    // data when a piece is absent. The row can still be counted below.
    if (nameText && avatarModel && identity.Avatar && titleText) {
        nameText->SetText(identity.DisplayName);
        RestartNameScroller();
        avatarModel->LoadAvatar(*identity.Avatar);
        titleText->SetText(TitleText(identity.Avatar->titleId));
        Engine::Log::Info("SetAvatarIdentity : " + identity.DisplayName + "; " + titleText->GetText());
    }
    if (update) {
        UpdateLoading();
    }
}

// Follows the same counting rule as SetAvatarIdentity: invalid answers count regardless, valid
// ones when `update` is set. Name and picture are replaced together.
void PlayerProgressLeaderboardEntry::SetPreviewIdentity(const PlayfabIdentityRetriever::PreviewIdentity& identity,
                                                        bool update) {
    if (identity.Invalid) {
        UpdateLoading();
        return;
    }
    if (nameText && avatarPreview) {
        nameText->SetText(identity.DisplayName);
        RestartNameScroller();
        avatarPreview->SetTexture(identity.Preview);
    }
    if (update) {
        UpdateLoading();
    }
}

// A null picture leaves the current cover in place.
void PlayerProgressLeaderboardEntry::OnCoverGet(const Engine::Ref<Engine::Texture2D>& picture) {
    if (picture && coverImage) {
        coverImage->SetTexture(picture);
    }
}

bool PlayerProgressLeaderboardEntry::IsUnchanged(const Engine::Ref<GameSong>& song, const std::string& playerId,
                                                 int score) const {
    return HighScoreRows::IsUnchanged(_song, _playerId, _score, song, playerId, score);
}

void PlayerProgressLeaderboardEntry::UnloadAvatar() {
    if (avatarModel) {
        avatarModel->UnloadAvatar();
    }
}

void PlayerProgressLeaderboardEntry::RestartNameScroller() {
    if (nameTextScroller) {
        nameTextScroller->StartQv(0);
    }
}

// Negative scores are shown as zero, so -1 reads "0"; `_score` keeps the value as given.
void PlayerProgressLeaderboardEntry::ShowScore(int score) {
    Write(scoreText, std::to_string(score < 0 ? 0 : score));
}

// The index comes from the identity's avatar data, so it is checked against the list: with 5
// titles, 0 to 4 are looked up, while -1 and 5 give an empty string. An entry may also lack its
// reference or the title behind it, with the same result.
std::string PlayerProgressLeaderboardEntry::TitleText(int titleIndex) const {
    const AvatarManagerBase* manager = AvatarManagerBase::Instance();
    if (manager == nullptr || !manager->PersonalizableTitlesList || titleIndex < 0 ||
        titleIndex >= manager->PersonalizableTitlesList->Count()) {
        return "";
    }
    const std::shared_ptr<TitleReference>& reference = (*manager->PersonalizableTitlesList)[titleIndex];
    const std::shared_ptr<PersonalizableTitle> title = reference ? reference->Value() : nullptr;
    return title ? title->term.Localized() : "";
}

}  // namespace Quorvel::ZR2024
