/*
 * Draws one leaderboard row, either for a song's high score or for a player on a stage. Both
 * filling RenderData overloads store the player id, draw rank and badge, then write the texts. A
 * row without avatar3d reports its load to the screen at once; a stage row with it requests the
 * identity, and SetAvatarIdentity later adds avatar, name and title and reports then. InitQv has
 * to run before the first fill, because it creates the identity callback and lets rank and badge
 * show.
 */
#include "game/boardscreens/PlayerProgressLeaderboardEntry.h"

#include <cmath>
#include <string>

#include "avatar/animation/AvatarState.h"
#include "avatar/animation/PlayerAvatarAnimations.h"
#include "avatar/catalogue/CustoTitle.h"
#include "avatar/catalogue/CustomizationAssetsDatabase.h"
#include "avatar/controllers/PlayerAvatarController.h"
#include "avatar/guide/AvatarGuide.h"
#include "avatar/model/AvatarSavedData.h"
#include "avatar/view/BaseAvatarView.h"
#include "avatar/view/PlayerAvatarView.h"
#include "engine/content/terms/Terms.h"
#include "engine/scene/GameObject.h"
#include "game/boardscreens/HighScoreRows.h"
#include "game/boardscreens/LeaderboardRecapScreen.h"
#include "game/config/GameConfig.h"
#include "game/scroll/TextAutoScroller.h"
#include "game/songs/GameSong.h"
#include "online/identity/PlayfabIdentityRetriever.h"

namespace Quorvel {
namespace {

const Engine::Registered<PlayerProgressLeaderboardEntry> c_PlayerProgressLeaderboardEntryType(
    "Quorvel.PlayerProgressLeaderboardEntry");

constexpr const char* c_NoEntry = "FestStageSelection/Leaderboard/NoEntry";

// Parts of a row may be unbound. This helper and Write skip a null one, so callers pass their
// fields without testing them.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void Write(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

}  // namespace

// The registered names are strings of their own: renaming a member does not change them.
void PlayerProgressLeaderboardEntry::Describe(Engine::TypeBuilder<PlayerProgressLeaderboardEntry>& type) {
    type.Field("avatar3d", &PlayerProgressLeaderboardEntry::avatar3d);
    type.Field("avatarState", &PlayerProgressLeaderboardEntry::avatarState);
    type.Field("rankIndex", &PlayerProgressLeaderboardEntry::rankIndex);
    type.Field("gameConfig", &PlayerProgressLeaderboardEntry::gameConfig);
    type.Field("rankText", &PlayerProgressLeaderboardEntry::rankText);
    type.Field("nameText", &PlayerProgressLeaderboardEntry::nameText);
    type.Field("titleText", &PlayerProgressLeaderboardEntry::titleText);
    type.Field("scoreText", &PlayerProgressLeaderboardEntry::scoreText);
    type.Field("percentText", &PlayerProgressLeaderboardEntry::percentText);
    type.Field("songText", &PlayerProgressLeaderboardEntry::songText);
    type.Field("artistText", &PlayerProgressLeaderboardEntry::artistText);
    type.Field("isHighScore", &PlayerProgressLeaderboardEntry::isHighScore);
    type.Field("leagueIconParent", &PlayerProgressLeaderboardEntry::leagueIconParent);
    type.Field("leagueIcon", &PlayerProgressLeaderboardEntry::leagueIcon);
    type.Field("leagueStars", &PlayerProgressLeaderboardEntry::leagueStars);
    type.Field("leagueDiamondNumber", &PlayerProgressLeaderboardEntry::leagueDiamondNumber);
    type.Field("nameTextScroller", &PlayerProgressLeaderboardEntry::nameTextScroller);
    type.Field("defaultTexture", &PlayerProgressLeaderboardEntry::defaultTexture);
    type.Field("avatarCanvasGroup", &PlayerProgressLeaderboardEntry::avatarCanvasGroup);
    type.Field("coverImage", &PlayerProgressLeaderboardEntry::coverImage);
    type.Field("playerOverlay", &PlayerProgressLeaderboardEntry::playerOverlay);
    type.Field("isMinorEntry", &PlayerProgressLeaderboardEntry::isMinorEntry);
    type.Field("isPlayerProgress", &PlayerProgressLeaderboardEntry::isPlayerProgress);
    type.Field("avatarGuide", &PlayerProgressLeaderboardEntry::avatarGuide);
    type.Field("screenParent", &PlayerProgressLeaderboardEntry::screenParent);
    type.Method("OnAvatarLoaded", &PlayerProgressLeaderboardEntry::OnAvatarLoaded);
}

void PlayerProgressLeaderboardEntry::InitQv() {
    m_IsInit = true;
    const Engine::Ref<PlayerProgressLeaderboardEntry> self(this);
    // Built once and reused for each identity request. The row is tested again when an answer
    // arrives, before SetAvatarIdentity decides whether the answer still fits.
    _onAvatarIdentityRetrieved = [self](const AvatarIdentity& identity, bool update) {
        if (self) {
            self->SetAvatarIdentity(identity, update);
        }
    };
}

void PlayerProgressLeaderboardEntry::RenderData() {
    SetDefault();
}

void PlayerProgressLeaderboardEntry::SetDefault() {
    if (!isHighScore) {
        SetActive(leagueIconParent, false);
    }
    // A minor row only loses its highlight. Other rows hide the avatar through its alpha, which
    // SetAvatarIdentity sets back to 1, and show the no-entry text as title too.
    if (isMinorEntry) {
        SetActive(playerOverlay, false);
    } else {
        if (avatarCanvasGroup) {
            avatarCanvasGroup->SetAlpha(0.0f);
        }
        Write(titleText, Engine::Terms::Translate(c_NoEntry));
    }
    if (nameText) {
        nameText->SetText(Engine::Terms::Translate(c_NoEntry));
        RestartNameScroller();
    }
    Write(rankText, "");
    if (isHighScore) {
        Write(scoreText, "0");
    }
    // An empty row has nothing left to load, so it counts as loaded right away and does not hold
    // up the mask.
    UpdateLoading();
}

void PlayerProgressLeaderboardEntry::RenderData(const Engine::Ref<GameSong>& song, const std::string& playerId,
                                                int rank, const std::string& name, int score, float percent) {
    // Song, player and score are kept for IsUnchanged, which compares them with the next data.
    _song = song;
    _playerId = playerId;
    _score = score;
    RenderRankAndBadge(rank, score);
    // A minor row always shows its rank. The high-score rows are minor rows copied from one template, so ranks 1 to 3
    // would otherwise keep the template's empty rank text.
    if (isMinorEntry) {
        Write(rankText, std::to_string(rank));
    }
    if (!avatar3d) {
        UpdateLoading();
    }
    Write(nameText, name);
    ShowScore(score);
    // The fraction is cut, not rounded: 0.876 shows 87, and 0.999 shows 99, so 100 appears only
    // for a full score.
    Write(percentText, std::to_string(static_cast<int>(std::trunc(percent * 100.0f))));
    // Rank, name, score and percentage are already written here, so a null song skips just the
    // song's own part.
    if (!song) {
        return;
    }
    HighScoreRows::ShowSong(*this, *song);
}

void PlayerProgressLeaderboardEntry::RenderData(const std::string& playerId, int rank, const std::string& name,
                                                const std::string& /*title*/, int score) {
    // Must be stored before the request below, since SetAvatarIdentity drops answers whose id
    // differs from it.
    _playerId = playerId;
    RenderRankAndBadge(rank, score);
    if (avatar3d) {
        // No load is reported on this path; SetAvatarIdentity does it once a matching answer comes
        // with update set.
        PlayfabIdentityRetriever::GetAvatarIdentity(playerId, _onAvatarIdentityRetrieved);
    } else {
        UpdateLoading();
    }
    if (isMinorEntry) {
        Write(rankText, std::to_string(rank));
    }
    if (nameText) {
        nameText->SetText(name);
        RestartNameScroller();
    }
    ShowScore(score);
}

void PlayerProgressLeaderboardEntry::ChangeColor(bool selected) {
    SetActive(playerOverlay, selected);
}

// Each call adds one to the screen's counter, so a row should call it once per finished load.
// Without a screen nothing is counted.
void PlayerProgressLeaderboardEntry::UpdateLoading() {
    if (screenParent) {
        screenParent->UpdateLoadingMask(screenParent->GetLoadingCounter() + 1);
    }
}

void PlayerProgressLeaderboardEntry::SetAvatarIdentity(const AvatarIdentity& identity, bool update) {
    if (identity.Invalid || identity.PlayfabID != _playerId) {
        return;
    }
    if (avatarGuide) {
        avatarGuide->SetAvatarSavedData(identity.Avatar);
        avatarGuide->Enable();
        avatarGuide->Reload();
    }
    if (avatarCanvasGroup) {
        avatarCanvasGroup->SetAlpha(1.0f);
    }
    // On avatar3d rows the identity's display name replaces the one RenderData wrote, and a
    // missing display name blanks the text.
    if (nameText && avatar3d && identity.Avatar && titleText) {
        nameText->SetText(identity.DisplayName.value_or(""));
        RestartNameScroller();
        ShowTitle(identity.Avatar->titleID);
    }
    // An answer with update false still redraws the row but adds nothing to the loading count.
    if (update) {
        UpdateLoading();
    }
}

void PlayerProgressLeaderboardEntry::OnCoverGet(const Engine::Ref<Engine::Texture2D>& picture) {
    // Without a picture the cover already shown stays.
    if (!picture || !coverImage) {
        return;
    }
    coverImage->SetTexture(picture);
}

// Only the high-score RenderData stores all three compared values; the stage overload sets just
// the player id.
bool PlayerProgressLeaderboardEntry::IsUnchanged(const Engine::Ref<GameSong>& song, const std::string& playerId,
                                                 int score) const {
    return HighScoreRows::IsUnchanged(_song, _playerId, _score, song, playerId, score);
}

void PlayerProgressLeaderboardEntry::OnAvatarLoaded(const std::shared_ptr<PlayerAvatarController>& avatar) {
    if (avatar && avatar->View()) {
        if (const auto animations = avatar->View()->GetComponent<PlayerAvatarAnimations>()) {
            animations->SetState(PlayerAvatarAnimationsState::Default);
        }
    }
    if (avatarState) {
        avatarState->SetIsLeaderboard(true);
    }
}

void PlayerProgressLeaderboardEntry::RenderRankAndBadge(int rank, int score) {
    if (!m_IsInit) {
        Write(rankText, "");
        SetActive(leagueIconParent, false);
        return;
    }
    // Ranks 1 to 3 leave the text alone here. For minor rows both filling overloads write the rank
    // after this call, so that later write decides what shows.
    if (rank > 3) {
        Write(rankText, std::to_string(rank));
    }
    SetActive(leagueIconParent, true);
    RenderLeague(score);
}

void PlayerProgressLeaderboardEntry::RenderLeague(int score) {
    const Engine::Ref<GameConfig> config = Config();
    if (isHighScore || !config) {
        return;
    }
    // Start from one star and no diamond number, so that a reused row keeps neither from its
    // previous score. The branches below only raise this.
    SetStars(1);
    SetActive(leagueDiamondNumber ? leagueDiamondNumber->GetGameObject() : nullptr, false);
    const int steps[] = {config->silverScoreStep, config->goldScoreStep, config->platinumScoreStep,
                         config->diamondScoreStep};
    int league = 4;
    // Finds the first step above the score, which needs the steps in ascending order. With steps
    // 1000, 2000, 3000 and 4000, a score of 2000 is not below the second step and gives league 2;
    // 4000 passes all four and stays at 4, diamond.
    for (int k = 0; k < 4; ++k) {
        if (score < steps[k]) {
            league = k;
            break;
        }
    }
    const int starStep = config->starRequiedScore;
    if (league == 4) {
        SetActive(leagueDiamondNumber ? leagueDiamondNumber->GetGameObject() : nullptr, true);
        // A configuration without a star step counts nothing above diamond rather than dividing by it.
        const int count =
            score > config->diamondScoreStep && starStep > 0 ? (score - config->diamondScoreStep) / starStep : 0;
        // With a diamond step of 4000 and a star step of 100, a score of 4250 shows 2, while 4050
        // gives 0 and leaves the number blank.
        Write(leagueDiamondNumber, count > 0 ? std::to_string(count) : "");
        return;
    }
    const auto& icons = config->leagueRankIcons;
    // Below diamond the league is 0 to 3 and indexes the icons directly. A shorter icon list
    // leaves the sprite as it is.
    if (leagueIcon && static_cast<std::size_t>(league) < icons.size()) {
        leagueIcon->SetSprite(icons[static_cast<std::size_t>(league)]);
    }
    const int next = steps[league];
    if (next < 1) {
        return;
    }
    // Stars count how near the next league is. With next at 1000 and a star step of 100, 900 gives
    // three stars, 800 gives two and 799 keeps the one set above. The score is below next here, so
    // a star step of 0 also keeps one.
    if (score >= next - starStep) {
        SetStars(3);
    } else if (score >= next - 2 * starStep) {
        SetStars(2);
    }
}

void PlayerProgressLeaderboardEntry::SetStars(int count) {
    // Objects past the third are not touched, and a shorter list is fine. A count of 2 turns on
    // the first two and turns off the third.
    for (std::size_t k = 0; k < leagueStars.size() && k < 3; ++k) {
        SetActive(leagueStars[k], static_cast<int>(k) < count);
    }
}

void PlayerProgressLeaderboardEntry::RestartNameScroller() {
    if (nameTextScroller) {
        nameTextScroller->StartQv(0);
    }
}

void PlayerProgressLeaderboardEntry::ShowScore(int score) {
    // Only high-score rows write a score, and a negative one shows as 0.
    if (isHighScore) {
        Write(scoreText, std::to_string(score < 0 ? 0 : score));
    }
}

void PlayerProgressLeaderboardEntry::ShowTitle(std::int32_t titleId) {
    const Engine::Ref<CustomizationAssetsDatabase> catalogue = CustomizationAssetsDatabase::GetInstance();
    if (!catalogue) {
        Write(titleText, "");
        return;
    }
    const Engine::Ref<PlayerProgressLeaderboardEntry> self(this);
    catalogue->LoadCustoByID(titleId, [self](const CustomizationLoadResult& result) {
        if (!self) {
            return;
        }
        // A result that is not a CustoTitle, or a title without a localized text, blanks the title
        // instead of leaving the previous one.
        const auto title = std::dynamic_pointer_cast<CustoTitle>(result.Customization);
        Write(self->titleText, title ? title->Localized().value_or("") : "");
    });
}

Engine::Ref<GameConfig> PlayerProgressLeaderboardEntry::Config() const {
    // A configuration set on the row wins over the shared instance. The result can still be null,
    // which RenderLeague tests.
    return gameConfig ? gameConfig : GameConfig::Instance();
}

}  // namespace Quorvel
