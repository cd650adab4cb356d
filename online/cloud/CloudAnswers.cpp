#include "online/cloud/CloudAnswers.h"

#include "engine/core/reflection/TypeOf.h"

namespace Quorvel::PlayfabOnline {

void SetEventResponse::Describe(Engine::TypeBuilder<SetEventResponse>& /*type*/) {}

void QueuePlayedSongsResponse::Describe(Engine::TypeBuilder<QueuePlayedSongsResponse>& /*type*/) {}

void MergePlatformFriendsResponse::Describe(Engine::TypeBuilder<MergePlatformFriendsResponse>& /*type*/) {}

void PostLeaderboardResponse::Describe(Engine::TypeBuilder<PostLeaderboardResponse>& /*type*/) {}

void PostLoginResponse::Describe(Engine::TypeBuilder<PostLoginResponse>& type) {
    type.Field("Done", &PostLoginResponse::Done);
    type.Field("patchIdsApplied", &PostLoginResponse::patchIdsApplied);
    type.Field("playerDataUpdated", &PostLoginResponse::playerDataUpdated);
    type.Field("playerReadOnlyDataUpdated", &PostLoginResponse::playerReadOnlyDataUpdated);
    type.Field("playerStatisticsUpdated", &PostLoginResponse::playerStatisticsUpdated);
    type.Field("playerVirtualCurrencyUpdated", &PostLoginResponse::playerVirtualCurrencyUpdated);
    type.Field("playerInventoryUpdated", &PostLoginResponse::playerInventoryUpdated);
}

void RequestMultiplayerResponse::Describe(Engine::TypeBuilder<RequestMultiplayerResponse>& type) {
    type.Field("Server", &RequestMultiplayerResponse::Server);
}

void PostHighScoreResponse::Describe(Engine::TypeBuilder<PostHighScoreResponse>& type) {
    type.Field("NewHigh", &PostHighScoreResponse::NewHigh);
}

void GetCDNUrlForFileResult::Describe(Engine::TypeBuilder<GetCDNUrlForFileResult>& type) {
    type.Field("Url", &GetCDNUrlForFileResult::Url);
    type.Field("ValidUntil", &GetCDNUrlForFileResult::ValidUntil);
}

void GetHighScoreSongResponse::Describe(Engine::TypeBuilder<GetHighScoreSongResponse>& type) {
    type.Field("s", &GetHighScoreSongResponse::s);
    type.Field("p", &GetHighScoreSongResponse::p);
    type.Field("m", &GetHighScoreSongResponse::m);
}

void GetHighScoreTemporalResponse::Describe(Engine::TypeBuilder<GetHighScoreTemporalResponse>& type) {
    type.Field("n", &GetHighScoreTemporalResponse::n);
    type.Field("e", &GetHighScoreTemporalResponse::e);
    type.Field("s", &GetHighScoreTemporalResponse::s);
}

void GetHighScoreModeResponse::Describe(Engine::TypeBuilder<GetHighScoreModeResponse>& type) {
    type.Field("s", &GetHighScoreModeResponse::s);
    type.Field("w", &GetHighScoreModeResponse::w);
}

void GetHighScoreResponse::Describe(Engine::TypeBuilder<GetHighScoreResponse>& type) {
    type.Field("C", &GetHighScoreResponse::C);
    type.Field("F", &GetHighScoreResponse::F);
}

void GetGlobalTendanciesSong::Describe(Engine::TypeBuilder<GetGlobalTendanciesSong>& type) {
    type.Field("I", &GetGlobalTendanciesSong::I);
    type.Field("PT", &GetGlobalTendanciesSong::PT);
    type.Field("PP", &GetGlobalTendanciesSong::PP);
}

void GetGlobalTendanciesResponse::Describe(Engine::TypeBuilder<GetGlobalTendanciesResponse>& type) {
    type.Field("CV", &GetGlobalTendanciesResponse::CV);
    type.Field("FV", &GetGlobalTendanciesResponse::FV);
    type.Field("BV", &GetGlobalTendanciesResponse::BV);
    type.Field("CF", &GetGlobalTendanciesResponse::CF);
    type.Field("FF", &GetGlobalTendanciesResponse::FF);
    type.Field("BF", &GetGlobalTendanciesResponse::BF);
}

void GetCompressedResponse::Describe(Engine::TypeBuilder<GetCompressedResponse>& type) {
    type.Field("type", &GetCompressedResponse::type);
    type.Field("data", &GetCompressedResponse::data);
}

void GetCompressedResponseRoot::Describe(Engine::TypeBuilder<GetCompressedResponseRoot>& type) {
    type.Field("APICall", &GetCompressedResponseRoot::APICall);
    type.Field("Value", &GetCompressedResponseRoot::Value);
}

}  // namespace Quorvel::PlayfabOnline
