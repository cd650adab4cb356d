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

    const std::string& next_reset() const { return n; }
    const std::string& end_period() const { return e; }
    const std::map<std::string, GetHighScoreSongResponse>& songs() const { return s; }

    std::string n;
    std::string e;
    std::map<std::string, GetHighScoreSongResponse> s;  ///< by song id
};

struct GetHighScoreModeResponse {
    static void Describe(Engine::TypeBuilder<GetHighScoreModeResponse>& type);

    const GetHighScoreTemporalResponse& season() const { return s; }
    const GetHighScoreTemporalResponse& week() const { return w; }

    GetHighScoreTemporalResponse s;
    GetHighScoreTemporalResponse w;
};

struct GetHighScoreResponse {
    static void Describe(Engine::TypeBuilder<GetHighScoreResponse>& type);

    const GetHighScoreModeResponse& Classic() const { return C; }
    const GetHighScoreModeResponse& Feat() const { return F; }

    GetHighScoreModeResponse C;
    GetHighScoreModeResponse F;
};

/// One song of the players' tendencies.
struct GetGlobalTendanciesSong {
    static void Describe(Engine::TypeBuilder<GetGlobalTendanciesSong>& type);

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
