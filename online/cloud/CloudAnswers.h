#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection/TypeBuilder.h"
#include "online/backend/CloudScriptModels.h"

namespace Quorvel::PlayfabOnline {

/// The answers of the game's cloud functions, as their compressed texts spell them.

/// The answers that carry nothing but their success.
struct SetEventResponse {
    static void Describe(Engine::TypeBuilder<SetEventResponse>& type);
};

struct QueuePlayedSongsResponse {
    static void Describe(Engine::TypeBuilder<QueuePlayedSongsResponse>& type);
};

struct MergePlatformFriendsResponse {
    static void Describe(Engine::TypeBuilder<MergePlatformFriendsResponse>& type);
};

struct PostLeaderboardResponse {
    static void Describe(Engine::TypeBuilder<PostLeaderboardResponse>& type);
};

/// What the backend patched in the player's data at sign-in.
struct PostLoginResponse {
    static void Describe(Engine::TypeBuilder<PostLoginResponse>& type);

    bool Done = false;
    std::vector<std::string> patchIdsApplied;
    bool playerDataUpdated = false;
    bool playerReadOnlyDataUpdated = false;
    bool playerStatisticsUpdated = false;
    bool playerVirtualCurrencyUpdated = false;
    bool playerInventoryUpdated = false;
};

struct RequestMultiplayerResponse {
    static void Describe(Engine::TypeBuilder<RequestMultiplayerResponse>& type);

    std::optional<Backend::RequestMultiplayerServerResponse> Server;
};

struct PostHighScoreResponse {
    static void Describe(Engine::TypeBuilder<PostHighScoreResponse>& type);

    bool NewHigh = false;
};

struct GetCDNUrlForFileResult {
    static void Describe(Engine::TypeBuilder<GetCDNUrlForFileResult>& type);

    std::string Url;  ///< signed: its query is a credential
    std::string ValidUntil;
};

/// The holder of one song's high score.
struct GetHighScoreSongResponse {
    static void Describe(Engine::TypeBuilder<GetHighScoreSongResponse>& type);

    int score() const { return s; }
    const std::string& player() const { return p; }
    int maxScore() const { return m; }

    int s = 0;
    std::string p;
    int m = 0;
};

struct GetHighScoreTemporalResponse {
    static void Describe(Engine::TypeBuilder<GetHighScoreTemporalResponse>& type);

    using Songs = std::map<std::string, GetHighScoreSongResponse>;

    const std::string& next_reset() const { return n; }
    const std::string& end_period() const { return e; }
    const std::optional<Songs>& songs() const { return s; }

    std::string n;
    std::string e;
    std::optional<Songs> s;  ///< by song id; absent when the answer has none
};

struct GetHighScoreModeResponse {
    static void Describe(Engine::TypeBuilder<GetHighScoreModeResponse>& type);

    const std::optional<GetHighScoreTemporalResponse>& season() const { return s; }
    const std::optional<GetHighScoreTemporalResponse>& week() const { return w; }

    // Each period is absent when its request was not part of the answer.
    std::optional<GetHighScoreTemporalResponse> s;
    std::optional<GetHighScoreTemporalResponse> w;
};

struct GetHighScoreResponse {
    static void Describe(Engine::TypeBuilder<GetHighScoreResponse>& type);

    const std::optional<GetHighScoreModeResponse>& Classic() const { return C; }
    const std::optional<GetHighScoreModeResponse>& Feat() const { return F; }

    // A mode is absent when none of its periods was asked.
    std::optional<GetHighScoreModeResponse> C;
    std::optional<GetHighScoreModeResponse> F;
};

/// One song of the players' tendencies.
struct GetGlobalTendanciesSong {
    static void Describe(Engine::TypeBuilder<GetGlobalTendanciesSong>& type);

    const std::string& SongId() const { return I; }
    int PlayedTimes() const { return PT; }
    double PercentPlayed() const { return PP; }

    std::string I;  ///< song id
    int PT = 0;
    double PP = 0.0;
};

/// The most played songs, by mode ("Classic", "Feat", "Any"), for subscribed (V) and free (F) players.
struct GetGlobalTendanciesResponse {
    using SongsByKey = std::map<std::string, std::vector<GetGlobalTendanciesSong>>;

    static void Describe(Engine::TypeBuilder<GetGlobalTendanciesResponse>& type);

    std::optional<SongsByKey> CV;
    std::optional<SongsByKey> FV;
    std::optional<SongsByKey> BV;
    std::optional<SongsByKey> CF;
    std::optional<SongsByKey> FF;
    std::optional<SongsByKey> BF;
};

/// The envelope of a compressed answer: `data` holds the answer's JSON text, Brotli-compressed.
struct GetCompressedResponse {
    static void Describe(Engine::TypeBuilder<GetCompressedResponse>& type);

    std::optional<std::string> type;
    std::optional<std::vector<int>> data;
};

struct GetCompressedResponseRoot {
    static void Describe(Engine::TypeBuilder<GetCompressedResponseRoot>& type);

    std::optional<std::string> APICall;
    std::optional<GetCompressedResponse> Value;
};

}  // namespace Quorvel::PlayfabOnline
