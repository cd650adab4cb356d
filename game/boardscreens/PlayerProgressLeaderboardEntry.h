#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "online/identity/PlayerIdentities.h"

namespace Quorvel {

class AvatarGuide;
class AvatarState;
class GameConfig;
class GameSong;
class LeaderboardRecapScreen;
class PlayerAvatarController;
class TextAutoScroller;

/// One row of a 2025 leaderboard list: a stage leaderboard entry (rank, league badge, name, avatar and title, score)
/// or one song of the player's high scores (rank, holder, score, percentage, song, artist and cover). The owning
/// screen fills it with `RenderData`; the row reports each finished load to `screenParent`, which lifts its loading
/// mask once every row has reported. An identity answer for a player the row no longer shows is dropped. Main thread
/// only.
class PlayerProgressLeaderboardEntry : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PlayerProgressLeaderboardEntry>& type);

    void InitQv();
    bool IsInit() const { return m_IsInit; }

    /// The empty content.
    void RenderData();
    /// A high-score song; `rank` counts from 1 and `percent` is a fraction.
    void RenderData(const Engine::Ref<GameSong>& song, const std::string& playerId, int rank, const std::string& name,
                    int score, float percent);
    /// A stage leaderboard entry; the title is not shown.
    void RenderData(const std::string& playerId, int rank, const std::string& name, const std::string& title,
                    int score);
    void SetDefault();
    void ChangeColor(bool selected);
    void UpdateLoading();
    void SetAvatarIdentity(const AvatarIdentity& identity, bool update);
    void OnCoverGet(const Engine::Ref<Engine::Texture2D>& picture);
    bool IsUnchanged(const Engine::Ref<GameSong>& song, const std::string& playerId, int score) const;
    /// Bound in the layout: the avatar rests in the leaderboard pose.
    void OnAvatarLoaded(const std::shared_ptr<PlayerAvatarController>& avatar);

    const std::string& PlayerId() const { return _playerId; }

    bool avatar3d = false;
    Engine::Ref<AvatarState> avatarState;
    int rankIndex = 0;
    Engine::Ref<GameConfig> gameConfig;
    Engine::Ref<Engine::Text> rankText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<Engine::Text> percentText;
    Engine::Ref<Engine::Text> songText;
    Engine::Ref<Engine::Text> artistText;
    bool isHighScore = false;
    Engine::Ref<Engine::GameObject> leagueIconParent;
    Engine::Ref<Engine::Image> leagueIcon;
    /// Stars 1 to 3.
    std::vector<Engine::Ref<Engine::GameObject>> leagueStars;
    Engine::Ref<Engine::Text> leagueDiamondNumber;
    Engine::Ref<TextAutoScroller> nameTextScroller;
    Engine::Ref<Engine::Texture2D> defaultTexture;
    Engine::Ref<Engine::CanvasGroup> avatarCanvasGroup;
    Engine::Ref<Engine::RawImage> coverImage;
    Engine::Ref<Engine::GameObject> playerOverlay;
    /// A row of the list around the player: highlightable, and its rank always shows.
    bool isMinorEntry = false;
    bool isPlayerProgress = false;
    Engine::Ref<AvatarGuide> avatarGuide;
    /// The owning screen, which counts the loaded rows; may be absent.
    Engine::Ref<LeaderboardRecapScreen> screenParent;

private:
    void RenderRankAndBadge(int rank, int score);
    void RenderLeague(int score);
    void SetStars(int count);
    void RestartNameScroller();
    void ShowScore(int score);
    void ShowTitle(std::int32_t titleId);
    Engine::Ref<GameConfig> Config() const;

    std::function<void(const AvatarIdentity&, bool)> _onAvatarIdentityRetrieved;
    std::string _playerId;
    int _score = 0;
    Engine::Ref<GameSong> _song;
    bool m_IsInit = false;
};

}  // namespace Quorvel
