#pragma once

#include <memory>
#include <string>

#include "engine/core/math/Color.h"
#include "engine/graphics/textures/Texture2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "online/identity/zr2024/PlayfabIdentityRetriever.h"

namespace Quorvel {

class GameSong;
class LeaderboardLoadingOwner;
class TextAutoScroller;

namespace ZR2024 {

class AvatarGuide;
class PodiumAvatar;

/// One row of a 2024 leaderboard list: a stage entry (rank, name, avatar on a podium model or as a picture, title,
/// score) or one high-score song (rank, holder, score, percentage, song, artist and cover). The background colour
/// marks the player's own row. The row asks its own identity retriever for the player's look; an answer that comes
/// after the row was refilled for someone else is dropped, since the retriever only passes on the answer for the id
/// it was last asked. Loads are reported to `screenParent`, else to `leaderboardParent`. Main thread only.
class PlayerProgressLeaderboardEntry : public Engine::Behaviour {
public:
    static void Describe(Engine::TypeBuilder<PlayerProgressLeaderboardEntry>& type);

    PlayerProgressLeaderboardEntry();
    ~PlayerProgressLeaderboardEntry() override;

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
    void SetAvatarIdentity(const PlayfabIdentityRetriever::AvatarIdentity& identity, bool update);
    void SetPreviewIdentity(const PlayfabIdentityRetriever::PreviewIdentity& identity, bool update);
    void OnCoverGet(const Engine::Ref<Engine::Texture2D>& picture);
    bool IsUnchanged(const Engine::Ref<GameSong>& song, const std::string& playerId, int score) const;
    void UnloadAvatar();
    void DisableAvatars() {}

    /// The row's retriever; made when the row starts or first fills.
    PlayfabIdentityRetriever* Retriever() const { return retriever.get(); }

    Engine::Ref<PodiumAvatar> avatarModel;
    /// The owning leaderboard screen or festival panel; the screen is told first when both are set.
    Engine::Ref<LeaderboardLoadingOwner> screenParent;
    Engine::Ref<LeaderboardLoadingOwner> leaderboardParent;
    Engine::Ref<Engine::Text> rankText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> scoreText;
    Engine::Ref<TextAutoScroller> nameTextScroller;
    Engine::Ref<Engine::Texture2D> defaultTexture;
    Engine::Ref<Engine::RawImage> avatarPreview;
    Engine::Ref<Engine::CanvasGroup> avatarCanvasGroup;
    Engine::Ref<Engine::RawImage> coverImage;
    Engine::Ref<Engine::Text> percentText;
    Engine::Ref<Engine::Text> songText;
    Engine::Ref<Engine::Text> artistText;
    Engine::Color selectedColor;
    Engine::Color unselectedColor;
    Engine::Ref<Engine::Image> bkgImage;
    bool isMinorEntry = false;
    bool isPlayerProgress = false;
    Engine::Ref<AvatarGuide> avatarGuide;

protected:
    void Awake() override;

private:
    void MakeRetriever();
    void RestartNameScroller();
    void ShowScore(int score);
    std::string TitleText(int titleIndex) const;

    std::unique_ptr<PlayfabIdentityRetriever> retriever;
    PlayfabIdentityRetriever::PreviewRetrievedEvent _onPreviewIdentityRetrieved;
    PlayfabIdentityRetriever::AvatarRetrievedEvent _onAvatarIdentityRetrieved;
    Engine::Ref<GameSong> _song;
    std::string _playerId;
    int _score = 0;
};

}  // namespace ZR2024
}  // namespace Quorvel
