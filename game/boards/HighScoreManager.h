#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/globals/Skus.h"
#include "engine/core/object/Edition.h"
#include "engine/core/object/Ref.h"
#include "engine/scene/Behaviour.h"
#include "online/cloud/CloudAnswers.h"

namespace Quorvel {

/// The week's and the season's best score of every song for Classic and Feat, merged from the four partial answers
/// of the high-score function, and the post of a player's score that beats one of them. Readers answer only once all
/// four parts are in. The 2024 line has no interval check and tells no callback. It lives below the edition's game
/// manager object, which starts it with `InitQv`. Main thread only.
class HighScoreManager : public Engine::Behaviour {
public:
    using Model = PlayfabOnline::GetHighScoreResponse;
    using Songs = PlayfabOnline::GetHighScoreTemporalResponse::Songs;
    using Song = PlayfabOnline::GetHighScoreSongResponse;
    using Callback = std::function<void(bool)>;

    static void Describe(Engine::TypeBuilder<HighScoreManager>& type);

    /// The edition's registered manager; null before `InitQv` or after it was destroyed.
    static Engine::Ref<HighScoreManager> Instance(Engine::Edition edition = Engine::CreationEdition());
    /// 2024: the platform user's status flags (signed in 1, age restricted 2, newer patch 4, online features
    /// unavailable 8). Until the platform layer sets it, the phone's user counts as signed in without restriction.
    static void SetPlatformUserStatus(std::function<int()> status);

    HighScoreManager();
    ~HighScoreManager() override;

    void InitQv();

    /// 2025: starts a retrieval when online, none is out, and the minimum duration has passed since the last answer.
    void TryRetrieveHighScore();
    /// Starts a retrieval without the interval check; the 2024 line ignores the callback.
    void RetrieveHighScore(Callback callback = nullptr);

    /// False, with null, until the model is complete. Only Classic and Feat are modes: any other mode throws
    /// std::invalid_argument.
    bool TryGetWeekHighScores(QBGame::GameModes mode, const Songs*& songs) const;
    bool TryGetSeasonHighScores(QBGame::GameModes mode, const Songs*& songs) const;
    bool TryGetWeekHighScoreForSong(QBGame::GameModes mode, const std::string& songId, const Song*& song) const;
    bool TryGetSeasonHighScoreForSong(QBGame::GameModes mode, const std::string& songId, const Song*& song) const;

    /// False, sending nothing, when the score beats neither the week's nor the season's held best.
    bool TryPostHighScoreForSong(QBGame::GameModes mode, const std::string& songId, int score, int maxScore);

    bool Retrieved() const { return _retrieved; }
    bool Retrieving() const { return _retrieving; }

private:
    bool IsOnline() const;
    bool LoggedIn() const;
    void OnAnswer(const std::shared_ptr<Model>& answer, const Callback& callback);
    void OnError(const std::string& error, const Callback& callback);
    void OnPosted(QBGame::GameModes mode, const std::string& songId, int score, bool newHigh);
    const PlayfabOnline::GetHighScoreModeResponse* ModeBlock(QBGame::GameModes mode) const;
    const PlayfabOnline::GetHighScoreTemporalResponse* Period(QBGame::GameModes mode, bool week) const;
    bool Complete() const;

    Engine::Edition m_Edition;
    bool _retrieved = false;
    std::shared_ptr<Model> _highScoreResponse;
    bool _retrieving = false;
    float _lastRetrievalTime = 0.0f;
};

}  // namespace Quorvel
